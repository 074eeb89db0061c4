#pragma once
// A recorded list of render commands run later by IRenderer::Execute: set the target, clear
// it, set view and projection, draw sub-meshes with per-draw property values. Recording
// copies the property values, so the caller may change its set for the next draw.
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/RenderView.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

class CommandBuffer {
public:
    struct SetTarget {
        std::shared_ptr<RenderTexture> Target; // nullptr = the screen
    };
    struct ClearTarget {
        bool Depth = true;
        bool Color = true;
        Engine::Color Background{0.0f, 0.0f, 0.0f, 1.0f};
    };
    struct SetViewProjection {
        Matrix4x4 View;
        Matrix4x4 Projection;
    };
    using Command = std::variant<SetTarget, ClearTarget, SetViewProjection, DrawCall>;

    CommandBuffer() = default;
    explicit CommandBuffer(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Removes every recorded command.
    void Clear() { _commands.clear(); }
    void SetRenderTarget(std::shared_ptr<RenderTexture> target);
    void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& background);
    void SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection);
    // Draws are skipped (with an error at execution) when mesh or material is missing.
    void DrawMesh(std::shared_ptr<const Mesh> mesh, const Matrix4x4& model, std::shared_ptr<const Material> material,
                  int subMesh = 0, const MaterialPropertySet* properties = nullptr);

    const std::vector<Command>& commands() const { return _commands; }

private:
    std::string _name;
    std::vector<Command> _commands;
};

} // namespace Engine
