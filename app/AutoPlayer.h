#pragma once
// The scripted player (developer tooling, `--autoplay N`): plays world-map jobs as a person
// does, with touches through the input system (an InputScript), reading the screens only to
// choose where to touch. It logs a line per stage and per job ("autoplay: job N done ...") and
// ends the run when its jobs are done, or fails naming the screen and the stage when nothing
// moves for StuckSeconds, a stage runs past StageLimitSeconds, or an unexpected error is logged.
#include "app/AutoPlayButtons.h"
#include "app/AutoPlayErrorWatch.h"
#include "app/autoplay/FrameCosts.h"
#include "app/autoplay/IStageMoves.h"
#include "app/autoplay/TouchTimeline.h"
#include "engine/core/Component.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Core::Installers {
class GameComposition;
} // namespace Core::Installers
namespace Detailing::DetailingStates {
class ADetailingState;
} // namespace Detailing::DetailingStates
namespace Engine {
class World;
} // namespace Engine

namespace App {

struct AutoPlayOptions {
    int jobs = 0;         // 0: no scripted player
    std::string shotsDir; // screenshots at each stage's start, middle and end
    bool windowMouse = false; // touch with the window's mouse (SDL events), not the input script
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now(); // the run's start, for the boot time
};

class AutoPlayer : public Engine::Component {
public:
    static constexpr double StuckSeconds = 90.0;
    static constexpr double StageLimitSeconds = 900.0;
    static constexpr int FailedExitCode = 3;

    // Made on an object that outlives scene loads; the host reads the outcome after the loop.
    static AutoPlayer& Install(Engine::World& world, Core::Installers::GameComposition& game, AutoPlayOptions options);

    void Update() override;

    int JobsDone() const { return _jobsDone; }
    bool Finished() const { return _jobsDone >= _options.jobs; }
    const std::optional<std::string>& Failure() const { return _failure; }
    // 0 when every job is done, FailedExitCode otherwise (a failure, or the run ended first).
    int ExitCode() const { return Finished() && !_failure ? 0 : FailedExitCode; }
    // The run's last line.
    std::string Summary() const;

private:
    struct Payouts {
        int Gold = 0;
        int Premium = 0;
        int Experience = 0; // earned in all, the passed levels' thresholds included
        int Level = 0;
    };
    using Stage = Detailing::DetailingStates::ADetailingState;

    void Play();
    double Now() const;
    std::string StateName() const;
    Stage* CurrentStage() const;
    std::optional<Payouts> ReadPayouts() const;

    void Observe(const std::string& state, Stage* stage, const std::vector<TappableButton>& buttons);
    void OnStateChanged(const std::string& from, const std::string& to);
    void OnStageChanged(Stage* stage);
    void EndStage();
    void Act(const std::string& state, Stage* stage, const std::vector<TappableButton>& buttons);
    bool DeliveryChoiceOpen() const;
    void PlayHub(const std::vector<TappableButton>& buttons);
    void PlayStage(Stage& stage, const std::vector<TappableButton>& buttons);
    bool TapFirst(const std::vector<TappableButton>& buttons, std::initializer_list<std::string_view> names);
    void Tap(const TappableButton& button);
    void Shot(const std::string& moment);
    void Fail(const std::string& why);
    void Progressed() { _lastProgressAt = Now(); }

    Core::Installers::GameComposition* _game = nullptr;
    AutoPlayOptions _options;
    std::unique_ptr<Autoplay::ITouchTimeline> _touches;
    AutoPlayErrorWatch _errors;
    std::vector<std::unique_ptr<Autoplay::IStageMoves>> _stageMoves;

    int _jobsDone = 0;
    std::optional<std::string> _failure;
    double _lastProgressAt = 0.0;
    double _nextActionAt = 0.0;
    std::string _state;
    std::set<std::string> _buttonNames;
    std::vector<TappableButton> _buttons; // as last looked at
    double _nextLookAt = 0.0;
    // Buttons of one name are taken in turn (_turns, by set of buttons and name, since the
    // last job), and a name tapped three times without the buttons changing gives way to the
    // next choice (an order whose ad does not show, say).
    std::map<std::string, int> _turns;
    struct FutileTapCount {
        int Count = 0;
        double LastAt = 0.0;
    };
    std::map<std::string, FutileTapCount> _futileTaps;
    bool _hubSeen = false;
    int _acceptTaps = 0; // on orders since the last job began
    bool _visitParking = false;
    bool _inParking = false;

    // The job in play.
    double _jobStartedAt = 0.0;
    int _jobStages = 0;
    std::optional<Payouts> _jobStartPayouts;

    // The stage in play.
    Stage* _stage = nullptr;
    std::string _stageName;
    double _stageStartedAt = 0.0;
    float _bestProgress = 0.0f;
    bool _shotMiddle = false;
    bool _shotEnd = false;
    Autoplay::IStageMoves* _moves = nullptr; // one of _stageMoves
    int _movesMade = 0;
    Autoplay::FrameCosts _stageFrames;
    double _ownMs = 0.0; // the last Update's own cost, taken off the frame it was part of
    int _idleMoves = 0;
};

} // namespace App
