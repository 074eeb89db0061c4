#pragma once
// The platform's game services as the game talks to them: sign-in, the player's achievements
// and their descriptions, progress reports, leaderboard scores and the platform's own screens.
// Every answer comes through a callback, on the main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform::GameServices {

enum class ESignInStatus {
    Success = 0,
    Failed = 1,
    Canceled = 2, // the player refused
};

const char* ToString(ESignInStatus status);

// The player's record of one achievement.
struct PlatformAchievement {
    std::string Id;
    double PercentCompleted = 0.0;
    bool Completed = false;
};

// What the account says an achievement is.
struct PlatformAchievementDescription {
    std::string Id;
    std::string Title;
    std::string Description;
};

class IGameServicesPlatform {
public:
    using Achievements = std::optional<std::vector<PlatformAchievement>>;
    using Descriptions = std::optional<std::vector<PlatformAchievementDescription>>;

    virtual ~IGameServicesPlatform() = default;

    virtual void Activate() = 0;
    virtual void SignIn(std::function<void(ESignInStatus)> answered) = 0;
    virtual bool IsSignedIn() const = 0;
    // None on failure (also when nobody is signed in).
    virtual void LoadAchievements(std::function<void(Achievements)> loaded) = 0;
    virtual void LoadAchievementDescriptions(std::function<void(Descriptions)> loaded) = 0;
    // progress 0..100; the callback gets whether the platform took it.
    virtual void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> done) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

} // namespace Platform::GameServices
