#pragma once
// A wheel of the car model; the car lists its wheels.
#include "engine/core/Component.h"

namespace Cars::CarElements {

class CarWheel : public Engine::Component {
};

} // namespace Cars::CarElements
