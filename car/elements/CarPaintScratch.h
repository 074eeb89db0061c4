#pragma once
// A paint-scratch spot on the body; the car lists them.
#include "engine/core/Component.h"

namespace Cars::CarElements {

class CarPaintScratch : public Engine::Component {
};

} // namespace Cars::CarElements
