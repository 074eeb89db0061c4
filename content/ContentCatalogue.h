#pragma once
// Registers the content made in code by address: the UI templates and the generated art.
namespace Engine {
class AssetCatalogue;
} // namespace Engine

namespace Content {

void RegisterContent(Engine::AssetCatalogue& catalogue);

} // namespace Content
