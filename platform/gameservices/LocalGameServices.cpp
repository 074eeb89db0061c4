/*
 * Answers sign-in, load and report calls from a scripted outcome, the given account and a record
 * kept in a JSON file. Those calls go through RunLater, which runs the work in a later frame if
 * the object still exists. A successful sign-in reads the file into _record, and reports need that
 * sign-in, so nothing is changed or written before the read. Each accepted report updates _record
 * first and then rewrites the file. The two Show calls run at once and hand rows built from the
 * account and _record to the view.
 */
#include "platform/gameservices/LocalGameServices.h"

#include "platform/gameservices/IGameServicesView.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Application.h"
#include "engine/io/AsideCopy.h"
#include "engine/io/File.h"
#include "engine/serialize/Json.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Platform::GameServices {

const char* ToString(ESignInStatus status)
{
    switch (status) {
    case ESignInStatus::Success: return "Success";
    case ESignInStatus::Failed: return "Failed";
    case ESignInStatus::Canceled: return "Canceled";
    }
    // Reached only by a value outside the three enumerators, such as one cast from an integer.
    return "Unknown";
}

// The match is exact and case-sensitive: "fail" gives Failed, while "Fail" gives nothing, so the
// caller can tell a mistyped script from the default.
std::optional<LocalGameServicesScript> LocalGameServicesScript::Parse(const std::string& text)
{
    LocalGameServicesScript script;
    if (text.empty() || text == "signed-in") return script;
    if (text == "fail") {
        script.SignIn = ESignInStatus::Failed;
        return script;
    }
    if (text == "refuse") {
        script.SignIn = ESignInStatus::Canceled;
        return script;
    }
    return std::nullopt;
}

LocalGameServices::LocalGameServices(GameServicesAccount account, LocalGameServicesScript script)
    : _account(std::move(account)), _script(script)
{
}

std::string LocalGameServices::FilePath() { return Engine::Application::persistentDataPath() + "/" + FileName; }

void LocalGameServices::SignIn(std::function<void(ESignInStatus)> answered)
{
    RunLater([this, answered = std::move(answered)] {
        // State and record are set before the callback runs, so the callback already sees
        // IsSignedIn and the loaded progress.
        _signedIn = _script.SignIn == ESignInStatus::Success;
        if (_signedIn) ReadRecord();
        if (answered) answered(_script.SignIn);
    });
}

void LocalGameServices::LoadAchievements(std::function<void(Achievements)> loaded)
{
    RunLater([this, loaded = std::move(loaded)] {
        if (!loaded) return;
        // Checked inside the later frame, so what counts is whether the player is signed in then,
        // not when the call was made.
        if (!_signedIn) {
            loaded(std::nullopt);
            return;
        }
        // Like the real service: only achievements the player has made progress on.
        std::vector<PlatformAchievement> achievements;
        // The record can hold ids the account does not list, and those are skipped. With no
        // progress the answer is an empty list, which differs from the nullopt of a signed-out
        // player.
        for (const auto& [id, progress] : _record.AchievementProgress)
            if (_account.FindAchievement(id)) achievements.push_back({id, progress, progress >= 100.0});
        loaded(std::move(achievements));
    });
}

void LocalGameServices::LoadAchievementDescriptions(std::function<void(Descriptions)> loaded)
{
    RunLater([this, loaded = std::move(loaded)] {
        if (!loaded) return;
        if (!_signedIn) {
            loaded(std::nullopt);
            return;
        }
        std::vector<PlatformAchievementDescription> descriptions;
        for (const auto& achievement : _account.Achievements)
            descriptions.push_back({achievement.Id, achievement.Title, achievement.Description});
        loaded(std::move(descriptions));
    });
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done)
{
    RunLater([this, achievementId, progress, done = std::move(done)] {
        // NaN has to be refused here because clamp would pass it through; infinities are refused
        // as well.
        bool taken = _signedIn && _account.FindAchievement(achievementId) && std::isfinite(progress);
        if (taken) {
            // Progress never goes back, as on the real service.
            double& kept = _record.AchievementProgress[achievementId];
            // A new id starts at 0. With 40 kept, a report of 25 leaves 40 and a report of 150 is
            // cut to 100, which counts as unlocked.
            kept = std::max(kept, std::clamp(progress, 0.0, 100.0));
            // The callback gets false if the write fails, but the raised value stays in memory and
            // goes out with the next successful write.
            taken = WriteRecord();
        }
        if (done) done(taken);
    });
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> done)
{
    RunLater([this, score, boardId, done = std::move(done)] {
        bool taken = _signedIn && _account.FindLeaderboard(boardId);
        if (taken) {
            // A board keeps the player's best score.
            auto [it, added] = _record.BestScores.try_emplace(boardId, score);
            if (!added) it->second = std::max(it->second, score);
            taken = WriteRecord();
        }
        if (done) done(taken);
    });
}

void LocalGameServices::ShowAchievementsUI()
{
    if (!_view) {
        Engine::Log::Warning("[LocalGameServices] no window to show the achievements in");
        return;
    }
    std::vector<GameServicesViewRow> rows;
    for (const auto& achievement : _account.Achievements) {
        const auto it = _record.AchievementProgress.find(achievement.Id);
        const double progress = it == _record.AchievementProgress.end() ? 0.0 : it->second;
        const bool unlocked = progress >= 100.0;
        rows.push_back({achievement.Title, achievement.Description,
                        unlocked ? "Unlocked" : Engine::Format("{0} %", static_cast<int>(std::floor(progress))), unlocked});
    }
    // While signed out the record is still empty, so every row reads "0 %".
    _view->Show(_signedIn ? "Achievements" : "Achievements (signed out)", std::move(rows));
}

void LocalGameServices::ShowLeaderboardUI()
{
    if (!_view) {
        Engine::Log::Warning("[LocalGameServices] no window to show the leaderboards in");
        return;
    }
    std::vector<GameServicesViewRow> rows;
    for (const auto& board : _account.Leaderboards) {
        const auto it = _record.BestScores.find(board.Id);
        // A board without a score shows "-" and is not highlighted, which keeps it apart from a
        // real score of 0.
        rows.push_back({board.Title, board.Id, it == _record.BestScores.end() ? "-" : std::to_string(it->second),
                        it != _record.BestScores.end()});
    }
    _view->Show(_signedIn ? "Leaderboards" : "Leaderboards (signed out)", std::move(rows));
}

void LocalGameServices::ReadRecord()
{
    if (_recordRead) return;
    // Set before the attempt, so the file is read once per object whatever the outcome. A second
    // sign-in must not replace progress held in memory.
    _recordRead = true;
    const std::string path = FilePath();
    if (!Engine::File::Exists(path)) return;
    const auto text = Engine::File::ReadAllText(path);
    std::string error;
    // Parsing goes into a local, so a parse that fails halfway leaves _record untouched.
    LocalGameServicesRecord record;
    if (!text || !Engine::Json::TryParse(*text, record, error)) {
        // The platform's copy is the player's progress: keep the file for a look, start empty.
        // A file that exists but cannot be read is left in place and not written this run.
        if (!text) {
            Engine::Log::Error("[LocalGameServices] " + path + " cannot be read (" + text.Error +
                               "); it is left in place and not written this run");
            _writable = false;
            return;
        }
        std::string aside;
        Engine::AsideCopy::MoveAside(path, "unreadable", aside);
        Engine::Log::Error("[LocalGameServices] " + path + " does not read (" + error + "); it is kept as " + aside);
        // _writable stays true on this path, so the next accepted report writes a new file.
        return;
    }
    // A kept NaN would never be replaced, since std::max(NaN, 50) returns its first argument, and
    // a kept infinity would count as unlocked for good.
    for (auto& [id, progress] : record.AchievementProgress)
        if (!std::isfinite(progress)) progress = 0.0;
    _record = std::move(record);
}

bool LocalGameServices::WriteRecord()
{
    // After an unreadable file every report is answered with false, though _record still changes
    // in memory.
    if (!_writable) return false;
    const std::string path = FilePath();
    const auto status = Engine::File::WriteAllTextAtomic(path, Engine::Json::ToString(_record));
    if (!status) Engine::Log::Error("[LocalGameServices] could not write " + path + ": " + status.Error);
    return status.Ok;
}

// Needs a current world to run the routine. Without one the action is dropped after the log entry,
// and the caller's callback is never called.
void LocalGameServices::RunLater(std::function<void()> action)
{
    Engine::World* world = Engine::World::Current();
    if (!world) {
        Engine::Log::Error("[LocalGameServices] no running world to answer in");
        return;
    }
    world->routines().Start(Co_NextFrame(std::weak_ptr<bool>(_alive), std::move(action)));
}

// Static and with parameters by value, so the coroutine keeps its own copies and does not touch
// the object. The action captures a raw this, so it may run only while the weak pointer shows that
// _alive, and with it the object, still exists.
Engine::Routine LocalGameServices::Co_NextFrame(std::weak_ptr<bool> alive, std::function<void()> action)
{
    co_await Engine::NextFrame();
    if (!alive.expired()) action();
}

} // namespace Platform::GameServices
