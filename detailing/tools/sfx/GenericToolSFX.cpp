/*
 * Drives a tool's audio source from the pointer. Start picks a clip, and Update measures the
 * pointer's speed from the position kept in mousPos and sets the volume through VolumeForSpeed.
 * The source is not stopped when the finger lifts; its volume just drops to zero if
 * PlayOnlyOnMouseDown is set. One-shots draw from the same category but play apart from that
 * source, at their own volume.
 */
#include "detailing/tools/sfx/GenericToolSFX.h"

#include "core/ravkit/utils/ListExtensions.h"
#include "detailing/tools/sfx/ToolsSFXCollection.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Input.h"

namespace Detailing::Tools {
namespace {

// The primary pointer: the first finger, which the mouse's left button also is.
struct PrimaryPointer {
    Engine::Vector3 position;
    bool held = false;
    bool pressedNow = false;
};

PrimaryPointer ReadPrimaryPointer()
{
    PrimaryPointer pointer;
    if (Engine::Input::touchCount() > 0) {
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        pointer.position = Engine::Vector3(touch.position.x, touch.position.y, 0.0f);
        pointer.held = touch.phase != Engine::TouchPhase::Ended && touch.phase != Engine::TouchPhase::Canceled;
        pointer.pressedNow = touch.phase == Engine::TouchPhase::Began;
        return pointer;
    }
    // With no touch reported only the position is filled in; held and pressedNow stay false.
    const Engine::Vector2 mouse = Engine::Input::mousePosition();
    pointer.position = Engine::Vector3(mouse.x, mouse.y, 0.0f);
    return pointer;
}

} // namespace

void GenericToolSFX::Inject(Engine::DiContainer& container)
{
    if (!ToolsSFXCollection)
        ToolsSFXCollection = container.TryResolve<Detailing::Tools::ToolsSFXCollection>();
}

float GenericToolSFX::VolumeForSpeed(float pixelsPerSecond, float mousePosMod)
{
    // With the default factor 0.0003, 1000 pixels per second give 1 - 0.3 = 0.7; from 2000 upwards
    // the clamp holds the volume at 0.4.
    return 1.0f - Engine::Mathf::Clamp(pixelsPerSecond * mousePosMod, 0.0f, 0.6f);
}

std::shared_ptr<Engine::AudioClip> GenericToolSFX::RandomClip()
{
    if (!ToolsSFXCollection) {
        // The flag keeps repeated presses and one-shots from logging the same error again.
        if (!_reportedNoCollection)
            Engine::Log::Error("GenericToolSFX has no ToolsSFXCollection: it plays nothing", name());
        _reportedNoCollection = true;
        return nullptr;
    }
    return Ravkit::Modules::Utils::ListExtensions::RandomElement(ToolsSFXCollection->GetAudioClips(SfxCategory));
}

// Leaves the source stopped with a new clip set, so the caller decides whether to play. The caller
// must also have checked AudioSource.
void GenericToolSFX::PlayNewClip()
{
    AudioSource->Stop();
    AudioSource->SetClip(RandomClip());
}

void GenericToolSFX::Start()
{
    // Taking the position now keeps the first Update from measuring a jump from the origin as a
    // fast stroke.
    mousPos = ReadPrimaryPointer().position;
    if (!AudioSource)
        return;
    PlayNewClip();
    if (AudioSource->playOnAwake())
        AudioSource->Play();
}

void GenericToolSFX::Update()
{
    if (!AudioSource)
        return;
    const PrimaryPointer pointer = ReadPrimaryPointer();
    const float deltaTime = Engine::Time::deltaTime();
    const Engine::Vector3 previous = mousPos;
    // Stored on each update, held or not, so the next speed covers one frame's movement only.
    mousPos = pointer.position;
    if (RandomizeClipOnMouseDown && pointer.pressedNow) {
        PlayNewClip();
        AudioSource->Play();
    }
    float volume = 0.0f;
    if (pointer.held || !PlayOnlyOnMouseDown) {
        // A paused game (no time passed) counts as a resting finger.
        const float speed = deltaTime > 0.0f ? (pointer.position - previous).magnitude() / deltaTime : 0.0f;
        volume = VolumeForSpeed(speed, mousePosMod);
    }
    AudioSource->SetVolume(volume);
}

void GenericToolSFX::PlayRandomClipOneShot()
{
    PlayRandomClipOneShot(transform()->position());
}

void GenericToolSFX::PlayRandomClipOneShot(Engine::Vector3 position)
{
    Engine::AudioSource::PlayClipAtPoint(RandomClip(), position, OneShotVolume, OneShotAudioMixerGroup,
                                         gameObject()->name() + " - One shot audio");
}

} // namespace Detailing::Tools
