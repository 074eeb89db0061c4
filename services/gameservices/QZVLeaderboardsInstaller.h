#pragma once
// Binds the leaderboards over the platform's game services, registers the two boards and
// starts the reporter with the container.
#include "engine/di/IInstaller.h"
#include "services/gameservices/LeaderboardsSettings.h"

namespace Services::GameServices {

class QZVLeaderboardsInstaller : public Engine::IInstaller {
public:
    explicit QZVLeaderboardsInstaller(LeaderboardsSettings settings) : _settings(std::move(settings)) {}
    // The shipped settings (content/config/LeaderboardsSettings.json); defaults when unreadable.
    static LeaderboardsSettings Load();

    void InstallBindings(Engine::DiContainer& container) override;

private:
    LeaderboardsSettings _settings;
};

} // namespace Services::GameServices
