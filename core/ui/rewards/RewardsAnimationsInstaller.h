#pragma once
// Binds the four flying-icon reward effects by id ("gold", "premium", "exp", "likes"); each is
// made from its own template the first time it is asked for and shared afterwards.
#include "engine/di/IInstaller.h"
#include "engine/di/Template.h"

namespace UI {

class RewardsAnimationsInstaller : public Engine::IInstaller {
public:
    static constexpr const char* GoldId = "gold";
    static constexpr const char* PremiumId = "premium";
    static constexpr const char* ExpId = "exp";
    static constexpr const char* LikesId = "likes";

    struct Templates {
        Engine::Template Gold;
        Engine::Template Premium;
        Engine::Template Exp;
        Engine::Template Likes;
    };

    explicit RewardsAnimationsInstaller(Templates templates) : _templates(std::move(templates)) {}
    void InstallBindings(Engine::DiContainer& container) override;

private:
    Templates _templates;
};

} // namespace UI
