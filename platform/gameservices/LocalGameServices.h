#pragma once
// The platform's game services played locally. Sign-in succeeds, fails or is refused as the
// script says; the account's achievements and leaderboards come from content/dev; the player's
// progress, unlocks and best scores are kept in "game_services.json" in the persistent folder.
// Answers arrive in a later frame, as from the real service; reports while signed out fail.
#include "platform/gameservices/GameServicesAccount.h"
#include "platform/gameservices/IGameServicesPlatform.h"
#include "engine/routines/Routine.h"
#include "engine/serialize/JsonFields.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Platform::GameServices {

class IGameServicesView;

struct LocalGameServicesScript {
    ESignInStatus SignIn = ESignInStatus::Success;

    // "signed-in" (default), "fail", "refuse"; nothing otherwise.
    static std::optional<LocalGameServicesScript> Parse(const std::string& text);
};

// The player's side of the account, as the file keeps it.
struct LocalGameServicesRecord {
    std::map<std::string, double> AchievementProgress; // 0..100; 100 is unlocked
    std::map<std::string, std::int64_t> BestScores;
};
DETAILER_SERIALIZE(LocalGameServicesRecord, AchievementProgress, BestScores)

class LocalGameServices : public IGameServicesPlatform {
public:
    static constexpr const char* FileName = "game_services.json";

    explicit LocalGameServices(GameServicesAccount account, LocalGameServicesScript script = {});
    ~LocalGameServices() override { *_alive = false; }

    void Activate() override { _activated = true; }
    void SignIn(std::function<void(ESignInStatus)> answered) override;
    bool IsSignedIn() const override { return _signedIn; }
    void LoadAchievements(std::function<void(Achievements)> loaded) override;
    void LoadAchievementDescriptions(std::function<void(Descriptions)> loaded) override;
    void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) override;
    void ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> done) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

    void SetView(IGameServicesView* view) { _view = view; }
    const GameServicesAccount& account() const { return _account; }
    const LocalGameServicesRecord& record() const { return _record; }
    bool activated() const { return _activated; }
    static std::string FilePath();

private:
    void ReadRecord();
    bool WriteRecord();
    void RunLater(std::function<void()> action);
    static Engine::Routine Co_NextFrame(std::weak_ptr<bool> alive, std::function<void()> action);

    GameServicesAccount _account;
    LocalGameServicesScript _script;
    LocalGameServicesRecord _record;
    IGameServicesView* _view = nullptr;
    bool _activated = false;
    bool _signedIn = false;
    bool _recordRead = false;
    bool _writable = true; // false once the file was there but could not be read
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Platform::GameServices
