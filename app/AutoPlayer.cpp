/*
 * Plays whole jobs by itself, tapping buttons and moving through the stages, and reports times,
 * payouts and frame costs. Update runs Play, which advances the queued touches, refreshes the list
 * of tappable buttons, lets Observe record what changed, checks the time limits and then, once the
 * last touches are over, lets Act choose the next ones. Act goes by the name of the current app
 * state: a stage, the job-completed screen or the hub. The run ends when the jobs are done or at
 * the first failure, and both ask the world to quit.
 */
#include "app/AutoPlayer.h"

#include "app/autoplay/AutoPlayTouches.h"
#include "app/autoplay/StageMoves.h"

#include "career/levels/LevelSystem.h"
#include "career/wallet/IWalletService.h"
#include "core/installers/GameComposition.h"
#include "core/states/AppStatesManager.h"
#include "core/states/DetailingAppState.h"
#include "core/states/JobCompletedAppState.h"
#include "detailing/stages/ADetailingState.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace App {

namespace {

// Compared with the current state's name(), so they have to match it exactly; a state that matches
// neither of the first two is played as the hub.
constexpr const char* DetailingState = "DetailingAppState";
constexpr const char* JobCompletedState = "JobCompletedAppState";
constexpr const char* HubState = "MainAppState";

// Time for a screen to react to a tap before the next look.
constexpr double SettleSeconds = 0.4;
constexpr int FutileTaps = 3;
constexpr double LookSeconds = 0.1;
// A screen may not take a tap yet (a choice that opens once its show has played): a name given
// way is tried again after this long.
constexpr double FutileRetrySeconds = 6.0;

// Flushed after each line, so the report shows at once even when the output goes to a file or a
// pipe.
void Print(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

} // namespace

// Puts the player on an object of its own that is kept across scene loads. The options are stored
// first because the steps after read them from the player. The player keeps a pointer to the game,
// which must outlive it.
AutoPlayer& AutoPlayer::Install(Engine::World& world, Core::Installers::GameComposition& game, AutoPlayOptions options)
{
    Engine::GameObject* go = Engine::GameObject::Create("AutoPlayer");
    go->DontDestroyOnLoad();
    auto* player = go->AddComponent<AutoPlayer>();
    player->_game = &game;
    player->_options = std::move(options);
    player->_touches = player->_options.windowMouse ? Autoplay::MakeWindowMouseTimeline() : Autoplay::MakeScriptTimeline(world);
    player->_stageMoves = Autoplay::MakeStageMoves();
    if (!player->_options.shotsDir.empty()) std::filesystem::create_directories(player->_options.shotsDir);
    Print(Engine::Format("autoplay: playing {0} job(s)", player->_options.jobs));
    return *player;
}

double AutoPlayer::Now() const { return world()->time().unscaledTime; }

// True also when the job-completed state is not the current one. Act asks during that state, where
// false means its cards take no choice yet.
bool AutoPlayer::DeliveryChoiceOpen() const
{
    Engine::DiContainer* main = _game ? _game->mainContainer() : nullptr;
    auto* states = main ? main->TryResolve<Core::States::AppStatesManager>() : nullptr;
    auto* completed = states ? dynamic_cast<Core::States::JobCompletedAppState*>(states->CurrentState()) : nullptr;
    return !completed || completed->CanContinue();
}

// Gives "boot" until the main container, the state manager and a current state all exist.
std::string AutoPlayer::StateName() const
{
    Engine::DiContainer* main = _game->mainContainer();
    auto* states = main ? main->TryResolve<Core::States::AppStatesManager>() : nullptr;
    return states && states->CurrentState() ? states->CurrentState()->name() : "boot";
}

// Null outside detailing, before the state is Ready, and while its machine has no current stage.
// Observe takes a change to null as the end of the stage.
AutoPlayer::Stage* AutoPlayer::CurrentStage() const
{
    Engine::DiContainer* main = _game->mainContainer();
    auto* states = main ? main->TryResolve<Core::States::AppStatesManager>() : nullptr;
    auto* detailing = states ? dynamic_cast<Core::States::DetailingAppState*>(states->CurrentState()) : nullptr;
    return detailing && detailing->Ready() ? detailing->stateMachine().CurrentState : nullptr;
}

std::optional<AutoPlayer::Payouts> AutoPlayer::ReadPayouts() const
{
    Engine::DiContainer* main = _game->mainContainer();
    auto* wallet = main ? main->TryResolve<Career::IWalletService>() : nullptr;
    auto* levels = main ? main->TryResolve<Career::LevelSystem>() : nullptr;
    if (!wallet || !levels) return std::nullopt;
    // The save keeps the experience within the level: a level-up would read as a loss.
    int earned = levels->Exp();
    // Adds the cost of the levels already passed to make a running total. If level 1 costs 100,
    // going from 90 at level 1 to 20 at level 2 reads as 90 to 120, a gain of 30 and not a loss of
    // 70.
    for (int level = 1; level < levels->Level(); ++level) earned += levels->GetNextLevelExp(level);
    return Payouts{wallet->Gold(), wallet->Premium(), earned, levels->Level()};
}

void AutoPlayer::Update()
{
    // The player's own looking and touching is no part of the game's frame: the stage lines
    // count each frame without it.
    const auto started = std::chrono::steady_clock::now();
    Play();
    // Stored after Play, so Observe, which runs inside Play, subtracts the time of the previous
    // Update from the last frame's cost.
    _ownMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

void AutoPlayer::Play()
{
    // Quitting is a request, so Update may still be called after the end; nothing more is played
    // or reported then.
    if (Finished() || _failure) return;
    if (_errors.FirstUnexpected()) {
        Fail("an error was logged: " + *_errors.FirstUnexpected());
        return;
    }
    const std::string state = StateName();
    Stage* stage = CurrentStage();
    const double now = Now();
    // Comes before the IsFinished test, so touches that end in this frame free the player to act
    // in the same frame.
    _touches->Advance(now);
    // Finding what a finger could press takes a ray per button: done when about to touch, and
    // a few times a second between, to see the screens change.
    const bool acting = _touches->IsFinished() && now >= _nextActionAt;
    // Acting forces a new look, so a tap is aimed at the buttons of this frame and not at a list
    // up to 0.1 s old.
    if (acting || now >= _nextLookAt) {
        _buttons = FindTappableButtons(*world());
        _nextLookAt = now + LookSeconds;
    }
    const std::vector<TappableButton>& buttons = _buttons;
    Observe(state, stage, buttons);
    if (Finished() || _failure) return;

    // Observe calls Progressed on a new state, a new stage, a real gain in stage progress or a
    // changed set of button names.
    if (now - _lastProgressAt > StuckSeconds) {
        Fail(Engine::Format("stuck: nothing moved for {0} s", static_cast<int>(StuckSeconds)));
        return;
    }
    // A stage that keeps showing small changes would never count as stuck, so its total time is
    // limited too.
    if (_stage && now - _stageStartedAt > StageLimitSeconds) {
        Fail(Engine::Format("the stage did not complete in {0} s", static_cast<int>(StageLimitSeconds)));
        return;
    }
    if (!acting) return;
    Act(state, stage, buttons);
}

void AutoPlayer::Observe(const std::string& state, Stage* stage, const std::vector<TappableButton>& buttons)
{
    if (state != _state) {
        const std::string from = std::exchange(_state, state);
        Progressed();
        OnStateChanged(from, state);
        if (Finished()) return;
    }
    if (stage != _stage) OnStageChanged(stage);
    if (_stage && stage) {
        const Engine::World::FrameCost& cost = world()->lastFrameCost();
        // The player's time and the frame's are measured apart, so the difference is kept from
        // going below zero.
        _stageFrames.Add(std::max(0.0, cost.WorkMs - _ownMs), cost.RenderMs);
        // The best value moves just when the gain counts, so slow progress adds up: from 0.500, a
        // step to 0.501 is ignored, but reaching 0.503 counts.
        if (stage->Progress > _bestProgress + 0.002f) {
            _bestProgress = stage->Progress;
            _idleMoves = 0;
            Progressed();
        }
        if (!_shotMiddle && stage->Progress >= 0.5f) {
            _shotMiddle = true;
            Shot("middle");
        }
    }
    // Compared as a set of names, so a button that moves or a second one of the same name is no
    // change. A real change clears the futile counts, as the taps had an effect.
    std::set<std::string> names;
    for (const auto& button : buttons) names.insert(button.Name);
    if (names != _buttonNames) {
        _buttonNames = std::move(names);
        _futileTaps.clear();
        Progressed();
    }
}

void AutoPlayer::OnStateChanged(const std::string& from, const std::string& to)
{
    if (to == HubState && !_hubSeen) {
        _hubSeen = true;
        const auto boot = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _options.startedAt);
        Print(Engine::Format("autoplay: at the hub {0} ms after the start", static_cast<int>(boot.count())));
    }
    if (to == DetailingState) {
        _jobStartedAt = Now();
        _jobStages = 0;
        _jobStartPayouts = ReadPayouts();
    }
    if (to == DetailingState) _acceptTaps = 0;
    if (to == DetailingState || from == JobCompletedState) _turns.clear();
    // A job counts as done when its completed screen is left, so during that screen and the stages
    // before it the current job is _jobsDone + 1.
    if (from == JobCompletedState) {
        ++_jobsDone;
        _visitParking = true;
        const auto end = ReadPayouts();
        const Payouts start = _jobStartPayouts.value_or(Payouts{});
        // Without a reading at the end the start values stand in, and the line reports no change.
        const Payouts after = end.value_or(start);
        Print(Engine::Format("autoplay: job {0} done in {1} s: {2} stages, gold {3:+d}, premium {4:+d}, experience {5:+d}, level {6}; memory {7:.0f} MB, peak {8:.0f} MB",
                             _jobsDone, static_cast<int>(Now() - _jobStartedAt), _jobStages, after.Gold - start.Gold,
                             after.Premium - start.Premium, after.Experience - start.Experience, after.Level,
                             Autoplay::ResidentMegabytes(), Autoplay::PeakResidentMegabytes()));
        if (Finished()) {
            Print(Summary());
            world()->RequestQuit();
        }
    }
}

void AutoPlayer::OnStageChanged(Stage* stage)
{
    // Has to run before the fields below are reset, as it reports the old stage's name, moves and
    // frames from them. It does not read through the old stage pointer, since that stage may be
    // gone.
    if (_stage) EndStage();
    _stage = stage;
    if (!stage) return;
    ++_jobStages;
    _stageName = stage->gameObject() ? stage->gameObject()->name() : "stage";
    _stageStartedAt = Now();
    // Starts from what the stage already shows, so that is not taken for a gain.
    _bestProgress = stage->Progress;
    _shotMiddle = _shotEnd = false;
    _movesMade = _idleMoves = 0;
    _stageFrames.Clear();
    _moves = nullptr;
    // The first entry that plays the stage wins, so the order of the list matters. With no match
    // _moves stays null and PlayStage taps nothing but a ContinueButton.
    for (const auto& moves : _stageMoves)
        if (moves->Plays(*stage)) {
            _moves = moves.get();
            break;
        }
    if (_moves) _moves->Begin(*stage);
    Progressed();
    Shot("start");
}

void AutoPlayer::EndStage()
{
    if (!_shotEnd) Shot("end");
    Print(Engine::Format("autoplay: job {0} stage {1} {2} done in {3} s ({4} moves); frames: {5}", _jobsDone + 1, _jobStages,
                         _stageName, static_cast<int>(Now() - _stageStartedAt), _movesMade, _stageFrames.Describe()));
}

void AutoPlayer::Act(const std::string& state, Stage* stage, const std::vector<TappableButton>& buttons)
{
    if (state == DetailingState) {
        // A completed stage gets no more touches; the player waits for the next stage or state.
        if (stage && !stage->Completed) PlayStage(*stage, buttons);
        return;
    }
    if (state == JobCompletedState) {
        // The cards show from the start but take a choice only once the payout has been shown:
        // a tap before that would count as one that changes nothing.
        // Popups over it (a tool set unlocked) are closed meanwhile.
        if (!DeliveryChoiceOpen()) {
            TapFirst(buttons, {"ContinueButton", "AcceptRewardButton", "AcceptButton", "ClaimButton", "CloseButton"});
            return;
        }
        TapFirst(buttons, {"FreeDeliveryCard", "ContinueButton", "CloseButton"});
        return;
    }
    PlayHub(buttons);
}

// After a job the parking is visited for what can be claimed; then whatever leads towards the
// next job (the first garage bought on a fresh save), dismissals last.
void AutoPlayer::PlayHub(const std::vector<TappableButton>& buttons)
{
    // The visit takes several calls: the first taps ParkingButton, later ones claim and go back
    // until none of the names can be tapped. If the parking button can't be tapped, the visit is
    // dropped and the hub is played on in the same call.
    if (_visitParking) {
        if (!_inParking) {
            _inParking = TapFirst(buttons, {"ParkingButton"});
            if (_inParking) return;
        } else if (TapFirst(buttons, {"ClaimAllButton", "ClaimButton", "BackButton", "CloseButton"})) {
            return;
        }
        _visitParking = _inParking = false;
    }
    // An order that will not be taken (its price cannot be paid: the shop opens and closes) is
    // left after a few tries: its popup is closed and the next tap on the map picks another.
    if (_acceptTaps >= FutileTaps) {
        // AcceptButton and BuyButton are left out on purpose here. Tapping an OrderCard sets
        // _acceptTaps back to 0, which brings the normal list below into use again.
        TapFirst(buttons, {"DetailingButton", "OrderCard", "MapButton", "CloseButton", "BackButton"});
        return;
    }
    // The order is the priority: names nearer to a started job come first.
    TapFirst(buttons, {"DetailingButton", "AcceptButton", "OrderCard", "MapButton", "AcceptRewardButton", "BuyButton",
                       "GarageButton", "ContinueButton", "OkButton", "CloseButton"});
}

void AutoPlayer::PlayStage(Stage& stage, const std::vector<TappableButton>& buttons)
{
    if (const TappableButton* proceed = FindButton(buttons, "ContinueButton")) {
        // The end shot is taken before the tap, while the finished stage is still on the screen.
        // EndStage takes it for stages that end without this button.
        if (!_shotEnd) {
            _shotEnd = true;
            Shot("end");
        }
        Tap(*proceed);
        return;
    }
    if (!_moves) return;
    Autoplay::AutoPlayTouches touches(*_touches, Now());
    Autoplay::StageMoveContext context{*world(), stage, buttons, touches, Now() - _lastProgressAt, _idleMoves};
    _moves->Move(context);
    // The count is handed to the move and read back, so a move can change it; Observe sets it to 0
    // on progress.
    _idleMoves = context.IdleMoves;
    // A move that queued no touch is asked again after 0.4 s; otherwise the next one waits until
    // its touches end.
    if (touches.Empty()) {
        _nextActionAt = Now() + SettleSeconds;
        return;
    }
    ++_movesMade;
    _nextActionAt = touches.EndsAt();
}

bool AutoPlayer::TapFirst(const std::vector<TappableButton>& buttons, std::initializer_list<std::string_view> names)
{
    std::string screen;
    // _buttonNames is a sorted set, so the same screen gives the same key in whatever order its
    // buttons were found.
    for (const std::string& name : _buttonNames) screen += name + ",";
    for (std::string_view name : names) {
        std::vector<const TappableButton*> matching;
        for (const auto& button : buttons)
            if (button.Name == name) matching.push_back(&button);
        if (matching.empty()) continue;
        FutileTapCount& futile = _futileTaps[std::string(name)];
        // After 3 taps that changed nothing the name is passed over, so a later name gets its
        // chance. Once 6 s have gone by since the last of them, it gets 3 more.
        if (futile.Count >= FutileTaps) {
            if (Now() - futile.LastAt < FutileRetrySeconds) continue;
            futile.Count = 0;
        }
        futile.LastAt = Now();
        // Buttons sharing a name are tapped in turn on the same screen: with three order cards the
        // turns 0, 1, 2, 3 pick the first, second, third and first again.
        int& turn = _turns[screen + "/" + std::string(name)];
        Tap(*matching[static_cast<size_t>(turn) % matching.size()]);
        ++turn;
        ++futile.Count;
        return true;
    }
    return false;
}

void AutoPlayer::Tap(const TappableButton& button)
{
    Engine::Log::Info("[autoplay] tap " + button.Name);
    // Counts tries to accept the same order; PlayHub gives it up at 3. Picking a card or entering
    // detailing starts the count again.
    if (button.Name == "AcceptButton") ++_acceptTaps;
    if (button.Name == "OrderCard") _acceptTaps = 0;
    const double at = Now();
    Autoplay::AutoPlayTouches(*_touches, at).Tap(button.Center);
    _nextActionAt = at + SettleSeconds;
}

void AutoPlayer::Shot(const std::string& moment)
{
    if (_options.shotsDir.empty()) return;
    auto* render = world()->GetSystem<Engine::RenderSystem>();
    if (!render) return;
    // The second stage of the first job gives a name like "job1-stage02-NAME-start.png", the zero
    // keeping the files in order.
    char name[160];
    std::snprintf(name, sizeof name, "job%d-stage%02d-%s-%s.png", _jobsDone + 1, _jobStages, _stageName.c_str(), moment.c_str());
    render->CaptureScreenshot((std::filesystem::path(_options.shotsDir) / name).string());
}

void AutoPlayer::Fail(const std::string& why)
{
    const std::string stage = _stage ? Engine::Format(" (stage {0}, best progress {1:.3f})", _stageName, _bestProgress) : std::string();
    // Set before the error is logged: _errors sees that line as well, but Play returns on _failure
    // before it looks there. The buttons are searched anew, so the message shows the screen at
    // this moment.
    _failure = Engine::Format("autoplay: failed on {0}{1} after {2} of {3} jobs: {4}; buttons on screen: {5}", _state, stage,
                              _jobsDone, _options.jobs, why,
                              DescribeButtons(FindTappableButtons(*world())));
    Engine::Log::Error(*_failure);
    Shot("failed");
    world()->RequestQuit();
}

// A failure comes first, even when the job count is reached; a run that was ended early reports
// how far it got.
std::string AutoPlayer::Summary() const
{
    if (_failure) return *_failure;
    if (!Finished()) return Engine::Format("autoplay: the run ended with {0} of {1} jobs done", _jobsDone, _options.jobs);
    return Engine::Format("autoplay: all {0} jobs done", _options.jobs);
}

} // namespace App
