/*
 * Tracks state without drawing: a clear stores its colour on the target, or in _screenClearColor
 * for the screen, and draws raise counters. Render and Execute both clear through ClearTarget, and
 * ReadTargetPixels answers from the stored colour, so a read-back shows the last colour clear and
 * not what was drawn since.
 */
#include "engine/render/NullRenderer.h"

namespace Engine {

void NullRenderer::ClearTarget(RenderTexture* target, const Color& color)
{
    if (target == nullptr) {
        _screenClearColor = color;
        return;
    }
    target->OnGpuWrite();
    target->SetLastClearColor(color);
}

void NullRenderer::Render(const RenderView& view, std::span<const DrawCall> draws)
{
    // ClearTarget already marks a target as written; without a clear, the target is marked only
    // when the view brings draws or particle batches.
    if (view.Clear == ClearFlags::ColorAndDepth)
        ClearTarget(view.Target.get(), view.Background);
    else if (view.Target != nullptr && (!draws.empty() || !view.Particles.empty()))
        view.Target->OnGpuWrite();
    _drawCount += static_cast<int>(draws.size());
    for (const ParticleBatch& batch : view.Particles) {
        if (batch.Instances.empty())
            continue;
        ++_particleBatchCount;
        _particleInstanceCount += static_cast<int>(batch.Instances.size());
    }
}

void NullRenderer::Execute(const CommandBuffer& commands)
{
    // Null means the screen, so commands before the first SetTarget apply to it.
    RenderTexture* target = nullptr;
    for (const CommandBuffer::Command& command : commands.commands()) {
        if (const auto* set = std::get_if<CommandBuffer::SetTarget>(&command)) {
            target = set->Target.get();
        } else if (const auto* clear = std::get_if<CommandBuffer::ClearTarget>(&command)) {
            if (clear->Color)
                ClearTarget(target, clear->Background);
        } else if (std::holds_alternative<DrawCall>(command)) {
            if (target != nullptr)
                target->OnGpuWrite();
            ++_drawCount;
        }
    }
}

bool NullRenderer::ReadTargetPixels(const RenderTexture* target, int, int, int width, int height,
                                    std::vector<Color32>& out)
{
    // Every pixel gets the same colour, so the rectangle's position is ignored.
    const Color& color = target != nullptr ? target->lastClearColor() : _screenClearColor;
    out.assign(static_cast<std::size_t>(width) * height, Color32(color));
    return true;
}

} // namespace Engine
