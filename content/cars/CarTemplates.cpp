/*
 * Turns the car models listed in the settings resource into templates, one for each model whose
 * shape is known. Loading makes no geometry: each template holds a lazy model that generates it on
 * the first build and reuses it afterwards. The trash models are shared by all of them.
 */
#include "content/cars/CarTemplates.h"

#include "content/cars/CarTemplateBuilder.h"
#include "content/cars/CarTrashModels.h"
#include "content/cars/geometry/CarGeometryGenerator.h"
#include "content/cars/geometry/CarShapes.h"
#include "engine/assets/JsonResource.h"
#include "engine/core/Log.h"

#include <memory>
#include <optional>

namespace Content {

namespace {

// Generates the model the first time one of its cars is built.
class LazyCarModel {
public:
    LazyCarModel(Cars::CarShape shape, CarPaintLook look, std::shared_ptr<const CarTrashModels> trash)
        : _shape(std::move(shape)), _look(look), _trash(std::move(trash))
    {
    }

    Engine::GameObject* Build(Engine::Transform* parent)
    {
        // The builder is kept, so later cars of this model share its meshes and materials.
        if (!_builder)
            _builder.emplace(std::make_shared<const Cars::CarModelGeometry>(Cars::CarGeometryGenerator::Generate(_shape)),
                             _look, _trash);
        return _builder->Build(parent);
    }

private:
    Cars::CarShape _shape;
    CarPaintLook _look;
    std::shared_ptr<const CarTrashModels> _trash;
    std::optional<CarTemplateBuilder> _builder;
};

} // namespace

std::vector<Engine::Template> CarTemplates::All()
{
    const Settings settings = Engine::LoadJsonResource<Settings>(ResourceName);
    auto trash = std::make_shared<const CarTrashModels>();
    std::vector<Engine::Template> templates;
    for (const CarModelSettings& model : settings.Models) {
        std::optional<Cars::CarShape> shape = Cars::CarShapes::Find(model.Shape);
        // A model with an unknown shape is logged and left out; the others still load.
        if (!shape) {
            Engine::Log::Error("The car model " + model.Id + " names a shape that does not exist: " + model.Shape);
            continue;
        }
        // The shape is a copy, so several models can use one shape under their own ids.
        shape->Id = model.Id;
        auto lazy = std::make_shared<LazyCarModel>(*shape, CarPaintLook{model.PaintColor, model.Metallic, model.Smoothness}, trash);
        // The capture keeps the lazy model alive for as long as the template or a copy of it
        // exists.
        templates.emplace_back([lazy](Engine::Transform* parent) { return lazy->Build(parent); }, true, AddressOf(model.Id));
    }
    return templates;
}

} // namespace Content
