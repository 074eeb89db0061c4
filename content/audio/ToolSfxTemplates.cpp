/*
 * Gives a tool its looping sound. AddToolSfx maps the controller to a sound category and, where
 * there is one, adds an audio source and the component that uses it, both given the mixer's Tools
 * group. The mixer is looked up through the current world's assets, so the right world has to be
 * current when the tool is set up.
 */
#include "content/audio/ToolSfxTemplates.h"

#include "content/audio/SoundLibrary.h"
#include "detailing/tools/sfx/GenericToolSFX.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <memory>
#include <typeindex>

namespace Content::Audio {
namespace {

using Detailing::Tools::EToolController;
using Detailing::Tools::ToolsSFXCategory;

// The game's Tools group, or none where the game's sounds are not registered (a test's world).
std::shared_ptr<Engine::AudioMixerGroup> ToolsGroup()
{
    Engine::World* world = Engine::World::Current();
    if (!world)
        return nullptr;
    Engine::Assets& assets = Engine::Assets::Of(*world);
    // The catalogue is asked first, so that a world without the game's mixer gets null here
    // instead of a load of an unregistered address.
    if (!assets.catalogue().FindAsset(GameAudioMixerAddress, std::type_index(typeid(Engine::AudioMixer))))
        return nullptr;
    // Waits until the mixer is loaded, because the caller needs the group at once.
    const auto mixer = assets.LoadAsync<Engine::AudioMixer>(GameAudioMixerAddress).WaitForCompletion();
    return mixer ? mixer->FindGroup("Tools") : nullptr;
}

} // namespace

std::optional<ToolsSFXCategory> ToolLoopCategory(EToolController controller)
{
    // There is no default label, so compilers that check switches over enums can point out a
    // controller added later without a case.
    switch (controller) {
    case EToolController::ExteriorFoamEmitter:
    case EToolController::MatFoamEmitter: return ToolsSFXCategory::FoamGun;
    case EToolController::ExteriorPressureWasher:
    case EToolController::MatPressureWasher: return ToolsSFXCategory::PressureWasher;
    case EToolController::ExteriorWaterCloth:
    case EToolController::MirrorCloth:
    case EToolController::InteriorGenericElementCloth:
    case EToolController::InteriorElementsCleaner:
    case EToolController::WindowCloth:
    case EToolController::PrepareCarCloth: return ToolsSFXCategory::ClothWipe;
    case EToolController::LightPolisher:
    case EToolController::ExteriorScratchesPad:
    case EToolController::HardDirtPolisher: return ToolsSFXCategory::PolishingMachine;
    case EToolController::LightSpray:
    case EToolController::MirrorSpray:
    case EToolController::InteriorGenericElementFoam:
    case EToolController::ExteriorScratchesPaint:
    case EToolController::CarSeatFoamEmitter:
    case EToolController::SeatSprayPaint:
    case EToolController::WheelRimSpray:
    case EToolController::WindowSpray: return ToolsSFXCategory::SprayConstant;
    case EToolController::MatPad:
    case EToolController::CarSeatPad:
    case EToolController::Sandpaper: return ToolsSFXCategory::Scrubber;
    case EToolController::InteriorGenericElementBrush:
    case EToolController::WheelRimBrush:
    case EToolController::WheelRimFenderBrush:
    case EToolController::WheelRimHolesBrush: return ToolsSFXCategory::Brush;
    case EToolController::CarSeatWaterVacuum:
    case EToolController::InteriorParticlesVacuum: return ToolsSFXCategory::VacuumConstant;
    case EToolController::ExteriorScratchesLamp:
    case EToolController::TrashCanController:
    case EToolController::WindowHammer: return std::nullopt;
    }
    return std::nullopt;
}

Detailing::Tools::GenericToolSFX* AddToolSfx(Engine::GameObject& tool, EToolController controller)
{
    const auto category = ToolLoopCategory(controller);
    // Checked before anything is added, so a tool without a loop, such as the window hammer, is
    // left without an audio source.
    if (!category)
        return nullptr;
    // The group may be null; it is handed on as it is to both the source and the one-shots.
    const auto group = ToolsGroup();
    // The source is added first because the sfx component is given a pointer to it.
    auto* source = tool.AddComponent<Engine::AudioSource>();
    source->SetLoop(true);
    source->SetPlayOnAwake(true);
    source->SetOutputAudioMixerGroup(group);
    auto* sfx = tool.AddComponent<Detailing::Tools::GenericToolSFX>();
    sfx->AudioSource = source;
    sfx->SfxCategory = *category;
    // Held tools sound while the finger is on the glass, a new take each press.
    sfx->PlayOnlyOnMouseDown = true;
    sfx->RandomizeClipOnMouseDown = true;
    sfx->OneShotAudioMixerGroup = group;
    return sfx;
}

} // namespace Content::Audio
