#pragma once
// How the mats and seats stages move an element between the car and the garage's cleaning
// spot: dropped onto its resting point from above, lifted off again, and put back in the car
// clean and idle when the stage is left.
#include "car/Car.h"
#include "car/elements/ICarInteriorElement.h"
#include "car/elements/ICarInteriorElementDirt.h"
#include "car/elements/ICarInteriorElementFoam.h"
#include "engine/core/Vector3.h"
#include "engine/routines/Routine.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Detailing::DetailingStates::CleaningSpot {

// The car's interior elements of one kind, in the car's order.
template <typename TElement>
std::vector<TElement*> ElementsOf(const Cars::Car& car)
{
    std::vector<TElement*> elements;
    for (Cars::CarElements::ICarInteriorElement* element : car.InteriorElements)
        if (auto* typed = dynamic_cast<TElement*>(element))
            elements.push_back(typed);
    return elements;
}

// Shows the element `height` above its resting point and eases it down onto it.
Engine::Routine DropOnto(Engine::Transform& transform, Engine::Vector3 rest, float height, float seconds);
// Eases the element from its resting point up by `height`, hidden once it is there.
Engine::Routine LiftOff(Engine::Transform& transform, Engine::Vector3 rest, float height, float seconds);

// The element back at its place in the car, hidden, no longer painted, its dirt and foam no
// longer measured and gone.
void ReturnToCar(Cars::CarElements::ICarInteriorElement& element, Cars::CarElements::ICarInteriorElementDirt& dirt,
                 Cars::CarElements::ICarInteriorElementFoam& foam);
template <typename TElement>
void ReturnToCar(TElement& element)
{
    ReturnToCar(element, element, element);
}

} // namespace Detailing::DetailingStates::CleaningSpot
