/*
 * Swaps the part model at one mounting position: the old instance is released, then the new
 * model's transform is parented and placed from values the model carries.
 */
#include "car/tuning/ModelPlacementInfo.h"

#include "car/tuning/CarPartModel.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Cars::Tuning {

void ModelPlacementInfo::SetCurrent(Engine::Assets& assets, CarPartModel& current)
{
    DestroyCurrent(assets);
    Current = current.transform();
    Current->SetParent(ParentTo.get(), false);
    Current->SetLocalPosition(current.ModelLocalPosition);
    Engine::Vector3 scale = current.ModelLocalScale;
    // Negating one scale component flips the model along that axis: (1, 1, 1) mirrored on X
    // becomes (-1, 1, 1).
    if (current.Mirrored) {
        switch (current.MirrorAxis) {
        case EMirrorAxis::X: scale.x = -scale.x; break;
        case EMirrorAxis::Y: scale.y = -scale.y; break;
        case EMirrorAxis::Z: scale.z = -scale.z; break;
        }
    }
    Current->SetLocalScale(scale);
    Current->SetLocalRotation(current.ModelLocalRotation);
    Engine::Log::Info("New current: " + current.name());
}

void ModelPlacementInfo::DestroyCurrent(Engine::Assets& assets)
{
    // The reset keeps a second call from releasing the same instance twice.
    if (Current)
        assets.ReleaseInstance(Current->gameObject());
    Current.Reset();
}

} // namespace Cars::Tuning
