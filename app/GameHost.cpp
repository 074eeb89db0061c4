#include "app/GameHost.h"

#include "core/installers/GameComposition.h"
#include "core/states/AppStatesManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/io/Application.h"
#include "engine/io/Device.h"
#include "engine/io/Http.h"
#include "platform/consent/LocalConsentPlatform.h"

#include <chrono>
#include <cstdio>

namespace App {

namespace {

void ApplyDeviceOptions(const AppOptions& options)
{
    if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);
    if (auto reachability = Engine::Device::ParseInternetReachability(options.internet))
        Engine::Device::SetInternetReachability(*reachability);
    if (!options.deepLink.empty()) Engine::Device::SetDeepLink(options.deepLink);
    if (options.memoryMB) Engine::Device::SetSystemMemoryMB(*options.memoryMB);
    if (!options.language.empty()) Engine::Device::SetSystemLanguage(options.language);
    if (options.seed)
        Engine::Random::InitState(*options.seed);
}

std::string CurrentStateName(Core::Installers::GameComposition& game)
{
    Engine::DiContainer* container = game.mainContainer();
    auto* states = container ? container->TryResolve<Core::States::AppStatesManager>() : nullptr;
    return Core::States::AppStatesManager::GetStateName(states ? states->CurrentState() : nullptr);
}

} // namespace

int GameHost::Run()
{
    ApplyDeviceOptions(_options);
    const auto started = std::chrono::steady_clock::now();
    Engine::World world;
    // Downloads (the service SDK's configuration and content) complete in the frame's input step.
    world.EmplaceSystem<Engine::Http>();
    // Window events when a window is open; a no-op headless.
    Engine::InputSystem::Of(world).AddSource(std::make_unique<Engine::SdlInputSource>());
    Core::Installers::GameComposition game(world);
    if (auto script = Platform::Consent::LocalConsentScript::Parse(_options.consent)) game.SetConsentScript(*script);
    game.Boot();

    // Without a window the run is bounded: the default is two seconds of game time.
    const int frames = _options.frames >= 0 ? _options.frames : 120;
    int ran = 0;
    while (ran < frames && !world.quitRequested() && !Engine::Application::isQuitRequested()) {
        world.Step();
        ++ran;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("detailer: ran %d frames (%.2f s game time) in %.3f s, state %s\n", ran, world.time().time, seconds,
                CurrentStateName(game).c_str());
    return 0;
}

} // namespace App
