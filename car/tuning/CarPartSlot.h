#pragma once
// One tuning category of a car: its stock parts, the mounting positions of part models and the
// part mounted now. Mounting hides the stock parts and spawns one model per matching position.
#include "car/tuning/ECarPartCategory.h"
#include "car/tuning/ModelPlacementInfo.h"
#include "core/cameras/GenericCameraSettings.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Engine {
class Assets;
}

namespace Cars::Tuning {

struct CarPartAssetInfo;
struct CarPartDescription;
class CarPartModel;

class CarPartSlot {
public:
    ECarPartCategory Category = ECarPartCategory::BumpersFront;
    std::vector<Engine::Ref<Engine::Transform>> BasePart{Engine::Ref<Engine::Transform>()};
    std::vector<ModelPlacementInfo> Models{ModelPlacementInfo{}};
    Cameras::GenericCameraSettings CameraPlacementSettings; // where the tuning camera looks for this category

    const CarPartDescription* MountedCarPartDescription() const { return _mountedCarPartDescription; }

    // Mounts carPart (nothing changes when it is mounted already); null shows the stock parts.
    void Apply(Engine::Assets& assets, const CarPartDescription* carPart, const Engine::Color& paintColor);
    void RestoreBasePart(Engine::Assets& assets);
    void SetPaintColor(const Engine::Color& color);
    // Releases every position's model; no part is mounted afterwards.
    void ClearCurrent(Engine::Assets& assets);
    void SetBasePartActive(bool active);

private:
    // The entry's model (the opposite side's, mirrored, for a mirrored entry), or null.
    static CarPartModel* Spawn(Engine::Assets& assets, const CarPartDescription& carPart, const CarPartAssetInfo& entry);

    const CarPartDescription* _mountedCarPartDescription = nullptr;
};

} // namespace Cars::Tuning
