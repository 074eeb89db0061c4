#pragma once
// The shapes of the car models, by catalogue id: each one a car of its own size and style.
#include "content/cars/geometry/CarShape.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Content::Cars {

class CarShapes {
public:
    // Every model, in catalogue order.
    static const std::vector<CarShape>& All();
    static std::optional<CarShape> Find(std::string_view id);
};

} // namespace Content::Cars
