#pragma once
// The shared core of the simulated ad SDKs: ad units that load after a delay, play for a while
// behind an overlay and end as scripted. Time moves only through Advance (each frame from
// SimulatedAdsTicker, or directly in tests); every callback runs inside Advance.
#include "platform/ads/IAdOverlay.h"
#include "platform/ads/SimulatedAdSettings.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Ads {

class ISimulatedAdListener {
public:
    virtual ~ISimulatedAdListener() = default;
    virtual void OnSimulatedAdLoaded(const std::string& unitId) = 0;
    virtual void OnSimulatedAdLoadFailed(const std::string& unitId, const std::string& message) = 0;
    virtual void OnSimulatedAdStarted(const std::string& unitId) = 0;
    virtual void OnSimulatedAdEnded(const std::string& unitId, ESimulatedAdOutcome outcome) = 0;
};

class SimulatedAdNetwork {
public:
    explicit SimulatedAdNetwork(SimulatedAdSettings settings = {});
    // An ad still on screen is taken down: its Skip button must not reach a gone network.
    ~SimulatedAdNetwork();
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    // -- scripting (tests), per unit and in request order; unscripted requests follow the settings
    void ScriptShow(const std::string& unitId, ESimulatedAdOutcome outcome);
    void ScriptLoad(const std::string& unitId, bool fills);
    void SetOverlay(std::shared_ptr<IAdOverlay> overlay) { _overlay = std::move(overlay); }
    bool HasOverlay() const { return _overlay != nullptr; }
    const SimulatedAdSettings& settings() const { return _settings; }

    // -- used by the SDK stand-ins
    // A load already running or a loaded ad is left as it is.
    void Load(const std::string& unitId, ISimulatedAdListener* listener);
    bool IsReady(const std::string& unitId) const;
    bool IsShowing() const;
    // Plays a loaded ad; false when the unit has none.
    bool Show(const std::string& unitId, ISimulatedAdListener* listener);
    // Runs at the next Advance.
    void Post(std::function<void()> action);
    // The player closed the ad: it ends at the next Advance with the outcome it was given.
    void SkipShowingAd();

    void Advance(float seconds);

    // What was asked, for tests.
    int LoadRequests(const std::string& unitId) const;
    int ShowRequests(const std::string& unitId) const;

private:
    enum class EUnitState { Empty, Loading, Ready, Showing };
    struct Unit {
        EUnitState State = EUnitState::Empty;
        float TimeLeft = 0.0f;
        ISimulatedAdListener* Listener = nullptr;
        ESimulatedAdOutcome Outcome = ESimulatedAdOutcome::Completed;
        std::deque<ESimulatedAdOutcome> ScriptedShows;
        std::deque<bool> ScriptedLoads;
        int FailedLoads = 0;
        int LoadRequests = 0;
        int ShowRequests = 0;
    };

    bool NextLoadFills(Unit& unit);

    SimulatedAdSettings _settings;
    std::map<std::string, Unit> _units;
    std::vector<std::function<void()>> _posted;
    std::shared_ptr<IAdOverlay> _overlay;
};

} // namespace Platform::Ads
