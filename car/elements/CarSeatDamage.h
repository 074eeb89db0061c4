#pragma once
// One damaged spot on a seat, on a child placed on the seat's surface with its up axis out of
// it: paints a damage decal into the seat's damage texture and a sanding disc into its damage
// mask.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/paint/DecalPainter.h"
#include "engine/routines/Routine.h"

namespace Engine {
class SpherePainter;
} // namespace Engine
namespace Core::Catalogues {
class SeatDamageTexturesCollection;
}

namespace Cars::CarElements {

class CarSeatDamage : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr float SandingRadius = 0.15f;

    // -- authored
    void SetPaintDecal(Engine::DecalPainter* decal) { _paintDecal = decal; }

    // Paints the decal, then the sanding disc, 0.1 s apart.
    Engine::Routine Paint();

    void Inject(Engine::DiContainer& container) override;

private:
    Engine::Ref<Engine::DecalPainter> _paintDecal;
    Engine::Ref<Engine::SpherePainter> _paintSphere;
    const Core::Catalogues::SeatDamageTexturesCollection* _seatDamageTexturesCollection = nullptr;
};

} // namespace Cars::CarElements
