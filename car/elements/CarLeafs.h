#pragma once
// The leaves lying on and in the car; the car keeps the one it finds.
#include "engine/core/Component.h"

namespace Cars::CarElements {

class CarLeafs : public Engine::Component {
};

} // namespace Cars::CarElements
