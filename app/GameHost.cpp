/*
 * Assembles one whole run of the game and reports on it. Flags first set device facts, then come
 * the world and its systems, the composition, the boot scene and the frame loop, paced in a window
 * or in fixed steps. Afterwards the screenshot, the save as JSON and the summary lines are written
 * while the world and the composition are still alive. The order matters, since later parts read
 * what earlier ones set. A failing scripted player decides the return value ahead of a file that
 * could not be written.
 */
#include "app/GameHost.h"

#include "app/AutoPlayer.h"
#include "app/DevGameFlow.h"
#include "app/FrameLoop.h"
#include "app/FramePacer.h"
#include "app/GameRenderer.h"
#include "core/installers/GameComposition.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/states/AppStatesManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/io/Application.h"
#include "engine/io/Device.h"
#include "engine/io/Http.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/Json.h"
#include "platform/consent/LocalConsentPlatform.h"
#include "platform/gameservices/LocalGameServices.h"
#include "services/ads/AdsConfigFile.h"
#include "services/ads/DevAdRequest.h"
#include "services/consent/VQJ_Consent_Sample.h"
#include "services/gameservices/DevGameServicesWindow.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <cstdio>

namespace App {

namespace {

// Flags that set device facts; they run before anything reads them.
void ApplyDeviceOptions(const AppOptions& options)
{
    // An option that is not given leaves the system's own value in place, here and in the lines
    // below.
    if (!options.dataDir.empty()) Engine::Application::SetPersistentDataPath(options.dataDir);
    // Text that does not parse gives no value, and the reachability stays as it was.
    if (auto reachability = Engine::Device::ParseInternetReachability(options.internet))
        Engine::Device::SetInternetReachability(*reachability);
    if (!options.deepLink.empty()) Engine::Device::SetDeepLink(options.deepLink);
    if (options.memoryMB) Engine::Device::SetSystemMemoryMB(*options.memoryMB);
    if (!options.language.empty()) Engine::Device::SetSystemLanguage(options.language);
    // One seed feeds both the random numbers and the generated ids, so that a run can be repeated
    // with the same of each.
    if (options.seed) {
        Engine::Random::InitState(*options.seed);
        Engine::Guid::SeedIds(static_cast<std::uint64_t>(*options.seed));
    }
}

// Flags that configure the game; they run before it boots.
void ConfigureGame(const AppOptions& options, Core::Installers::GameComposition& game)
{
    // Each Parse gives nothing for text it does not know, and the game then keeps its own default.
    if (auto script = Platform::Consent::LocalConsentScript::Parse(options.consent)) game.SetConsentScript(*script);
    if (auto script = Platform::GameServices::LocalGameServicesScript::Parse(options.gameServices))
        game.SetGameServicesScript(*script);
    if (auto screen = Services::GameServices::DevGameServicesWindow::Parse(options.gameServicesWindow))
        game.SetGameServicesScreen(*screen);
    game.SetDevTools(options.devTools);
}

// Headless the game runs undrawn: only screen captures draw a frame.
Engine::RenderSystem& InstallRenderer(Engine::World& world, const AppOptions& options)
{
    // The world owns the render system; the reference returned here is good only as long as the
    // world lives.
    auto& render = world.AddSystem(std::make_unique<Engine::RenderSystem>(world, GameRenderer::Create(options.headless)));
    const Engine::IRenderer& renderer = render.renderer();
    render.SetDrawEveryFrame(renderer.windowed());
    // The quality settings aim for the display's rate.
    if (renderer.displayRefreshRate() > 0)
        Engine::Device::SetDisplayRefreshRate(renderer.displayRefreshRate());
    return render;
}

// The speakers in the window (the null device when there are none); headless the null device,
// which plays by game time and records what played.
void InstallAudio(Engine::World& world, bool windowed)
{
    std::unique_ptr<Engine::IAudioDevice> device;
    if (windowed)
        device = Engine::SdlAudioDevice::Open();
    // The device is still null here when headless or when no speakers could be opened.
    world.EmplaceSystem<Engine::AudioSystem>(world, std::move(device));
}

// What a run without speakers played, as one line.
void PrintAudioRecord(Engine::World& world)
{
    // The cast tells the two devices apart: a run with real speakers has no record, so nothing is
    // printed for it.
    auto* device = dynamic_cast<Engine::NullAudioDevice*>(&Engine::AudioSystem::Of(world).device());
    if (!device)
        return;
    std::string clips;
    for (const auto& play : device->plays())
        clips += (clips.empty() ? "" : ", ") + play.clip;
    std::printf("detailer: audio (null device): %zu played (%s), %.2f s rendered, peak %.2f\n", device->plays().size(),
                clips.c_str(), device->secondsRendered(), static_cast<double>(device->peak()));
}

bool WriteScreenshot(Engine::RenderSystem& render, const std::string& path)
{
    // The null renderer has no picture to give, so it is reported by its cause before a capture is
    // tried.
    if (render.renderer().backendName() == "null") {
        Engine::Log::Error("No screenshot: no OpenGL ES context could be made for " + path);
        return false;
    }
    if (!Engine::ImageCodec::WritePng(path, render.CaptureLastFrame()->ToImage())) {
        Engine::Log::Error("The screenshot could not be written: " + path);
        return false;
    }
    Engine::Log::Info("Wrote " + path);
    return true;
}

// The save as the game holds it at the end of the run, readable (the file itself is scrambled).
bool WriteSaveJson(Core::Installers::GameComposition& game, const std::string& path)
{
    // The run may end before the main container or its save manager exists. The nulls are passed
    // down to the single test below, so every such case gives the same error.
    Engine::DiContainer* container = game.mainContainer();
    auto* persistent = container ? container->TryResolve<Persistent::IPersistentManager>() : nullptr;
    auto state = persistent ? persistent->GetInstance<Persistent::GameState>() : nullptr;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The null test comes first, so the state is dereferenced only when there is one. The stream's
    // own state then covers a file that did not open as well as a failed write.
    if (!state || !(out << Engine::Json::ToString(*state, true) << '\n')) {
        Engine::Log::Error("The save could not be written as JSON to " + path);
        return false;
    }
    Engine::Log::Info("Wrote the save to " + path);
    return true;
}

std::string CurrentStateName(Core::Installers::GameComposition& game)
{
    Engine::DiContainer* container = game.mainContainer();
    auto* states = container ? container->TryResolve<Core::States::AppStatesManager>() : nullptr;
    // A null goes in when the run ended without a main container or a states manager, so
    // GetStateName has to accept one.
    return Core::States::AppStatesManager::GetStateName(states ? states->CurrentState() : nullptr);
}

} // namespace

int GameHost::Run()
{
    ApplyDeviceOptions(_options);
    // This comes after the device options, which may move the data folder, and before any part of
    // the game is built. If the file cannot be stored, the run ends here with 1.
    if (!_options.adsConfig.empty() && !Services::AdsConfigFile::StoreAsBackup(_options.adsConfig)) return 1;
    // The same moment serves as the scripted player's start and as the start of the total time
    // printed at the end.
    const auto started = std::chrono::steady_clock::now();
    Engine::World world;
    // Downloads (the service SDK's configuration and content) complete in the frame's input step.
    world.EmplaceSystem<Engine::Http>();
    // Window events when a window is open; a no-op headless.
    Engine::InputSystem::Of(world).AddSource(std::make_unique<Engine::SdlInputSource>());
    Engine::RenderSystem& render = InstallRenderer(world, _options);
    InstallAudio(world, render.renderer().windowed());
    // Declared after the world it is built on, so that it is destroyed before it.
    Core::Installers::GameComposition game(world);
    ConfigureGame(_options, game);
    // DevGameFlow resolves the signal bus from the project container, so that has to be started
    // first, and its handlers have to be subscribed before the boot scene gets the start-up going.
    game.StartProjectContext();
    // The values are matched to the fields of DevGameFlowOptions by position, so a field added in
    // the middle there has to be added at the same place here.
    DevGameFlow::Install(game, {_options.garage, _options.garageLevel, _options.acceptJob, _options.skipStages, _options.openScreen, _options.veteran,
                               _options.simpleScratches});
    // The pointer does not own the player, which lives on an object in the world. It is null
    // without --autoplay and is read again once the loop has ended.
    AutoPlayer* autoPlayer = _options.autoplay ? &AutoPlayer::Install(world, game, {*_options.autoplay, _options.shots, _options.autoplayMouse, started}) : nullptr;
    game.LoadBootScene();
    if (auto adType = Services::DevAdRequest::ParseAdType(_options.showAd)) Services::DevAdRequest::Create(game.projectContainer(), *adType);
    if (_options.consentWindow == "sample") Services::Consent::VQJ_Consent_Sample::OpenAfterBoot(game.projectContainer());

    // The loop follows what the renderer turned out to be, not the headless flag.
    const int ran = render.renderer().windowed() ? RunWindowed(world, render) : RunHeadless(world);
    // An output that was not asked for counts as success. Each result is kept in its own flag, so
    // a failed screenshot does not stop the save from being written.
    const bool screenshotOk = _options.screenshot.empty() || WriteScreenshot(render, _options.screenshot);
    const bool saveJsonOk = _options.saveJson.empty() || WriteSaveJson(game, _options.saveJson);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("detailer: ran %d frames (%.2f s game time) in %.3f s, state %s\n", ran, world.time().time, seconds,
                CurrentStateName(game).c_str());
    PrintAudioRecord(world);
    if (autoPlayer) {
        // This line is for a run that stopped short, say a window closed after 2 of 5 jobs. There
        // is no failure to name then, but ExitCode still gives 3.
        if (!autoPlayer->Finished() && !autoPlayer->Failure()) std::printf("%s\n", autoPlayer->Summary().c_str());
        if (autoPlayer->ExitCode() != 0) return autoPlayer->ExitCode();
    }
    return screenshotOk && saveJsonOk ? 0 : 1;
}

int GameHost::RunWindowed(Engine::World& world, Engine::RenderSystem& render) const
{
    // Until the window closes or the game quits, unless --frames bounds the run.
    FramePacer pacer;
    return FrameLoop::RunPaced(world, render, _options.frames, pacer);
}

int GameHost::RunHeadless(Engine::World& world) const
{
    // The scripted player runs until its jobs are done.
    const int unbounded = _options.autoplay ? -1 : DefaultHeadlessFrames;
    // A --frames of 0 or more always wins, and 0 runs no frame at all. Otherwise a scripted run
    // passes -1, which KeepRunning takes as no bound, so only a quit request ends it.
    return FrameLoop::RunFixedStep(world, _options.frames >= 0 ? _options.frames : unbounded);
}

} // namespace App
