/*
 * Turns two game signals into leaderboard reports. Inject resolves the leaderboards and the bus,
 * Construct subscribes, and each handler forwards the new value its signal carries.
 */
#include "services/gameservices/LeaderboardsScoresReporter.h"

#include "core/signals/GameSignals.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "services/gameservices/QZVLeaderboards.h"

namespace Services::GameServices {

void LeaderboardsScoresReporter::Inject(Engine::DiContainer& container)
{
    Construct(*container.Resolve<QZVLeaderboards>(), *container.Resolve<Engine::SignalBus>());
}

void LeaderboardsScoresReporter::Construct(QZVLeaderboards& leaderboards, Engine::SignalBus& signalBus)
{
    // Set before subscribing, because the handlers dereference it without a check.
    _leaderboards = &leaderboards;
    Engine::Log::Info("Leaderboards scores reporter is active.");
    // The lambdas capture this, so the subscriptions are held as members and end with the
    // reporter.
    _popularity = signalBus.Subscribe<Core::Signals::PopularityPointsChanged>(
        [this](const Core::Signals::PopularityPointsChanged& signal) { OnPopularityChanged(signal); });
    _levelUp = signalBus.Subscribe<Core::Signals::LevelUpSignal>(
        [this](const Core::Signals::LevelUpSignal& signal) { OnLevelUp(signal); });
}

void LeaderboardsScoresReporter::OnPopularityChanged(const Core::Signals::PopularityPointsChanged& signal)
{
    // The value after the change is sent, not the difference: going from 120 to 150 reports 150.
    _leaderboards->ReportLeaderboardScore(ELeaderboard::Popularity, signal.NewValue);
}

void LeaderboardsScoresReporter::OnLevelUp(const Core::Signals::LevelUpSignal& signal)
{
    _leaderboards->ReportLeaderboardScore(ELeaderboard::HighestLevel, signal.NewLevel);
}

} // namespace Services::GameServices
