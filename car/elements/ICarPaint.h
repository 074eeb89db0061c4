#pragma once
// A surface that shows the car's paint colour.
#include "engine/core/Color.h"

namespace Cars::CarElements {

class ICarPaint {
public:
    virtual ~ICarPaint() = default;
    virtual void SetCarPaintColor(const Engine::Color& color) = 0;
};

} // namespace Cars::CarElements
