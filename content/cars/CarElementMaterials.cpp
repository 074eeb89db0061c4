#include "content/cars/CarElementMaterials.h"

#include "content/cars/geometry/CarSurfaceLooks.h"
#include "engine/render/ShaderLibrary.h"

namespace Content {

std::shared_ptr<Engine::Material> CarElementMaterials::CarWheelRimMaterial()
{
    const Cars::CarSurfaceLook look = Cars::CarSurfaceLooks::Of(Cars::ECarSurface::RimMetal);
    auto material = std::make_shared<Engine::Material>(Engine::ShaderLibrary::CarPaint);
    material->SetName("CarWheelRim");
    material->SetColor("BaseColor", look.BaseColor);
    material->SetFloat("BaseMetallic", look.Metallic);
    material->SetFloat("BaseSmoothness", look.Smoothness);
    material->SetFloat("DirtLevel", 1.0f);
    material->SetColor("DirtColor", Engine::Color(0.24f, 0.18f, 0.11f, 1.0f));
    return material;
}

} // namespace Content
