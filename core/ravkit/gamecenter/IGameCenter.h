/*
 * Lets game code use player services without knowing which implementation it holds.
 */
#pragma once
#include <string>

namespace Ravkit::Modules::GameCenter {

// The platform's player services: sign-in, leaderboards, achievements.
class IGameCenter {
public:
    virtual ~IGameCenter() = default;

    // None of these calls returns a result, so callers cannot tell from them whether they
    // succeeded.
    virtual void Login() = 0;
    virtual void ShowLeadersBoards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void ReportScore(const std::string& table, long long value) = 0;
    virtual void ReportProgress(const std::string& id, double progress) = 0;
};

} // namespace Ravkit::Modules::GameCenter
