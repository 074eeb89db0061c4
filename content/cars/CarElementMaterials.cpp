#include "content/cars/CarElementMaterials.h"

#include "content/cars/geometry/CarSurfaceLooks.h"
#include "content/shaders/CarFenderMudShader.h"
#include "content/shaders/CarFoamShader.h"
#include "content/shaders/CarWheelRimShader.h"

namespace Content {

std::shared_ptr<Engine::Material> CarElementMaterials::CarWheelRimMaterial()
{
    const Cars::CarSurfaceLook look = Cars::CarSurfaceLooks::Of(Cars::ECarSurface::RimMetal);
    auto material = std::make_shared<Engine::Material>(CarWheelRimShader::Name);
    material->SetName("CarWheelRim");
    material->SetColor("BaseColor", look.BaseColor);
    material->SetFloat("BaseMetallic", look.Metallic);
    material->SetFloat("BaseSmoothness", look.Smoothness);
    material->SetFloat("DirtLevel", 1.0f);
    return material;
}

std::shared_ptr<Engine::Material> CarElementMaterials::FoamMaterial()
{
    auto material = std::make_shared<Engine::Material>(CarFoamShader::Name);
    material->SetName("CarFoam");
    material->SetTransparent(true);
    material->SetColor("FoamColorA", Engine::Color(0.97f, 0.98f, 1.0f, 1.0f));
    material->SetColor("FoamColorB", Engine::Color(0.82f, 0.9f, 0.98f, 1.0f));
    material->SetFloat("NormalMapNoiseScale", 300.0f);
    return material;
}

std::shared_ptr<Engine::Material> CarElementMaterials::FenderMudMaterial()
{
    const Cars::CarSurfaceLook look = Cars::CarSurfaceLooks::Of(Cars::ECarSurface::Mud);
    auto material = std::make_shared<Engine::Material>(CarFenderMudShader::Name);
    material->SetName("CarFenderMud");
    material->SetColor("BaseColor", look.BaseColor);
    material->SetCullMode(Engine::CullMode::Off);
    return material;
}

} // namespace Content
