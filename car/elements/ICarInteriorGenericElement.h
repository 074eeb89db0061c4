#pragma once
// Another cleanable interior surface (dashboard, door panel) with a camera of its own.
#include "car/elements/ICarInteriorElementDirt.h"
#include "car/elements/ICarInteriorElementFoam.h"

namespace Engine {
class Transform;
class VirtualCamera;
} // namespace Engine

namespace Cars::CarElements {

class ICarInteriorGenericElement : public virtual ICarInteriorElementDirt, public virtual ICarInteriorElementFoam {
public:
    virtual Engine::Transform* Transform() const = 0;
    virtual Engine::VirtualCamera* VirtualCamera() const = 0;
    virtual void SetPaintableActive(bool active) = 0;
};

} // namespace Cars::CarElements
