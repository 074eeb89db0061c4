/*
 * Repairs one randomly chosen scratch by repainting it, as a small state machine over _stage: find
 * it with the lamp, choose a colour, paint, confirm, and play the finish effect. PrepareStage does
 * the entry work of whichever step _stage names, so callers set _stage first. OnUpdate drives the
 * reveal and the painting, while panel callbacks drive the other transitions. Painting also moves
 * two values shown to the player, client happiness and fame. Restart, helper and a free refill run
 * only after a rewarded ad succeeds.
 */
#include "detailing/stages/RemoveScratchesState.h"

#include "car/Car.h"
#include "car/elements/CarExteriorBody.h"
#include "car/elements/CarPaintScratch.h"
#include "career/jobs/GameJob.h"
#include "career/wallet/IWalletService.h"
#include "core/cameras/VirtualCameraCleaningCarElement.h"
#include "core/haptics/VibrationsManager.h"
#include "core/ravkit/utils/ListExtensions.h"
#include "core/signals/DetailingSignals.h"
#include "core/ui/UIManager.h"
#include "detailing/tools/ExteriorScratchesLamp.h"
#include "detailing/tools/ScratchesPaint.h"
#include "detailing/tools/ToolsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "services/ads/IAdsManager.h"
#include "ui/gameplay/ClientHappinessPanel.h"
#include "ui/gameplay/FamePanel.h"
#include "ui/gameplay/RemoveScratchesPanel.h"
#include "ui/gameplay/ToolsSkinsPanel.h"

#include <algorithm>
#include <string>

namespace Detailing::DetailingStates {

using Cars::CarElements::CarPaintScratch;
using Tools::EToolController;

namespace {

// The log name of a step; a value outside the enum falls through the switch to "?".
const char* StageName(RemoveScratchesState::EStage stage)
{
    switch (stage) {
    case RemoveScratchesState::EStage::Reveal: return "Reveal";
    case RemoveScratchesState::EStage::SelectColor: return "SelectColor";
    case RemoveScratchesState::EStage::Paint: return "Paint";
    case RemoveScratchesState::EStage::AskIfDone: return "AskIfDone";
    case RemoveScratchesState::EStage::Completed: return "Completed";
    }
    return "?";
}

} // namespace

// Each curve is a list of (x, y) points that must be sorted by rising x, since Evaluate searches
// from the front. UpdatePaint reads the y values as change per second.
void RemoveScratchesState::SetMood(Curve happinessChangeCurve, Engine::Vector2 minMaxViewportSpeed, Curve fameGainByHappiness,
                                   float startFameProgressCorrectColor)
{
    _happinessChangeCurve = std::move(happinessChangeCurve);
    _minMaxViewportSpeed = minMaxViewportSpeed;
    _fameGainByHappiness = std::move(fameGainByHappiness);
    _startFameProgressCorrectColor = startFameProgressCorrectColor;
}

void RemoveScratchesState::Inject(Engine::DiContainer& container)
{
    AElementDetailingState::Inject(container);
    // Both services are optional. Without ads, WithRewardedAd reports failure; without a wallet,
    // buying a refill does nothing.
    _adsManager = container.TryResolve<Services::IAdsManager>();
    _wallet = container.TryResolve<Career::IWalletService>();
}

// Linear interpolation between neighbouring points, held flat beyond both ends; an empty curve
// gives 0. With points (0, 2) and (1, 4), x = 0.25 gives 2 + 2 * 0.25 = 2.5.
float RemoveScratchesState::Evaluate(const Curve& curve, float x)
{
    if (curve.empty())
        return 0.0f;
    if (x <= curve.front().x)
        return curve.front().y;
    // The first point at or beyond x closes the segment. Where two points share an x, the earlier
    // one decides at exactly that x.
    for (std::size_t i = 1; i < curve.size(); ++i)
        if (x <= curve[i].x) {
            const Engine::Vector2 a = curve[i - 1], b = curve[i];
            const float span = b.x - a.x;
            return span <= 0.0f ? b.y : a.y + (b.y - a.y) * (x - a.x) / span;
        }
    return curve.back().y;
}

// Null for an index outside the list; the callers test for it instead of checking the index
// themselves.
CarPaintScratch* RemoveScratchesState::CurrentScratch() const
{
    return _current >= 0 && _current < static_cast<int>(_scratches.size()) ? _scratches[static_cast<std::size_t>(_current)] : nullptr;
}

void RemoveScratchesState::OnEnterState(Core::FSM::IState* previous)
{
    ADetailingState::OnEnterState(previous);
    _clientHappiness = 1.0f;
    _fameProgress = 0.0f;
    Completed = false;
    Progress = 0.0f;
    Cars::Car* car = TargetCar.get();
    // Without a job there is no ordered colour, and white is used.
    _paintColor = TargetGameJob ? TargetGameJob->Car.PaintColor : Engine::Color::white();
    _scratches.clear();
    if (car)
        for (CarPaintScratch* scratch : car->CarPaintScratches)
            _scratches.push_back(scratch);
    // Returning here also keeps the random pick below from being asked for an index in an empty
    // range.
    if (_scratches.empty()) {
        // Nothing to repair: the stage is over before it starts.
        Engine::Log::Info("The car has no paint scratches; the stage is complete", name());
        FinishAtOnce();
        return;
    }
    _virtualCameraCleaningCarElement = ActivateElementCamera();
    if (_uiManager) {
        if (auto* fame = _uiManager->Show<UI::FamePanel>())
            fame->SetFill(0.0f, false);
        if (auto* happiness = _uiManager->Show<UI::ClientHappinessPanel>())
            happiness->SetHappinessPointer(1.0f);
    }
    // Starts the stage with a full paint tool, whatever an earlier use left in it.
    if (_toolsManager)
        if (auto* paint = _toolsManager->Get<Tools::ScratchesPaint>(EToolController::ExteriorScratchesPaint))
            paint->Refill();
    // The upper bound is exclusive, so the index is valid. Only this one scratch is repaired in
    // the visit; the others are not taken up afterwards.
    StartRemovingScratch(Engine::Random::Range(0, static_cast<int>(_scratches.size())));
}

// Used for the first start and for a restart of the same scratch. Happiness, fame and the paint
// left are not reset here, so a restart keeps them.
void RemoveScratchesState::StartRemovingScratch(int index)
{
    _stage = EStage::Reveal;
    _current = index;
    if (_virtualCameraCleaningCarElement)
        _virtualCameraCleaningCarElement->SetTarget(CurrentScratch(), true);
    // Must precede PrepareStage, which activates the lamp for the reveal.
    if (_toolsManager)
        _toolsManager->DeActivateAll();
    _refillPopupVisible = false;
    PrepareStage();
}

// Binds the restart and helper buttons each time the panel is shown, so they work whichever step
// brought it up. Returns null when there is no UI.
UI::RemoveScratchesPanel* RemoveScratchesState::ShowScratchesPanel()
{
    if (!_uiManager)
        return nullptr;
    auto* panel = _uiManager->Show<UI::RemoveScratchesPanel>();
    if (panel) {
        panel->SetRestartRequestCallback([this] { RestartCurrentScratch(); });
        panel->SetFindHelperCallacK([this] { FindHelper(); });
    }
    return panel;
}

void RemoveScratchesState::HidePanel(const std::string& id)
{
    if (_uiManager)
        _uiManager->Hide(id);
}

// Safe to repeat for the same step: a cancelled confirmation comes back to Paint, and a failed
// restart opens the done panel again.
void RemoveScratchesState::PrepareStage()
{
    Engine::Log::Info(std::string("Preparing stage: ") + StageName(_stage));
    CarPaintScratch* scratch = CurrentScratch();
    switch (_stage) {
    case EStage::Reveal:
        if (_toolsManager)
            if (auto* lamp = dynamic_cast<Tools::ExteriorScratchesLamp*>(_toolsManager->Activate(EToolController::ExteriorScratchesLamp)))
                lamp->Target = scratch;
        // The decal puts the scratch on the body's own texture, where its visibility and coverage
        // are later read.
        if (scratch) {
            scratch->Hide();
            scratch->PaintDecalOnBody();
        }
        UI::ToolsSkinsPanel::SelectedTool = Tools::EDetailingTool::Lamp;
        break;
    // No tool is active at this point, as OnStageCompleted put the lamp away before the step
    // changed.
    case EStage::SelectColor: {
        UI::RemoveScratchesPanel* panel = ShowScratchesPanel();
        if (panel) {
            panel->HidePaintAmount();
            const Palette palette = GetPalette(_paintColor);
            // The panel hands back both the chosen colour and whether it was the right one; either
            // choice leads on to painting.
            panel->ShowSelectColor(palette.CorrectIndex, palette.Colors,
                                   [this](Engine::Color color, bool correct) { OnColorSelected(color, correct); });
        }
        UI::ToolsSkinsPanel::SelectedTool = Tools::EDetailingTool::Brush;
        break;
    }
    case EStage::Paint: {
        // Cleared so that the button can be offered again when the player returns here from the
        // done panel.
        _doneButtonShowed = false;
        _refillPopupVisible = false;
        Tools::ScratchesPaint* paint =
            _toolsManager ? dynamic_cast<Tools::ScratchesPaint*>(_toolsManager->Activate(EToolController::ExteriorScratchesPaint)) : nullptr;
        if (paint && scratch)
            paint->SetTarget(scratch->TargetBodyElement());
        // On the way from the colour choice the panel is still open and is reused. Coming back
        // from the done panel it has been hidden, so it is shown and bound again.
        UI::RemoveScratchesPanel* panel = _uiManager ? _uiManager->Get<UI::RemoveScratchesPanel>(false) : nullptr;
        if (!panel || !panel->gameObject()->activeInHierarchy())
            panel = ShowScratchesPanel();
        if (panel) {
            panel->ShowPaintAmount();
            // The panel takes a fraction: 30 units left of 120 show as 0.25.
            if (paint)
                panel->SetPaintAmount(paint->PaintAmount / paint->MaxPaintAmount());
            panel->SetPaintColor(_paintColor);
            // The callback holds a handle to the tool and tests it, since the panel may call back
            // when the tool no longer exists.
            Engine::Ref<Tools::ScratchesPaint> tool(paint);
            panel->ShowSelectBrushSize([tool](Tools::EScratchesPaintBrushSize size) {
                if (tool)
                    tool->SetPaintRadius(size);
            });
        }
        // UpdatePaint polls this body's coverage ratio to decide when the job looks finished.
        if (scratch && scratch->TargetBodyElement())
            scratch->TargetBodyElement()->SetScratchesTexturesCalculations(true);
        UI::ToolsSkinsPanel::SelectedTool = Tools::EDetailingTool::Brush;
        break;
    }
    // Leaving the Paint step also stops UpdatePaint, so mood, paint amount and coverage stand
    // still while the player decides.
    case EStage::AskIfDone:
        HidePanel(Engine::TypeName<UI::RemoveScratchesPanel>());
        if (_uiManager)
            if (auto* done = _uiManager->Show<UI::DonePanel>())
                done->Initialize([this](UI::DonePanel::ERespond respond) { OnDoneRespond(respond); });
        break;
    case EStage::Completed:
        if (_toolsManager)
            _toolsManager->DeActivateAll();
        HidePanel(Engine::TypeName<UI::RemoveScratchesPanel>());
        // The stage counts as completed only when the effect has ended, not when it begins. The
        // handle covers the case that the state is gone by then, and with no scratch there is no
        // effect to wait for.
        if (scratch)
            scratch->PlayCompleted([self = Engine::Ref<RemoveScratchesState>(this)] {
                if (!self)
                    return;
                self->Completed = true;
                if (self->_signalBus)
                    self->_signalBus->Fire(Signals::ScratchRemovedSignal{});
            });
        else
            Completed = true;
        break;
    }
}

void RemoveScratchesState::OnUpdate()
{
    ADetailingState::OnUpdate();
    CarPaintScratch* scratch = CurrentScratch();
    // With no scratch to work on there is nothing to show or measure.
    if (!scratch)
        return;
    // The panels are only looked up, not opened, so a hidden one stays hidden. They mirror the two
    // fields as they stood at the end of the previous update.
    if (_uiManager) {
        if (auto* happiness = _uiManager->Get<UI::ClientHappinessPanel>(false))
            happiness->SetHappinessPointer(_clientHappiness);
        if (auto* fame = _uiManager->Get<UI::FamePanel>(false))
            fame->SetFill(_fameProgress, false);
    }
    Cars::CarElements::CarExteriorBody* body = scratch->TargetBodyElement();
    if (_stage == EStage::Reveal) {
        // The reveal ends when the body shows the scratch in full. OnStageCompleted changes _stage
        // at once, so this branch is not entered again in the next frame.
        if (body && body->ScratchesVisibility >= 1.0f) {
            if (_vibrationsManager)
                _vibrationsManager->Light();
            OnStageCompleted();
        }
        return;
    }
    if (_stage == EStage::Paint)
        UpdatePaint();
}

// One painting frame: mood first, then the paint gauge and refill offer, and at intervals the
// check whether enough is covered.
void RemoveScratchesState::UpdatePaint()
{
    auto* paint = _toolsManager ? _toolsManager->Get<Tools::ScratchesPaint>(EToolController::ExteriorScratchesPaint) : nullptr;
    if (!paint)
        return;
    const float dt = Engine::Time::deltaTime();
    // An empty tool changes neither happiness nor fame, however much the brush moves.
    if (paint->PaintAmount > 0.0f) {
        const float s = paint->MovementDistanceViewport();
        const float min = _minMaxViewportSpeed.x, max = _minMaxViewportSpeed.y;
        // Maps the brush movement to 0..1 between the two limits: with limits 0.2 and 1.2, a value
        // of 0.7 gives 0.5. Limits that are equal or reversed give 0, which avoids a division by
        // zero and an invalid clamp range.
        const float t = s < min || max <= min ? 0.0f : (std::clamp(s, min, max) - min) / (max - min);
        // The curve gives a rate, so it is scaled by the frame time; a negative rate lowers
        // happiness. The result is held within 0..1.
        _clientHappiness = Engine::Mathf::Clamp01(_clientHappiness + Evaluate(_happinessChangeCurve, t) * dt);
        // Fame grows only while the brush moves, at a rate taken from the happiness just updated,
        // so the order of these two lines matters.
        if (s > 0.0f)
            _fameProgress = Engine::Mathf::Clamp01(_fameProgress + Evaluate(_fameGainByHappiness, _clientHappiness) * dt);
    }
    UI::RemoveScratchesPanel* panel = _uiManager ? _uiManager->Get<UI::RemoveScratchesPanel>(false) : nullptr;
    if (panel)
        panel->SetPaintAmount(paint->PaintAmount / paint->MaxPaintAmount());
    // The flag keeps the popup from being opened anew in every frame while the tool is empty.
    // Refilled clears it once there is paint again.
    if (paint->PaintAmount <= 0.0f && !_refillPopupVisible && _uiManager) {
        if (auto* popup = _uiManager->Show<UI::RefillPaintPopupPanel>()) {
            UI::RefillPaintPopupOffer offer;
            offer.RespondCallback = [this](UI::ERefillPopupRespond respond) { OnRefillRespond(respond); };
            offer.PriceGold = RefillPriceGold;
            offer.PaintColor = _paintColor;
            popup->Initialize(offer);
        }
        _refillPopupVisible = true;
    }
    // Coverage is read only once per CompleteCheckSeconds, not in every frame.
    _completeCheckTimer += dt;
    if (_completeCheckTimer < CompleteCheckSeconds)
        return;
    _completeCheckTimer = 0.0f;
    CarPaintScratch* scratch = CurrentScratch();
    if (!scratch || !scratch->TargetBodyElement())
        return;
    const float ratio = scratch->TargetBodyElement()->GetScratchesCoverageRatio().Ratio;
    // Half of the scratch has to be covered, relative to what was measured after the reveal. If
    // that was 0.04, the button appears at a ratio of 0.02 or less.
    if (ratio <= _currentScratchMaxRatio * 0.5f && !_doneButtonShowed) {
        if (panel)
            panel->ShowDoneButton([this] {
                _stage = EStage::AskIfDone;
                PrepareStage();
            });
        _doneButtonShowed = true;
    }
}

// Handles the ends of Reveal and SelectColor. The later steps are left through the panels'
// callbacks, and for them this only puts the tools away.
void RemoveScratchesState::OnStageCompleted()
{
    if (_toolsManager)
        _toolsManager->DeActivateAll();
    Engine::Log::Info(std::string("OnStageCompleted: ") + StageName(_stage));
    if (_stage == EStage::Reveal) {
        // The decal is laid down afresh so that the coverage measured next is that of the
        // untouched scratch.
        if (CarPaintScratch* scratch = CurrentScratch()) {
            scratch->Hide();
            scratch->PaintDecalOnBody();
        }
        // Moved on at once, so the reveal is not taken twice before its measurement.
        _stage = EStage::SelectColor;
        // The colour panel is not opened here but at the end of the routine, after the
        // measurement.
        StartRoutine(Co_ReadRatioAndMoveToNextStage());
        return;
    }
    if (_stage == EStage::SelectColor) {
        _stage = EStage::Paint;
        PrepareStage();
    }
}

Engine::Routine RemoveScratchesState::Co_ReadRatioAndMoveToNextStage()
{
    // Waiting for the end of the frame lets the decal painted just before reach the texture that
    // is measured.
    co_await Engine::WaitForEndOfFrame();
    _stage = EStage::SelectColor;
    CarPaintScratch* scratch = CurrentScratch();
    // This is the starting value for the half-covered rule in UpdatePaint. It has to be read
    // before any painting; without a scratch or body it is 0.
    _currentScratchMaxRatio = scratch && scratch->TargetBodyElement() ? scratch->TargetBodyElement()->GetScratchesCoverageRatioNow().Ratio
                                                                      : 0.0f;
    Engine::Log::Info("Paint Decal on body, ratio: " + std::to_string(_currentScratchMaxRatio));
    PrepareStage();
}

// Offers the car's own colour among two near misses of the same hue, one more saturated and one
// duller. A saturation of 0.5 becomes 0.6 to 0.75 in the first and 0.25 to 0.35 in the second.
RemoveScratchesState::Palette RemoveScratchesState::GetPalette(const Engine::Color& color)
{
    float h = 0.0f, s = 0.0f, v = 0.0f;
    Engine::Color::RGBToHSV(color, h, s, v);
    const float hueA = h * 1.0f, saturationA = s * Engine::Random::Range(1.2f, 1.5f), valueA = v * Engine::Random::Range(1.0f, 1.1f);
    const float hueB = h * 1.0f, saturationB = s * Engine::Random::Range(0.5f, 0.7f), valueB = v * Engine::Random::Range(0.9f, 1.0f);
    Engine::Color a = Engine::Color::HSVToRGB(hueA, saturationA, valueA, true);
    Engine::Color b = Engine::Color::HSVToRGB(hueB, saturationB, valueB, true);
    // All three are made opaque, so alpha cannot give the right one away.
    a.a = 1.0f;
    b.a = 1.0f;
    Engine::Color own = color;
    own.a = 1.0f;
    std::vector<int> kinds{0, 1, 2};
    // Shuffling numbers instead of colours keeps track of the right answer. If the order comes out
    // as 2, 0, 1, the palette is b, own, a and CorrectIndex is 1.
    Ravkit::Modules::Utils::ListExtensions::Shuffle(kinds);
    Palette palette;
    for (int i = 0; i < 3; ++i) {
        const int kind = kinds[static_cast<std::size_t>(i)];
        palette.Colors.push_back(kind == 0 ? own : kind == 1 ? a : b);
        if (kind == 0)
            palette.CorrectIndex = i;
    }
    return palette;
}

void RemoveScratchesState::OnColorSelected(const Engine::Color& color, bool correct)
{
    // A right choice sets fame to the configured start value, replacing what was there; a wrong
    // one leaves it unchanged and is not refused.
    if (correct)
        _fameProgress = _startFameProgressCorrectColor;
    // The tool is given its colour before OnStageCompleted, which activates it for painting.
    if (_toolsManager)
        if (auto* paint = _toolsManager->Get<Tools::ScratchesPaint>(EToolController::ExteriorScratchesPaint))
            paint->SetPaintColor(color);
    if (_uiManager)
        if (auto* panel = _uiManager->Get<UI::RemoveScratchesPanel>(false))
            panel->HideSelectColor();
    OnStageCompleted();
}

void RemoveScratchesState::OnDoneRespond(UI::DonePanel::ERespond respond)
{
    // Closed before the answer is handled, because a failed restart may open the same panel again.
    HidePanel(Engine::TypeName<UI::DonePanel>());
    switch (respond) {
    case UI::DonePanel::ERespond::Yes:
        _stage = EStage::Completed;
        PrepareStage();
        break;
    // Goes back to painting with the work so far kept; PrepareStage brings the tool and its panel
    // back.
    case UI::DonePanel::ERespond::Cancel:
        _stage = EStage::Paint;
        PrepareStage();
        break;
    case UI::DonePanel::ERespond::Restart: RestartCurrentScratch(); break;
    }
}

// Runs exactly one of the two callbacks, if given, once the outcome is known. With no ads service
// or an ad that could not be shown, failure is reported at once, before this method returns.
void RemoveScratchesState::WithRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailure)
{
    std::shared_ptr<Services::ShowAdContext> context = _adsManager ? _adsManager->ShowRewarded() : nullptr;
    if (!context || context->Response() == Services::EShowAdResponse::FailedToShow) {
        if (onFailure)
            onFailure();
        return;
    }
    // The callbacks passed in capture a plain this. Testing the handle first keeps them from
    // running on a state that was destroyed while the ad was playing.
    Engine::Ref<RemoveScratchesState> self(this);
    context->Completed += [self, onSuccess, onFailure](bool success) {
        if (!self)
            return;
        if (success && onSuccess)
            onSuccess();
        else if (!success && onFailure)
            onFailure();
    };
}

// Nothing is changed until the ad succeeds, so a failed or broken-off one costs the player no
// work.
void RemoveScratchesState::RestartCurrentScratch()
{
    WithRewardedAd(
        [this] {
            HidePanel(Engine::TypeName<UI::RemoveScratchesPanel>());
            HidePanel(Engine::TypeName<UI::DonePanel>());
            // Both the scratch mask and the paint laid over it are reset; the reveal then paints
            // the decal again on a clean body.
            if (CarPaintScratch* scratch = CurrentScratch(); scratch && scratch->TargetBodyElement()) {
                scratch->TargetBodyElement()->RestartScratchesMask();
                scratch->TargetBodyElement()->RestartPaintTextures();
            }
            StartRemovingScratch(_current);
        },
        [this] {
            // Asked from the done panel, which is gone by now: bring it back, so the player can
            // still finish or go on.
            Engine::Log::Info("The restart's video did not complete; the scratch stays as it is", name());
            // When asked for during painting, the tool panel is still open and needs no repair.
            if (_stage == EStage::AskIfDone)
                PrepareStage();
        });
}

// The helper removes the scratch outright and jumps to Completed, passing over the done question.
// No failure callback is given, so without a finished ad the current step simply goes on.
void RemoveScratchesState::FindHelper()
{
    WithRewardedAd([this] {
        if (CarPaintScratch* scratch = CurrentScratch(); scratch && scratch->TargetBodyElement())
            scratch->TargetBodyElement()->RestartScratchesMask();
        _stage = EStage::Completed;
        PrepareStage();
    });
}

void RemoveScratchesState::OnRefillRespond(UI::ERefillPopupRespond respond)
{
    // Gold is taken first and the paint given only if the transaction succeeds; otherwise the
    // popup stays open for another choice. Any other answer leads to the ad.
    if (respond == UI::ERefillPopupRespond::BuyGold) {
        if (_wallet && _wallet->MakeTransaction(RefillPriceGold, 0))
            Refilled();
        return;
    }
    WithRewardedAd([this] { Refilled(); });
}

void RemoveScratchesState::Refilled()
{
    if (_toolsManager)
        if (auto* paint = _toolsManager->Get<Tools::ScratchesPaint>(EToolController::ExteriorScratchesPaint))
            paint->Refill();
    // Cleared after the refill, so UpdatePaint finds paint in the tool and offers the popup again
    // only when it next runs dry.
    _refillPopupVisible = false;
    HidePanel(Engine::TypeName<UI::RefillPaintPopupPanel>());
}

// Closes every panel the stage may have opened, because it can be left in the middle of any step.
void RemoveScratchesState::OnLeaveState(Core::FSM::IState* next)
{
    ADetailingState::OnLeaveState(next);
    if (_toolsManager)
        _toolsManager->DeActivateAll();
    HidePanel(Engine::TypeName<UI::RemoveScratchesPanel>());
    HidePanel(Engine::TypeName<UI::RefillPaintPopupPanel>());
    HidePanel(Engine::TypeName<UI::DonePanel>());
    HidePanel(Engine::TypeName<UI::FamePanel>());
    HidePanel(Engine::TypeName<UI::ClientHappinessPanel>());
}

void RemoveScratchesState::Skip()
{
    FinishAtOnce();
}

} // namespace Detailing::DetailingStates
