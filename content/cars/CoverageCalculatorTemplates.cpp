/*
 * Packs the set-up of two coverage calculators into templates, so that a container can build them
 * when needed with their settings in place. Each function returns a recipe only; the object is
 * made when the recipe runs.
 */
#include "content/cars/CoverageCalculatorTemplates.h"

#include "car/coverage/CarPaintableMaskRatioCalculator.h"
#include "car/coverage/MasksRatioOnScreenCalculator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"

namespace Content {

Engine::Template MasksRatioOnScreenCalculatorTemplate()
{
    return Engine::Template(
        [](Engine::Transform* parent) {
            // Created inactive, so the calculator does not start up before its scale and material
            // are set.
            auto* go = Engine::GameObject::Create("MasksRatioOnScreenCalculator", parent, false);
            auto* calculator = go->AddComponent<Cars::Coverage::MasksRatioOnScreenCalculator>();
            calculator->SetReadTextureScale(OnScreenCalculatorReadTextureScale);
            // Made inside the recipe, so each calculator built gets a draw-mask material of its
            // own.
            auto material = std::make_shared<Engine::Material>(Engine::ShaderLibrary::MaskCoverage);
            material->SetName("DrawMask");
            calculator->SetDrawMaskMaterial(std::move(material));
            return go;
        },
        true, "MasksRatioOnScreenCalculator");
}

Engine::Template CarPaintableMaskRatioCalculatorTemplate()
{
    return Engine::Template(
        [](Engine::Transform* parent) {
            auto* go = Engine::GameObject::Create("CarPaintableMaskRatioCalculator", parent, false);
            go->AddComponent<Cars::Coverage::CarPaintableMaskRatioCalculator>()->SetDelayBetweenOperations(0.25f);
            return go;
        },
        true, "CarPaintableMaskRatioCalculator");
}

} // namespace Content
