/*
 * Provides leaderboards with no platform behind them: both calls write a log line, and a report
 * then answers true before it returns, so callers take their success path.
 */
#include "services/gameservices/NullLeaderboards.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Services::GameServices {

void NullLeaderboards::ShowNativeUI() { Engine::Log::Info("Pif paf puf null leaderboards wont show ui"); }

void NullLeaderboards::Report(std::int64_t score, const std::string& board, std::function<void(bool)> callback)
{
    Engine::Log::Info(Engine::Format("Fake reporting score: {0}, board: {1}", score, board));
    if (callback) callback(true);
}

} // namespace Services::GameServices
