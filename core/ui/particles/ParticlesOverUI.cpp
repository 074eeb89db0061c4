/*
 * Awake creates a render texture, makes it the camera's target and the image's source, and leaves
 * camera and canvas off. Play switches both on and starts the systems; Stop ends emission and
 * starts a routine that waits for the remaining particles before switching both off. Timed stops
 * and shut-downs are routines of this component, and a new Play or Stop cancels those still
 * pending.
 */
#include "core/ui/particles/ParticlesOverUI.h"

#include "engine/core/Mathf.h"
#include "engine/io/Device.h"

#include <algorithm>
#include <cmath>

namespace UI {
namespace {

// The system or one of its child systems still shows particles.
bool AliveWithChildren(const Engine::ParticleSystem& system)
{
    for (const auto* part : system.GetComponentsInChildren<Engine::ParticleSystem>(false))
        if (part->isPlaying())
            return true;
    return false;
}

} // namespace

void ParticlesOverUI::SetRenderTextureScale(float scale)
{
    _renderTextureScale = Engine::Mathf::Clamp(scale, 0.1f, 1.0f);
}

void ParticlesOverUI::Awake()
{
    // The texture keeps the screen size of this moment.
    const int width = std::max(1, static_cast<int>(std::floor(_renderTextureScale * Engine::Device::screenWidth())));
    // Scale 0.5 of a 1080-pixel height gives 540; the minimum of 1 covers a product that rounds
    // down to 0.
    const int height = std::max(1, static_cast<int>(std::floor(_renderTextureScale * Engine::Device::screenHeight())));
    _renderTexture = std::make_shared<Engine::RenderTexture>(width, height, 16);
    if (_camera) {
        _camera->SetTargetTexture(_renderTexture);
        _camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        // Zero alpha lets the UI beneath show through wherever no particle is drawn.
        _camera->SetBackgroundColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        _camera->SetEnabled(false);
    }
    if (_rawImage)
        _rawImage->SetTexture(_renderTexture);
    if (_canvas)
        _canvas->SetActive(false);
}

void ParticlesOverUI::OnDestroy()
{
    if (_camera)
        _camera->SetTargetTexture(nullptr);
    if (_rawImage)
        _rawImage->SetTexture(nullptr);
    _renderTexture.reset();
}

void ParticlesOverUI::Play()
{
    StopAllRoutines(); // a pending stop or shut-down
    if (_camera)
        _camera->SetEnabled(true);
    if (_canvas)
        _canvas->SetActive(true);
    for (const auto& system : _particleSystems)
        if (system)
            system->Play(true);
}

void ParticlesOverUI::Play(float duration)
{
    // Has to come first: it cancels all routines and would take the timer below with it.
    Play();
    StartRoutine(Co_StopAfter(duration));
}

Engine::Routine ParticlesOverUI::Co_StopAfter(float duration)
{
    co_await Engine::WaitForSeconds(duration);
    // Stop cancels all routines, this one included, so nothing that matters may follow it here.
    Stop();
}

void ParticlesOverUI::Stop()
{
    StopAllRoutines();
    // Started after the cancel above, which would otherwise end it too.
    StartRoutine(Co_ShutDown());
    for (const auto& system : _particleSystems)
        if (system)
            system->Stop(true, Engine::ParticleStopBehavior::StopEmitting);
}

Engine::Routine ParticlesOverUI::Co_ShutDown()
{
    // Walks a copy, because SetParticleSystems could replace the list while the routine is
    // suspended. Waiting for the systems in turn takes no longer than the longest-lived one, since
    // the others die in the meantime.
    for (const auto& system : std::vector<Engine::Ref<Engine::ParticleSystem>>(_particleSystems)) {
        Engine::Ref<Engine::ParticleSystem> current = system;
        Engine::WaitWhile alive([current] { return current && AliveWithChildren(*current); });
        co_await alive;
    }
    if (_camera)
        _camera->SetEnabled(false);
    if (_canvas)
        _canvas->SetActive(false);
}

bool ParticlesOverUI::IsPlaying() const
{
    return std::any_of(_particleSystems.begin(), _particleSystems.end(),
                       [](const auto& system) { return system && system->isPlaying(); });
}

} // namespace UI
