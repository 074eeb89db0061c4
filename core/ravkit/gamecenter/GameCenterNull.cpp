/*
 * Logs a warning for each player-service call and does nothing more, so game code can call the
 * interface without checking the platform first.
 */
#include "core/ravkit/gamecenter/GameCenterNull.h"

#include "engine/core/Log.h"

namespace Ravkit::Modules::GameCenter {

void GameCenterNull::Login()
{
    Engine::Log::Warning("GameCenter:Login not supported on this platform.");
}

void GameCenterNull::ShowLeadersBoards()
{
    Engine::Log::Warning("GameCenter:ShowLeadersBoards not supported on this platform.");
}

void GameCenterNull::ShowAchievements()
{
    Engine::Log::Warning("GameCenter:ShowAchievements not supported on this platform.");
}

// The score is dropped, not queued, so nothing is left to send later.
void GameCenterNull::ReportScore(const std::string& /*table*/, long long /*value*/)
{
    Engine::Log::Warning("GameCenter:ReportScore not supported on this platform.");
}

// Progress is dropped in the same way.
void GameCenterNull::ReportProgress(const std::string& /*id*/, double /*progress*/)
{
    Engine::Log::Warning("GameCenter:ReportProgress not supported on this platform.");
}

} // namespace Ravkit::Modules::GameCenter
