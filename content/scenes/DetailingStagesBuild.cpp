/*
 * Creates the detailing stages as child objects of the detailing state, one object per stage, and
 * gives some of them the extras they need. Plain stages go through AddStage; the two other helpers
 * build on it, one adding progress thresholds and the other a looping hold sound. Sounds, the
 * trash marker and the ghost material are made here and handed over by setters, so a stage's own
 * class holds no asset set-up. Everything is attached during the single BuildDetailingStages call.
 */
#include "content/scenes/DetailingStagesBuild.h"

#include "detailing/stages/CleanCarLightsState.h"
#include "detailing/stages/CleanCarMirrorsState.h"
#include "detailing/stages/CleanInteriorElementsState.h"
#include "detailing/stages/CleanMatsState.h"
#include "detailing/stages/CleanSeatsState.h"
#include "detailing/stages/CleanWheelsState.h"
#include "detailing/stages/CleanWindowsState.h"
#include "detailing/stages/CollectTrashState.h"
#include "detailing/stages/FoamDetailingState.h"
#include "detailing/stages/InteriorAssemblyState.h"
#include "detailing/stages/InteriorDisassemblyState.h"
#include "detailing/stages/InteriorVacuumState.h"
#include "detailing/stages/PrepareCarForSellState.h"
#include "detailing/stages/PressureWasherState.h"
#include "detailing/stages/RemoveHardDirtState.h"
#include "detailing/stages/RemoveScratchesSimpleState.h"
#include "detailing/stages/RemoveScratchesState.h"
#include "detailing/stages/ReplaceWindowState.h"
#include "detailing/stages/TuningState.h"
#include "detailing/stages/WipeWaterExteriorState.h"
#include "detailing/tools/sfx/GenericToolSFX.h"
#include "detailing/tools/sfx/ToolsSFXCategory.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/tween/Tweens.h"

namespace Content {

namespace {
// The returned pointer lets the caller go on configuring the stage; the object itself hangs under
// the given parent.
template <typename TStage>
TStage* AddStage(const char* name, Engine::Transform* parent)
{
    return Engine::GameObject::Create(name, parent)->AddComponent<TStage>();
}

// The camera-tour stages never complete by themselves: the continue button comes up at nine
// tenths and the stage ends by itself once the car is all but done.
template <typename TStage>
void AddCameraTourStage(const char* name, Engine::Transform* parent)
{
    TStage* stage = AddStage<TStage>(name, parent);
    // Keep this threshold below the auto-skip one, or the stage would end before the button had
    // been offered. At 0.95 progress, for example, the button is up and the player can still go on
    // cleaning; at 0.98 the stage ends.
    stage->SetContinueButtonBehaviourSettings({true, 0.9f});
    stage->SetAutoSkipBehaviourSettings({true, 0.98f});
}
// The stages that take interior elements out or put them back loop a ratchet while the finger
// holds on one.
template <typename TStage>
TStage* AddHoldStage(const char* name, Engine::Transform* parent)
{
    TStage* stage = AddStage<TStage>(name, parent);
    // The template keyword is required because the type of stage depends on TStage; without it the
    // compiler would read the angle bracket as a comparison.
    auto* source = stage->gameObject()->template AddComponent<Engine::AudioSource>();
    source->SetLoop(true);
    // A looping source that played on awake would ratchet from the start with no finger down, so
    // playing is left to the stage.
    source->SetPlayOnAwake(false);
    stage->SetHoldSound(source, Detailing::Tools::ToolsSFXCategory::InteriorAssembly);
    return stage;
}

// A yellow marker bobbing over a piece of trash.
Engine::Template TrashPointerTemplate()
{
    // The template holds a recipe rather than a finished object: each run of the function builds a
    // new marker with its own mesh object and material under the parent it is given.
    return Engine::Template(
        [](Engine::Transform* parent) {
            // The root is created inactive and left without graphics. The bobbing runs on the
            // child, so whoever places the root over a piece of trash does not fight the tween for
            // its position.
            auto* pointer = Engine::GameObject::Create("TrashPointer", parent, false);
            auto* graphics = Engine::GameObject::Create("Graphics", pointer->transform());
            // The larger vertical scale stretches the sphere into an upright egg shape.
            graphics->transform()->SetLocalScale(Engine::Vector3(0.035f, 0.05f, 0.035f));
            graphics->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMeshes::Sphere(0.5f, 12, 8));
            auto material = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Lit);
            material->SetName("TrashPointer");
            material->SetMainColor(Engine::Color(1.0f, 0.82f, 0.2f, 1.0f));
            graphics->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
            // Half a second up by 0.04 and, through the yoyo loop, half a second back: one full
            // bob per second. The loop count of -1 repeats it without end.
            Engine::Tweens::LocalMove(graphics->transform(), Engine::Vector3(0.0f, 0.04f, 0.0f), 0.5f)
                .SetEase(Engine::Ease::InOutQuad)
                .SetLoops(-1, Engine::LoopType::Yoyo);
            return pointer;
        },
        true, "TrashPointer");
}

// The ghosts of the parts to put back: a pale blue see-through copy.
std::shared_ptr<Engine::Material> GhostMaterial()
{
    // One material serves all the ghosts of a build, since it is made once and shared with the
    // assembly stage.
    auto material = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Lit);
    material->SetName("InteriorGhost");
    material->SetMainColor(Engine::Color(0.55f, 0.8f, 1.0f, 0.45f));
    // The 0.45 alpha set above needs the transparent mode to show as see-through.
    material->SetTransparent(true);
    return material;
}
} // namespace

// Expects the detailing state's object to exist already, as the stages become its children.
// Calling it twice on the same parent would add a second set of stages.
void BuildDetailingStages(Engine::Transform* detailingState)
{
    using namespace Detailing::DetailingStates;
    AddCameraTourStage<FoamDetailingState>("FoamDetailingState", detailingState);
    AddCameraTourStage<PressureWasherState>("PressureWasherState", detailingState);
    AddStage<RemoveHardDirtState>("RemoveHardDirtState", detailingState);
    AddCameraTourStage<WipeWaterExteriorState>("WipeWaterExteriorState", detailingState);
    AddStage<RemoveScratchesState>("RemoveScratchesState", detailingState);
    // Not in the stage map: played only when a run asks for it in place of the repaint.
    AddStage<RemoveScratchesSimpleState>("RemoveScratchesSimpleState", detailingState);
    AddStage<CleanWheelsState>("CleanWheelsState", detailingState);
    // The new pane clicks into its frame.
    auto* replaceWindow = AddStage<ReplaceWindowState>("ReplaceWindowState", detailingState);
    auto* paneSound = replaceWindow->gameObject()->AddComponent<Detailing::Tools::GenericToolSFX>();
    // The pane uses the same sound category as the hold stages, so a change to that category's
    // clips is heard in all three places.
    paneSound->SfxCategory = Detailing::Tools::ToolsSFXCategory::InteriorAssembly;
    replaceWindow->SetWindowReplacementSfx(paneSound);
    AddStage<CleanWindowsState>("CleanWindowsState", detailingState);
    AddStage<CleanCarLightsState>("CleanCarLightsState", detailingState);
    AddStage<CleanCarMirrorsState>("CleanCarMirrorsState", detailingState);
    AddStage<CollectTrashState>("CollectTrashState", detailingState)->SetTrashPointerTemplate(TrashPointerTemplate());
    // Taking out needs the hold sound alone; putting back also gets the ghost material below, to
    // show where a part belongs.
    AddHoldStage<InteriorDisassemblyState>("InteriorDisassemblyState", detailingState);
    AddStage<InteriorVacuumState>("InteriorVacuumState", detailingState);
    AddStage<CleanMatsState>("CleanMatsState", detailingState);
    AddStage<CleanSeatsState>("CleanSeatsState", detailingState);
    AddStage<CleanInteriorElementsState>("CleanInteriorElementsState", detailingState);
    AddHoldStage<InteriorAssemblyState>("InteriorAssemblyState", detailingState)->SetObjectPreviewMaterial(GhostMaterial());
    AddStage<TuningState>("TuningState", detailingState);
    AddStage<PrepareCarForSellState>("PrepareCarForSellState", detailingState);
}

} // namespace Content
