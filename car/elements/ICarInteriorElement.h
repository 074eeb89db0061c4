#pragma once
// A removable mat or seat.
#include "car/elements/ECarInteriorElementState.h"
#include "car/elements/ICarInteriorElementAssemblable.h"

namespace Engine {
class Transform;
}
namespace Utils {
struct TransformInfo;
}

namespace Cars::CarElements {

class ICarInteriorElement : public virtual ICarInteriorElementAssemblable {
public:
    virtual Engine::Transform* Transform() const = 0;
    // Assembling and Disassembling last while the element's routine runs.
    virtual ECarInteriorElementState State() const = 0;
    // Where the element sits in the car, captured when it was created.
    virtual const Utils::TransformInfo& OriginalTransformState() const = 0;
    virtual void SetPaintableActive(bool active) = 0;
    virtual void SetHighlight(bool active) = 0;
};

} // namespace Cars::CarElements
