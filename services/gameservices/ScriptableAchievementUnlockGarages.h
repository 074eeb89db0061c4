#pragma once
// Owned garages out of every garage of the catalogue (all) or out of a target. Once the
// platform has it completed the start check is skipped, but each new garage still reports.
#include "services/gameservices/AScriptableNativeAchievement.h"

namespace Career {
class OwnedGaragesManager;
struct GaragesCollection;
} // namespace Career

namespace Services::GameServices {

class ScriptableAchievementUnlockGarages final : public AScriptableNativeAchievement {
public:
    ScriptableAchievementUnlockGarages(std::string name, std::string googleId, bool all, int target)
        : AScriptableNativeAchievement(std::move(name), std::move(googleId)), _all(all), _target(target)
    {
    }
    void Inject(Engine::DiContainer& container) override;
    void Initialize() override;

private:
    void Check();
    bool _all = false;
    int _target = 5;
    Career::OwnedGaragesManager* _garages = nullptr;
    const Career::GaragesCollection* _collection = nullptr;
};

} // namespace Services::GameServices
