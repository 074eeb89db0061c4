#pragma once
// What a loaded garage scene offers the game: its car slots (slot 0 is where the job's car
// stands), the hub's view, the interior stages' cleaning places and the photo corner.
#include "career/garages/GarageCarSlot.h"
#include "core/cameras/VirtualCameraCleaningCarMats.h"
#include "core/cameras/VirtualCameraStatic.h"
#include "ui/gameplay/PhotoModeSceneComponents.h"

#include <vector>

namespace Career {

struct GarageSceneData {
    std::vector<Engine::Ref<GarageCarSlot>> CarSlots;
    Engine::Ref<Cameras::VirtualCameraStatic> GarageView;
    Engine::Ref<Engine::Transform> CarSeatsCleaningPosition;
    Engine::Ref<Cameras::VirtualCameraCleaningCarMats> CleaningCarMatsCamera;
    Engine::Ref<Engine::Transform> CarMatsCleaningPosition;
    UI::PhotoModeSceneComponents PhotoMode;

    // Slot 0, or null when the scene has none.
    GarageCarSlot* FirstSlot() const { return CarSlots.empty() ? nullptr : CarSlots.front().get(); }
};

} // namespace Career
