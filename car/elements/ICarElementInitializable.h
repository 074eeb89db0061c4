#pragma once
// An element that the car sets up once it has its job: each runs to its end before the next.
#include "engine/routines/Routine.h"

namespace Cars {
class Car;
}

namespace Cars::CarElements {

class ICarElementInitializable {
public:
    virtual ~ICarElementInitializable() = default;
    // Reads owner.GameJob's stage states to start dirty or clean; may wait frames.
    virtual Engine::Routine Initialize(Car& owner) = 0;
};

} // namespace Cars::CarElements
