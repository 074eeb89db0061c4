#pragma once
// The garage scenes, made in code: one per garage of the catalogue, each a lit car-care
// workshop with its car slots, cameras, cleaning places, photo corner and wash-bay effects.
// Scene ids are the garages' SceneInfo; addresses are "Scenes/" + id.
#include "core/scenes/ScenesLookUp.h"

#include <string>

namespace Career {
struct GarageInfo;
} // namespace Career
namespace Engine {
class AssetCatalogue;
} // namespace Engine

namespace Content {

std::string GarageSceneAddress(const std::string& sceneId);
// Every garage of the catalogue, in its order.
Core::Scenes::ScenesLookUp GarageScenesLookUp();
void RegisterGarageScenes(Engine::AssetCatalogue& catalogue);
// Builds one garage's scene into the active scene (its objects wake when the scene starts).
void BuildGarageScene(const Career::GarageInfo& garage);

} // namespace Content
