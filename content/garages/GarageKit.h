#pragma once
// Small builders for the code-made garages: boxes and panels with lit or unlit materials,
// a tiled floor mesh and its tile texture.
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace Content::GarageKit {

std::shared_ptr<Engine::Material> Lit(const std::string& name, const Engine::Color& color, float smoothness = 0.3f,
                                      float metallic = 0.0f);
std::shared_ptr<Engine::Material> Unlit(const std::string& name, const Engine::Color& color);

// A cube of the given size centred at a local position.
Engine::GameObject* Box(const std::string& name, Engine::Transform* parent, Engine::Vector3 centre, Engine::Vector3 size,
                        std::shared_ptr<Engine::Material> material,
                        Engine::Quaternion rotation = Engine::Quaternion::identity());
// A one-sided panel facing -Z before the rotation, width x height, its UVs repeating tiles x tiles.
Engine::GameObject* Panel(const std::string& name, Engine::Transform* parent, Engine::Vector3 centre, float width,
                          float height, Engine::Quaternion rotation, std::shared_ptr<Engine::Material> material,
                          float tilesU = 1.0f, float tilesV = 1.0f);
std::shared_ptr<Engine::Mesh> TiledQuad(float width, float height, float tilesU, float tilesV);
// One floor tile with a grout line around it (repeats seamlessly).
std::shared_ptr<Engine::Texture2D> TileTexture(const Engine::Color& tile, const Engine::Color& grout, int size = 64);

} // namespace Content::GarageKit
