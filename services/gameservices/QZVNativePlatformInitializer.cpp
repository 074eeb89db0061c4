/*
 * Runs the start-up exchange with the platform's game services as a chain of callbacks. Inject
 * hands both collaborators to Construct, and Start activates the platform and signs in. The
 * sign-in answer sends off two separate loads, achievements and descriptions. The achievements
 * answer fills the matching assets and then initializes them all, while the descriptions answer
 * only fills in text data, so nothing here depends on which of the two comes first.
 */
#include "services/gameservices/QZVNativePlatformInitializer.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "services/gameservices/AScriptableNativeAchievement.h"
#include "services/gameservices/NativeAchievementsCollection.h"

namespace Services::GameServices {

using Platform::GameServices::IGameServicesPlatform;

void QZVNativePlatformInitializer::Inject(Engine::DiContainer& container)
{
    Construct(*container.Resolve<IGameServicesPlatform>(), *container.Resolve<NativeAchievementsCollection>());
}

void QZVNativePlatformInitializer::Construct(IGameServicesPlatform& platform, NativeAchievementsCollection& achievements)
{
    _platform = &platform;
    _achievements = &achievements;
}

void QZVNativePlatformInitializer::Start()
{
    // Inject or Construct has to run before Start; without both pointers nothing is activated and
    // no asset gets initialized.
    if (!_platform || !_achievements) {
        Engine::Log::Error("[QZVNativePlatformInitializer] started without its game services");
        return;
    }
    _platform->Activate();
    Engine::Ref<QZVNativePlatformInitializer> self(this);
    // The callback keeps a Ref and tests it first, so an answer that finds the Ref empty is
    // dropped.
    _platform->SignIn([self](Platform::GameServices::ESignInStatus status) {
        if (self) self->OnSignedIn(status);
    });
}

void QZVNativePlatformInitializer::OnSignedIn(Platform::GameServices::ESignInStatus status)
{
    Engine::Log::Info(std::string("Platform game services sign-in: ") + Platform::GameServices::ToString(status));
    // Loaded whatever the answer: signed out, the platform answers with none.
    Engine::Ref<QZVNativePlatformInitializer> self(this);
    _platform->LoadAchievements([self](IGameServicesPlatform::Achievements loaded) {
        if (self) self->OnAchievementsLoaded(loaded);
    });
    _platform->LoadAchievementDescriptions([self](IGameServicesPlatform::Descriptions loaded) {
        if (self) self->OnDescriptionsLoaded(loaded);
    });
}

void QZVNativePlatformInitializer::OnAchievementsLoaded(const IGameServicesPlatform::Achievements& loaded)
{
    const auto& assets = _achievements->achievements();
    // An empty answer skips only the matching; the assets below are initialized all the same.
    if (loaded) {
        Engine::Log::Info(Engine::Format("Loaded {0} achievements", loaded->size()));
        for (const auto& achievement : *loaded) {
            for (const auto& asset : assets) {
                // Achievements with an id no asset carries are passed over. The break means that
                // if two assets share an id, just the first one in the collection receives the
                // data.
                if (asset->AchievementId() != achievement.Id) continue;
                asset->CachedPlatformAchievement = achievement;
                break;
            }
        }
    }
    // This must follow the matching loop, because several assets ask IsCompletedOnPlatform in
    // Initialize to decide whether to run their first check.
    for (const auto& asset : assets) asset->Initialize();
}

void QZVNativePlatformInitializer::OnDescriptionsLoaded(const IGameServicesPlatform::Descriptions& loaded)
{
    if (!loaded) {
        Engine::Log::Error("Failed loading achievements descriptions");
        return;
    }
    Engine::Log::Info(Engine::Format("Loaded {0} achievements descriptions.", loaded->size()));
    const auto& assets = _achievements->achievements();
    // Matched by id with the same first-asset rule as the achievements; no asset is initialized
    // from here.
    for (const auto& description : *loaded) {
        for (const auto& asset : assets) {
            if (asset->AchievementId() != description.Id) continue;
            asset->CachedPlatformAchievementDescription = description;
            break;
        }
    }
}

} // namespace Services::GameServices
