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
#include "detailing/stages/RemoveScratchesState.h"
#include "detailing/stages/ReplaceWindowState.h"
#include "detailing/stages/TuningState.h"
#include "detailing/stages/WipeWaterExteriorState.h"
#include "engine/core/GameObject.h"

namespace Content {

namespace {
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
    stage->SetContinueButtonBehaviourSettings({true, 0.9f});
    stage->SetAutoSkipBehaviourSettings({true, 0.98f});
}
} // namespace

void BuildDetailingStages(Engine::Transform* detailingState)
{
    using namespace Detailing::DetailingStates;
    AddCameraTourStage<FoamDetailingState>("FoamDetailingState", detailingState);
    AddCameraTourStage<PressureWasherState>("PressureWasherState", detailingState);
    AddStage<RemoveHardDirtState>("RemoveHardDirtState", detailingState);
    AddCameraTourStage<WipeWaterExteriorState>("WipeWaterExteriorState", detailingState);
    AddStage<RemoveScratchesState>("RemoveScratchesState", detailingState);
    AddStage<CleanWheelsState>("CleanWheelsState", detailingState);
    AddStage<ReplaceWindowState>("ReplaceWindowState", detailingState);
    AddStage<CleanWindowsState>("CleanWindowsState", detailingState);
    AddStage<CleanCarLightsState>("CleanCarLightsState", detailingState);
    AddStage<CleanCarMirrorsState>("CleanCarMirrorsState", detailingState);
    AddStage<CollectTrashState>("CollectTrashState", detailingState);
    AddStage<InteriorDisassemblyState>("InteriorDisassemblyState", detailingState);
    AddStage<InteriorVacuumState>("InteriorVacuumState", detailingState);
    AddStage<CleanMatsState>("CleanMatsState", detailingState);
    AddStage<CleanSeatsState>("CleanSeatsState", detailingState);
    AddStage<CleanInteriorElementsState>("CleanInteriorElementsState", detailingState);
    AddStage<InteriorAssemblyState>("InteriorAssemblyState", detailingState);
    AddStage<TuningState>("TuningState", detailingState);
    AddStage<PrepareCarForSellState>("PrepareCarForSellState", detailingState);
}

} // namespace Content
