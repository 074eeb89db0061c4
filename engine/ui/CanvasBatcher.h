#pragma once
// Turns the canvases of a world into screen-space vertex batches: canvases in sorting order,
// elements in tree order, each graphic's quads moved to screen pixels, faded by the canvas
// groups above it and clipped by the rect masks above it. Consecutive quads that share a
// texture and material go into one batch.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace Engine {

class Canvas;
class World;

struct UiVertex {
    Vector2 Position; // screen pixels, bottom-left origin
    Vector2 Uv;
    Color Tint;
};

struct UiBatch {
    std::shared_ptr<Engine::Texture> MainTexture; // nullptr: white
    std::shared_ptr<Engine::Material> MaterialOverride; // nullptr: the default UI material
    std::vector<UiVertex> Vertices;     // four per quad: bottom-left, top-left, top-right, bottom-right
    int quadCount() const { return static_cast<int>(Vertices.size() / 4); }
};

class CanvasBatcher {
public:
    static std::vector<UiBatch> Build(World& world);
    static void Append(Canvas& canvas, std::vector<UiBatch>& batches);
};

} // namespace Engine
