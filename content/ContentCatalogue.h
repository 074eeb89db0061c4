#pragma once
// Registers the content made in code: the UI templates and the generated art by address, and
// the game's own shaders next to the engine's.
namespace Engine {
class AssetCatalogue;
class ShaderLibrary;
} // namespace Engine

namespace Content {

void RegisterContent(Engine::AssetCatalogue& catalogue);
// Every renderer the game draws with gets these (the car paint).
void RegisterShaders(Engine::ShaderLibrary& shaders);

} // namespace Content
