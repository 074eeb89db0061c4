#pragma once
// One achievement of the platform's game services, as the game tracks it. Started once the
// platform's achievement list has answered (so the completion skip sees the platform's state),
// it watches the game's signals and saved state and reports a progress of 0..100 for its id.
#include "engine/events/Event.h"
#include "platform/gameservices/IGameServicesPlatform.h"

#include <optional>
#include <string>

namespace Engine {
class DiContainer;
class SignalBus;
} // namespace Engine

namespace Services::GameServices {

class MobileAchievements;

class AScriptableNativeAchievement {
public:
    AScriptableNativeAchievement(std::string name, std::string googleId, std::string gameCenterId = {})
        : _name(std::move(name)), _googleId(std::move(googleId)), _gameCenterId(std::move(gameCenterId))
    {
    }
    virtual ~AScriptableNativeAchievement() = default;
    AScriptableNativeAchievement(const AScriptableNativeAchievement&) = delete;
    AScriptableNativeAchievement& operator=(const AScriptableNativeAchievement&) = delete;

    // Kinds that need more services resolve them too, after this.
    virtual void Inject(Engine::DiContainer& container);
    virtual void Initialize() = 0;
    // Ends what Initialize subscribed.
    virtual void Shutdown() { _subscription.Reset(); }

    const std::string& name() const { return _name; }
    const std::string& AchievementId() const { return _googleId; }
    const std::string& gameCenterId() const { return _gameCenterId; }

    std::optional<Platform::GameServices::PlatformAchievement> CachedPlatformAchievement;
    std::optional<Platform::GameServices::PlatformAchievementDescription> CachedPlatformAchievementDescription;

    void ReportProgress(float progress);
    // clamp(count / target, 0, 1) x 100 in single precision, as reported.
    static float RatioProgress(float count, float target);

protected:
    bool IsCompletedOnPlatform() const { return CachedPlatformAchievement && CachedPlatformAchievement->Completed; }
    Engine::SignalBus& signalBus() const { return *_signalBus; }

    // One subscription per achievement; Shutdown ends it.
    Engine::ScopedSubscription _subscription;

private:
    std::string _name;
    std::string _googleId;
    std::string _gameCenterId;
    MobileAchievements* _mobileAchievements = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace Services::GameServices
