/*
 * Builds the template materials for a car's cleanable elements, each from its own shader plus
 * starting values. Most take their colours from CarSurfaceLooks, while the lamp and the foam have
 * theirs written here. Each call makes a new material. BindInjected puts five of them into the
 * container under ids; the foam and fender mud materials are not bound there, so a builder gets
 * those by calling their functions directly.
 */
#include "content/cars/CarElementMaterials.h"

#include "content/cars/geometry/CarSurfaceLooks.h"
#include "content/shaders/CarFenderMudShader.h"
#include "content/shaders/CarFoamShader.h"
#include "content/shaders/CarLightShader.h"
#include "content/shaders/CarMirrorShader.h"
#include "content/shaders/CarHardDirtShader.h"
#include "content/shaders/CarWheelRimShader.h"
#include "content/shaders/CarWindowShader.h"
#include "core/AppConstants.h"
#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"

namespace Content {

std::shared_ptr<Engine::Material> CarElementMaterials::CarWheelRimMaterial()
{
    const Cars::CarSurfaceLook look = Cars::CarSurfaceLooks::Of(Cars::ECarSurface::RimMetal);
    auto material = std::make_shared<Engine::Material>(CarWheelRimShader::Name);
    material->SetName("CarWheelRim");
    material->SetColor("BaseColor", look.BaseColor);
    material->SetFloat("BaseMetallic", look.Metallic);
    material->SetFloat("BaseSmoothness", look.Smoothness);
    // The rim template starts at full dirt, unlike the lamp and mirror templates, whose levels
    // start at 0. A copy keeps this value until its own level is written.
    material->SetFloat("DirtLevel", 1.0f);
    return material;
}

std::shared_ptr<Engine::Material> CarElementMaterials::CarLightMaterial()
{
    auto material = std::make_shared<Engine::Material>(CarLightShader::Name);
    material->SetName("CarLight");
    material->SetColor("BaseColor", Engine::Color(1.0f, 1.0f, 1.0f, 0.5f));
    material->SetFloat("MattedLevel", 0.0f);
    material->SetFloat("Wet_Level", 0.0f);
    return material;
}

std::shared_ptr<Engine::Material> CarElementMaterials::CarMirrorMaterial()
{
    const Cars::CarSurfaceLook look = Cars::CarSurfaceLooks::Of(Cars::ECarSurface::MirrorGlass);
    auto material = std::make_shared<Engine::Material>(CarMirrorShader::Name);
    material->SetName("CarMirror");
    material->SetColor("BaseColor", look.BaseColor);
    material->SetFloat("DirtLevel", 0.0f);
    material->SetFloat("WetLevel", 0.0f);
    return material;
}

std::shared_ptr<Engine::Material> CarElementMaterials::CarWindowMaterial()
{
    const Cars::CarSurfaceLook look = Cars::CarSurfaceLooks::Of(Cars::ECarSurface::Glass);
    auto material = std::make_shared<Engine::Material>(CarWindowShader::Name);
    material->SetName("CarWindow");
    material->SetTransparent(true);
    // With culling off both faces of the pane are drawn, so the glass shows from inside the cabin
    // as well as from outside.
    material->SetCullMode(Engine::CullMode::Off);
    material->SetColor("BaseColor", look.BaseColor);
    material->SetFloat("_HighlightVisibility", 0.0f);
    return material;
}

void CarElementMaterials::BindInjected(Engine::DiContainer& container)
{
    using Core::EInjectedAssetId;
    // All five bindings have the same type, so the id is what tells them apart. Each binds one
    // ready-made instance, so a user that wrote its levels into it without copying would change
    // the look for everyone sharing it.
    container.BindInstance(CarWheelRimMaterial()).WithId(EInjectedAssetId::CarWheelRimMaterial);
    container.BindInstance(CarLightMaterial()).WithId(EInjectedAssetId::CarLightMaterial);
    container.BindInstance(CarMirrorMaterial()).WithId(EInjectedAssetId::CarMirrorMaterial);
    container.BindInstance(CarWindowMaterial()).WithId(EInjectedAssetId::CarWindowMaterial);
    container.BindInstance(HardDirtMaterial()).WithId(EInjectedAssetId::HardDirtMaterial);
}

std::shared_ptr<Engine::Material> CarElementMaterials::FoamMaterial()
{
    auto material = std::make_shared<Engine::Material>(CarFoamShader::Name);
    material->SetName("CarFoam");
    material->SetTransparent(true);
    // Two close tones, a near-white and a pale blue, are set as defaults so the foam has colours
    // before any skin supplies its own.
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
    // Both sides are drawn, so the mud does not vanish when seen from behind its surface.
    material->SetCullMode(Engine::CullMode::Off);
    return material;
}

std::shared_ptr<Engine::Material> CarElementMaterials::HardDirtMaterial()
{
    // Takes the same Mud look as the fender mud, so a change to that look recolours both, though
    // each has its own shader.
    const Cars::CarSurfaceLook look = Cars::CarSurfaceLooks::Of(Cars::ECarSurface::Mud);
    auto material = std::make_shared<Engine::Material>(CarHardDirtShader::Name);
    material->SetName("CarHardDirt");
    material->SetColor("BaseColor", look.BaseColor);
    material->SetFloat("Visibility", 1.0f);
    return material;
}

} // namespace Content
