#pragma once
// The car models, one template per car under "cars/<id>": the car's generated shape with its
// paint look (content/cars/CarModels.json). A model's geometry is generated the first time a
// car of it is built and shared by every later one.
#include "engine/core/Color.h"
#include "engine/di/Template.h"
#include "engine/serialize/JsonFields.h"
#include "engine/serialize/JsonMath.h"

#include <string>
#include <vector>

namespace Content {

struct CarModelSettings {
    std::string Id;    // the catalogue car
    std::string Shape; // the generated shape it is made from
    Engine::Color PaintColor{0.7f, 0.7f, 0.72f, 1.0f};
    float Metallic = 0.5f;
    float Smoothness = 0.8f;
};
DETAILER_SERIALIZE(CarModelSettings, Id, Shape, PaintColor, Metallic, Smoothness)

class CarTemplates {
public:
    static constexpr const char* ResourceName = "CarModels";

    struct Settings {
        std::vector<CarModelSettings> Models;
    };

    // "cars/" + id.
    static std::string AddressOf(const std::string& carId) { return "cars/" + carId; }
    // Every authored model (a shape that does not exist is logged and left out).
    static std::vector<Engine::Template> All();
};
DETAILER_SERIALIZE(CarTemplates::Settings, Models)

} // namespace Content
