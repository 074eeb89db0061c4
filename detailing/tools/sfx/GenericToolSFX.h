#pragma once
// A tool's sound: a looping clip of its category whose volume follows the finger (full while
// the finger rests, down to 40 % on fast strokes; silent while it is up when PlayOnlyOnMouseDown
// is set), and one-shots of the same category at a point. It reads the engine's primary
// pointer itself, so blocking the game's input does not silence it.
#include "detailing/tools/sfx/ToolsSFXCategory.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/Injectable.h"

#include <memory>

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
} // namespace Engine

namespace Detailing::Tools {

class ToolsSFXCollection;

class GenericToolSFX : public Engine::Component, public Engine::IInjectable {
public:
    // -- authored (on the tool's template; the collection is the scene's, filled in by
    // injection when the template could not name it)
    Engine::Ref<Engine::AudioSource> AudioSource;
    Engine::Vector3 mousPos;
    float mousePosMod = 0.0003f;
    bool PlayOnlyOnMouseDown = false;
    bool RandomizeClipOnMouseDown = false;
    ToolsSFXCategory SfxCategory = ToolsSFXCategory::VacuumConstant;
    std::shared_ptr<Engine::AudioMixerGroup> OneShotAudioMixerGroup;
    float OneShotVolume = 1.0f;
    Engine::Ref<Detailing::Tools::ToolsSFXCollection> ToolsSFXCollection;

    void Inject(Engine::DiContainer& container) override;

    // -- one-shots of the category
    void PlayRandomClipOneShot();
    void PlayRandomClipOneShot(Engine::Vector3 position);

    // The loop's volume for a pointer moving at `pixelsPerSecond`.
    static float VolumeForSpeed(float pixelsPerSecond, float mousePosMod);

    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Engine::AudioClip> RandomClip();
    void PlayNewClip();

    bool _reportedNoCollection = false;
};

} // namespace Detailing::Tools
