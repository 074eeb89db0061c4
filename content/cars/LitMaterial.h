#pragma once
// A material of the engine's lit shader with its colour, metallic and smoothness set.
#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"

#include <memory>
#include <string>

namespace Content {

inline std::shared_ptr<Engine::Material> LitMaterial(std::string name, Engine::Color color, float metallic, float smoothness)
{
    auto material = std::make_shared<Engine::Material>(Engine::ShaderLibrary::Lit);
    material->SetName(std::move(name));
    material->SetMainColor(color);
    material->SetFloat("_Metallic", metallic);
    material->SetFloat("_Smoothness", smoothness);
    return material;
}

} // namespace Content
