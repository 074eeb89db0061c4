#pragma once
// The interior vacuum's suction sound: a one-shot of its category where the nozzle is.
#include "detailing/tools/sfx/ToolsSFXCategory.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/di/Injectable.h"

#include <memory>

namespace Engine {
class AudioMixerGroup;
} // namespace Engine

namespace Detailing::Tools {

class ToolsSFXCollection;

class InteriorVacuumCleanerSFX : public Engine::Component, public Engine::IInjectable {
public:
    // -- authored (the collection filled in by injection when the template could not name it)
    Engine::Ref<Detailing::Tools::ToolsSFXCollection> ToolsSFXCollection;
    ToolsSFXCategory SfxCategory = ToolsSFXCategory::VacuumParticleSuction;
    std::shared_ptr<Engine::AudioMixerGroup> MixerGroup;
    float Volume = 1.0f;

    void Inject(Engine::DiContainer& container) override;

    void PlaySFX(Engine::Vector3 toolTransformPosition);
};

} // namespace Detailing::Tools
