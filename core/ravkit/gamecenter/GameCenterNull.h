#pragma once
// For platforms without player services: every operation only warns.
#include "core/ravkit/gamecenter/IGameCenter.h"
#include "engine/core/Component.h"

namespace Ravkit::Modules::GameCenter {

class GameCenterNull : public Engine::Component, public IGameCenter {
public:
    void Login() override;
    void ShowLeadersBoards() override;
    void ShowAchievements() override;
    void ReportScore(const std::string& table, long long value) override;
    void ReportProgress(const std::string& id, double progress) override;
};

} // namespace Ravkit::Modules::GameCenter
