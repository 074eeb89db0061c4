#pragma once
// Signs the player in to the platform's game services when the game starts, loads the
// player's achievements and their descriptions, ties each to the game's achievement asset of
// the same id and starts every asset. A failed or refused sign-in is only logged: the assets
// still start (nothing is seen as completed) and nothing waits on it.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "platform/gameservices/IGameServicesPlatform.h"

namespace Services::GameServices {

class NativeAchievementsCollection;

class QZVNativePlatformInitializer : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void Construct(Platform::GameServices::IGameServicesPlatform& platform, NativeAchievementsCollection& achievements);

    void Start() override;

private:
    void OnSignedIn(Platform::GameServices::ESignInStatus status);
    void OnAchievementsLoaded(const Platform::GameServices::IGameServicesPlatform::Achievements& loaded);
    void OnDescriptionsLoaded(const Platform::GameServices::IGameServicesPlatform::Descriptions& loaded);

    Platform::GameServices::IGameServicesPlatform* _platform = nullptr;
    NativeAchievementsCollection* _achievements = nullptr;
};

} // namespace Services::GameServices
