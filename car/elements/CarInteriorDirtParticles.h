#pragma once
// Dust particles inside the car; the car lists them.
#include "engine/core/Component.h"

namespace Cars::CarElements {

class CarInteriorDirtParticles : public Engine::Component {
};

} // namespace Cars::CarElements
