#pragma once
// The painted body: dirt, droplets and paint in one element.
#include "car/elements/ICarExteriorDirt.h"
#include "car/elements/ICarExteriorWaterDroplets.h"
#include "car/elements/ICarPaint.h"

namespace Cars::CarElements {

class ICarExteriorElement : public virtual ICarExteriorDirt,
                            public virtual ICarExteriorWaterDroplets,
                            public virtual ICarPaint {
};

} // namespace Cars::CarElements
