#pragma once
// A developer's look at the platform's own screens (`--game-services-window achievements|
// leaderboards`): once sign-in has answered (or after two seconds) it opens that screen of the
// local game services, so they can be seen without the hub's buttons.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/routines/Routine.h"

#include <optional>
#include <string>

namespace Platform::GameServices {
class IGameServicesPlatform;
} // namespace Platform::GameServices

namespace Services::GameServices {

enum class EGameServicesScreen { Achievements, Leaderboards };

class DevGameServicesWindow : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr float MaxWait = 2.0f; // seconds

    // "achievements" or "leaderboards"; nothing otherwise.
    static std::optional<EGameServicesScreen> Parse(const std::string& text);

    void SetScreen(EGameServicesScreen screen) { _screen = screen; }
    void Inject(Engine::DiContainer& container) override;
    void Start() override;
    bool opened() const { return _opened; }

private:
    Engine::Routine Co_OpenAfterSignIn();

    EGameServicesScreen _screen = EGameServicesScreen::Achievements;
    Platform::GameServices::IGameServicesPlatform* _platform = nullptr;
    bool _opened = false;
};

} // namespace Services::GameServices
