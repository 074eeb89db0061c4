/*
 * Combines the take-out, dirt and foam contracts into one type without adding methods.
 */
#pragma once
// A floor mat: removable, with dirt and foam.
#include "car/elements/ICarInteriorElement.h"
#include "car/elements/ICarInteriorElementAssemblable.h"
#include "car/elements/ICarInteriorElementDirt.h"
#include "car/elements/ICarInteriorElementFoam.h"

namespace Cars::CarElements {

// ICarInteriorElement already derives from ICarInteriorElementAssemblable; virtual inheritance
// keeps a single shared base, so calls to Assembly stay unambiguous.
class ICarInteriorElementMat : public virtual ICarInteriorElement,
                               public virtual ICarInteriorElementAssemblable,
                               public virtual ICarInteriorElementDirt,
                               public virtual ICarInteriorElementFoam {
};

} // namespace Cars::CarElements
