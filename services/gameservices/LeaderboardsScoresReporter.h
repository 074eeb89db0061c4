#pragma once
// Sends every new player level and popularity total to its leaderboard.
#include "engine/events/Event.h"

namespace Engine {
class DiContainer;
class SignalBus;
} // namespace Engine
namespace Core::Signals {
class LevelUpSignal;
class PopularityPointsChanged;
} // namespace Core::Signals

namespace Services::GameServices {

class QZVLeaderboards;

class LeaderboardsScoresReporter {
public:
    LeaderboardsScoresReporter() = default;
    LeaderboardsScoresReporter(const LeaderboardsScoresReporter&) = delete;
    LeaderboardsScoresReporter& operator=(const LeaderboardsScoresReporter&) = delete;

    void Inject(Engine::DiContainer& container);
    void Construct(QZVLeaderboards& leaderboards, Engine::SignalBus& signalBus);

private:
    void OnPopularityChanged(const Core::Signals::PopularityPointsChanged& signal);
    void OnLevelUp(const Core::Signals::LevelUpSignal& signal);

    QZVLeaderboards* _leaderboards = nullptr;
    // Unsubscribed when the reporter goes.
    Engine::ScopedSubscription _popularity;
    Engine::ScopedSubscription _levelUp;
};

} // namespace Services::GameServices
