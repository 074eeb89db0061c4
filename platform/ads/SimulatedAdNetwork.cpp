/*
 * Runs simulated ads as a state machine per unit: Empty, Loading, Ready, Showing and back to
 * Empty. Load and Show only record a request and its listener; Advance counts the time down,
 * changes the state and delivers the results. Listener calls are queued and run after the pass
 * over the units, so none happens inside Load or Show. Scripted results are taken before those
 * from the settings.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <utility>

namespace Platform::Ads {

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdSettings settings) : _settings(std::move(settings)) {}

SimulatedAdNetwork::~SimulatedAdNetwork()
{
    if (_overlay && IsShowing())
        _overlay->Hide();
}

void SimulatedAdNetwork::ScriptShow(const std::string& unitId, ESimulatedAdOutcome outcome)
{
    // Indexing creates a missing unit as Empty, so a script may be set before the first load.
    _units[unitId].ScriptedShows.push_back(outcome);
}

void SimulatedAdNetwork::ScriptLoad(const std::string& unitId, bool fills) { _units[unitId].ScriptedLoads.push_back(fills); }

void SimulatedAdNetwork::Load(const std::string& unitId, ISimulatedAdListener* listener)
{
    auto& unit = _units[unitId];
    ++unit.LoadRequests;
    // The request is counted even when it is ignored here. The running load keeps its delay and
    // its first listener.
    if (unit.State != EUnitState::Empty)
        return;
    unit.State = EUnitState::Loading;
    unit.TimeLeft = _settings.LoadDelaySeconds;
    unit.Listener = listener;
}

bool SimulatedAdNetwork::IsReady(const std::string& unitId) const
{
    const auto it = _units.find(unitId);
    return it != _units.end() && it->second.State == EUnitState::Ready;
}

bool SimulatedAdNetwork::IsShowing() const
{
    return std::any_of(_units.begin(), _units.end(), [](const auto& entry) { return entry.second.State == EUnitState::Showing; });
}

bool SimulatedAdNetwork::Show(const std::string& unitId, ISimulatedAdListener* listener)
{
    auto& unit = _units[unitId];
    ++unit.ShowRequests;
    if (unit.State != EUnitState::Ready)
        return false;
    unit.Listener = listener;
    // A scripted outcome replaces the default and is used up only by a show that gets this far; a
    // refused show leaves the queue untouched.
    unit.Outcome = _settings.DefaultOutcome();
    if (!unit.ScriptedShows.empty()) {
        unit.Outcome = unit.ScriptedShows.front();
        unit.ScriptedShows.pop_front();
    }
    if (unit.Outcome == ESimulatedAdOutcome::FailedToDisplay) {
        // The ad is spent without ever reaching Showing, so the unit needs a new load. The result
        // is still true, and the failure arrives through OnSimulatedAdEnded.
        unit.State = EUnitState::Empty;
        Post([listener, unitId] { listener->OnSimulatedAdEnded(unitId, ESimulatedAdOutcome::FailedToDisplay); });
        return true;
    }
    unit.State = EUnitState::Showing;
    unit.TimeLeft = _settings.AdDurationSeconds;
    if (_overlay)
        _overlay->Show(unitId, unit.Outcome, unit.TimeLeft, [this] { SkipShowingAd(); });
    // Posted actions run ahead of results found in the same Advance, so the start is reported
    // before the end even for a duration of zero.
    Post([listener, unitId] { listener->OnSimulatedAdStarted(unitId); });
    return true;
}

void SimulatedAdNetwork::Post(std::function<void()> action) { _posted.push_back(std::move(action)); }

void SimulatedAdNetwork::SkipShowingAd()
{
    for (auto& [unitId, unit] : _units)
        if (unit.State == EUnitState::Showing)
            unit.TimeLeft = 0.0f;
}

// Scripted results leave FailedLoads alone. With FailedLoadsBeforeFill at 2, a unit's unscripted
// loads go fail, fail, fill, and keep filling because the count is not reset.
bool SimulatedAdNetwork::NextLoadFills(Unit& unit)
{
    if (!unit.ScriptedLoads.empty()) {
        const bool fills = unit.ScriptedLoads.front();
        unit.ScriptedLoads.pop_front();
        return fills;
    }
    if (unit.FailedLoads < _settings.FailedLoadsBeforeFill) {
        ++unit.FailedLoads;
        return false;
    }
    return true;
}

// Taking _posted out first means that whatever a callback posts waits for the next Advance, and a
// load started by a callback loses none of its delay to this step.
void SimulatedAdNetwork::Advance(float seconds)
{
    // Listeners may load or show from their callbacks: collect first, then call.
    std::vector<std::function<void()>> due = std::exchange(_posted, {});
    for (auto& [unitId, unit] : _units) {
        if (unit.State == EUnitState::Loading) {
            unit.TimeLeft -= seconds;
            // A delay of 0.5 with steps of 0.2 finishes on the third Advance; the 0.1 overshoot is
            // not carried over.
            if (unit.TimeLeft > 0.0f)
                continue;
            // Copied now because an earlier callback in the same batch may load or show this unit
            // again and replace its listener.
            auto* listener = unit.Listener;
            const std::string id = unitId;
            if (NextLoadFills(unit)) {
                unit.State = EUnitState::Ready;
                due.push_back([listener, id] { listener->OnSimulatedAdLoaded(id); });
            } else {
                unit.State = EUnitState::Empty;
                due.push_back([listener, id] { listener->OnSimulatedAdLoadFailed(id, "No fill"); });
            }
        } else if (unit.State == EUnitState::Showing) {
            unit.TimeLeft -= seconds;
            if (unit.TimeLeft > 0.0f) {
                if (_overlay)
                    _overlay->Countdown(unit.TimeLeft);
                continue;
            }
            // Emptied before the callbacks run, so a listener can load the same unit again from
            // OnSimulatedAdEnded.
            unit.State = EUnitState::Empty;
            // Hidden before the callbacks too, so an overlay opened by a listener showing another
            // ready ad stays up.
            if (_overlay)
                _overlay->Hide();
            auto* listener = unit.Listener;
            const std::string id = unitId;
            const auto outcome = unit.Outcome;
            due.push_back([listener, id, outcome] { listener->OnSimulatedAdEnded(id, outcome); });
        }
    }
    for (auto& action : due)
        action();
}

int SimulatedAdNetwork::LoadRequests(const std::string& unitId) const
{
    // A lookup with find keeps a query from creating the unit.
    const auto it = _units.find(unitId);
    return it == _units.end() ? 0 : it->second.LoadRequests;
}

int SimulatedAdNetwork::ShowRequests(const std::string& unitId) const
{
    const auto it = _units.find(unitId);
    return it == _units.end() ? 0 : it->second.ShowRequests;
}

} // namespace Platform::Ads
