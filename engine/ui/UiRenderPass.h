#pragma once
// Draws the canvas batches over the screen with one orthographic view in screen pixels: one
// draw per batch, blended, meshes and materials reused from frame to frame.
#include "engine/render/IRenderer.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class World;
struct UiBatch;

class UiRenderPass {
public:
    static constexpr const char* ShaderName = "UI"; // _MainTex times the vertex colour
    // The vertex stage of the UI shader, for shaders that replace its fragment stage.
    static const char* VertexSource();

    explicit UiRenderPass(World& world) : _world(world) {}

    void Draw(IRenderer& renderer);
    int lastDrawCount() const { return _lastDrawCount; }

private:
    std::shared_ptr<const Material> MaterialFor(const UiBatch& batch);

    World& _world;
    std::vector<std::shared_ptr<Mesh>> _meshes;
    std::unordered_map<const Texture*, std::pair<std::weak_ptr<Texture>, std::shared_ptr<Material>>> _materials;
    std::shared_ptr<Material> _plain;
    int _lastDrawCount = 0;
};

} // namespace Engine
