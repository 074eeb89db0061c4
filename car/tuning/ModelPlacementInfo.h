#pragma once
// One mounting position of a tuning slot: the mount point, which model of a part goes there,
// and the model mounted now (released through the asset system when it goes).
#include "car/tuning/ECarPartAssetType.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {
class Assets;
}

namespace Cars::Tuning {

class CarPartModel;

struct ModelPlacementInfo {
    Engine::Ref<Engine::Transform> ParentTo;
    ECarPartAssetType MountAssetType = ECarPartAssetType::Single;
    Engine::Ref<Engine::Transform> Current;

    // Releases the current model, then mounts this one at its placement (mirrored when it was
    // spawned so).
    void SetCurrent(Engine::Assets& assets, CarPartModel& current);
    void DestroyCurrent(Engine::Assets& assets);
};

} // namespace Cars::Tuning
