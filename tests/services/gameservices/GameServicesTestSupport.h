/*
 * Stands in for a real game-services platform in tests. Each request runs its callback before it
 * returns, with an answer read from a public field, and each report or screen request is recorded
 * in the order it came. A test sets the answer fields first, makes its calls, then reads the
 * recorded lists and counters, so it needs no frames or waiting.
 */
#pragma once
// A game-services platform that answers at once and records what it was asked.
#include "engine/core/Log.h"
#include "platform/gameservices/IGameServicesPlatform.h"

#include <algorithm>
#include <string_view>

#include <string>
#include <utility>
#include <vector>

namespace GameServicesTesting {

// Whether a line containing the text was logged.
inline bool Logged(const Engine::LogCapture& log, std::string_view text)
{
    return std::ranges::any_of(log.Entries(), [text](const Engine::LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

struct RecordingGameServices : Platform::GameServices::IGameServicesPlatform {
    struct Report {
        std::string Id;
        double Progress;
        bool operator==(const Report&) const = default;
    };
    std::vector<Report> Reports;
    std::vector<std::pair<std::int64_t, std::string>> Scores;
    // Also drives IsSignedIn(), so with the default value the platform counts as signed in even
    // before SignIn() is called.
    Platform::GameServices::ESignInStatus SignInAnswer = Platform::GameServices::ESignInStatus::Success;
    // A present but empty list: loading succeeds with zero entries, which differs from answering
    // with no list at all.
    Achievements LoadedAchievements = std::vector<Platform::GameServices::PlatformAchievement>{};
    Descriptions LoadedDescriptions = std::vector<Platform::GameServices::PlatformAchievementDescription>{};
    bool ReportsSucceed = true;
    int AchievementsScreens = 0;
    int LeaderboardScreens = 0;

    void Activate() override {}
    void SignIn(std::function<void(Platform::GameServices::ESignInStatus)> answered) override { answered(SignInAnswer); }
    bool IsSignedIn() const override { return SignInAnswer == Platform::GameServices::ESignInStatus::Success; }
    void LoadAchievements(std::function<void(Achievements)> loaded) override { loaded(LoadedAchievements); }
    void LoadAchievementDescriptions(std::function<void(Descriptions)> loaded) override { loaded(LoadedDescriptions); }
    // The report is stored before the callback runs, and stored even when ReportsSucceed is false,
    // so failed attempts can be counted too.
    void ReportProgress(const std::string& id, double progress, std::function<void(bool)> done) override
    {
        Reports.push_back({id, progress});
        if (done) done(ReportsSucceed);
    }
    void ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> done) override
    {
        Scores.emplace_back(score, board);
        if (done) done(ReportsSucceed);
    }
    void ShowAchievementsUI() override { ++AchievementsScreens; }
    void ShowLeaderboardUI() override { ++LeaderboardScreens; }

    // Keeps the order and the repeats of the reports: after ("a", 10), ("b", 5), ("a", 20), asking
    // for "a" gives {10, 20}. An id never reported gives an empty list.
    std::vector<double> ProgressOf(const std::string& id) const
    {
        std::vector<double> progress;
        for (const Report& report : Reports)
            if (report.Id == id) progress.push_back(report.Progress);
        return progress;
    }
};

} // namespace GameServicesTesting
