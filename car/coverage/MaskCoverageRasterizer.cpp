/*
 * Replays a recorded command list in software. Execute walks the commands in order: it binds and
 * clears a Target, keeps the latest view-projection product and hands draw calls to Draw. Draw
 * picks the mask settings, takes the vertices to clip space and passes them by threes to
 * DrawTriangle. There each covered pixel samples the mask through MaskSampler, is judged by IsDone
 * and goes through the depth test in Target::Write. Colours gather in the Target's own buffers and
 * reach the render texture only on a flush, at the next bind or at the end of Execute.
 */
#include "car/coverage/MaskCoverageRasterizer.h"

#include "engine/render/CommandBuffer.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Cars::Coverage {
namespace {

// A mask as the shader samples it: nearest texel, clamped; unset textures read white.
class MaskSampler {
public:
    // Borrows the texture's pixel vector without copying it, so the texture must outlive the
    // sampler. A null texture fails both casts and leaves _pixels null, which Sample answers with
    // white.
    explicit MaskSampler(const Engine::Texture* texture)
    {
        if (const auto* cpu = dynamic_cast<const Engine::Texture2D*>(texture)) {
            _pixels = &cpu->GetPixels32();
            _width = cpu->width();
            _height = cpu->height();
        } else if (const auto* target = dynamic_cast<const Engine::RenderTexture*>(texture); target && target->HasCpuPixels()) {
            _pixels = &target->cpuPixels();
            _width = target->width();
            _height = target->height();
        }
    }

    Engine::Color32 Sample(float u, float v) const
    {
        if (_pixels == nullptr || _width <= 0 || _height <= 0)
            return Engine::Color32(255, 255, 255, 255);
        // The clamp keeps edge coordinates inside the row: with a width of 4, u = 1.0 floors to 4
        // and becomes 3, and u = -0.1 floors to -1 and becomes 0.
        const int x = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(_width))), 0, _width - 1);
        const int y = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(_height))), 0, _height - 1);
        return (*_pixels)[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
    }

private:
    const std::vector<Engine::Color32>* _pixels = nullptr;
    int _width = 0;
    int _height = 0;
};

// Done where every selected channel is set, or (inverted) where none is; a channel is set
// from half intensity, as the shader's step(0.5) has it.
bool IsDone(Engine::Color32 mask, const Engine::Vector4& channel, bool invert)
{
    // With channel (1, 0, 0, 0) and invert set, a red byte of 127 is unset and the pixel is done,
    // while 128 is set and it is not. With no channel selected both counts stay 0 and the answer
    // is true either way.
    const bool wanted[4] = {channel.x >= 0.5f, channel.y >= 0.5f, channel.z >= 0.5f, channel.w >= 0.5f};
    const std::uint8_t bytes[4] = {mask.r, mask.g, mask.b, mask.a};
    int selected = 0;
    int set = 0;
    for (int c = 0; c < 4; ++c) {
        if (!wanted[c])
            continue;
        ++selected;
        set += bytes[c] >= 128 ? 1 : 0;
    }
    return invert ? set == 0 : set >= selected;
}

// A vertex before the perspective divide; w is kept because DrawTriangle needs it for the divide
// and for correcting the UVs.
struct ClipVertex {
    float x, y, z, w;
    float u, v;
};

class Target {
public:
    void Bind(std::shared_ptr<Engine::RenderTexture> texture)
    {
        // The texture bound before gets its pixels now, since the buffers are about to be refilled
        // for the new one. On the first bind there is none and this does nothing.
        Flush();
        _texture = std::move(texture);
        const std::size_t size = _texture ? static_cast<std::size_t>(_texture->width()) * _texture->height() : 0;
        _color.assign(size, Engine::Color32(0, 0, 0, 0));
        // Infinite depth lets the first surface at a pixel pass the test in Write.
        _depth.assign(size, std::numeric_limits<float>::infinity());
    }
    void Clear(const Engine::CommandBuffer::ClearTarget& clear)
    {
        if (clear.Color)
            std::fill(_color.begin(), _color.end(), Engine::Color32(clear.Background));
        if (clear.Depth)
            std::fill(_depth.begin(), _depth.end(), std::numeric_limits<float>::infinity());
    }
    void Flush()
    {
        if (_texture)
            _texture->SetCpuPixels(_color);
    }
    int width() const { return _texture ? _texture->width() : 0; }
    int height() const { return _texture ? _texture->height() : 0; }
    // Depth-tested write of one pixel.
    void Write(int x, int y, float depth, Engine::Color32 color)
    {
        // Rows lie one after another. x and y are not checked here; DrawTriangle clamps its box to
        // the target first.
        const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x);
        // At equal depth the surface drawn first stays.
        if (depth >= _depth[i])
            return;
        _depth[i] = depth;
        _color[i] = color;
    }

private:
    std::shared_ptr<Engine::RenderTexture> _texture;
    std::vector<Engine::Color32> _color;
    std::vector<float> _depth;
};

void DrawTriangle(Target& target, const ClipVertex (&clip)[3], const MaskSampler& mask, const Engine::Vector4& channel,
                  bool invert)
{
    // Triangles reaching behind the near plane are left out: the car stands well in front.
    for (const ClipVertex& c : clip)
        if (c.w <= 1e-5f || c.z < -c.w)
            return;
    // Maps the corners to pixels, then tests each pixel centre in their bounding box. For x = 0.5,
    // w = 2 and a width of 200, sx is (0.25 * 0.5 + 0.5) * 200 = 125.
    const float width = static_cast<float>(target.width());
    const float height = static_cast<float>(target.height());
    float sx[3], sy[3], sz[3], iw[3];
    for (int i = 0; i < 3; ++i) {
        iw[i] = 1.0f / clip[i].w;
        sx[i] = (clip[i].x * iw[i] * 0.5f + 0.5f) * width;
        sy[i] = (clip[i].y * iw[i] * 0.5f + 0.5f) * height;
        sz[i] = clip[i].z * iw[i];
    }
    // Twice the signed area. Its sign carries into inverseArea and cancels the sign of the edge
    // functions, so inside weights are positive for either winding. Slivers near zero are dropped
    // before the division.
    const float area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
    if (std::fabs(area) < 1e-12f)
        return;
    // Clamping to the target keeps Write's index in range; a triangle wholly past the right edge
    // gets minX above maxX and draws nothing.
    const int minX = std::max(0, static_cast<int>(std::floor(std::min({sx[0], sx[1], sx[2]}))));
    const int maxX = std::min(target.width() - 1, static_cast<int>(std::ceil(std::max({sx[0], sx[1], sx[2]}))));
    const int minY = std::max(0, static_cast<int>(std::floor(std::min({sy[0], sy[1], sy[2]}))));
    const int maxY = std::min(target.height() - 1, static_cast<int>(std::ceil(std::max({sy[0], sy[1], sy[2]}))));
    const float inverseArea = 1.0f / area;
    for (int y = minY; y <= maxY; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = minX; x <= maxX; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            // Barycentric weights from the edge functions; both windings are drawn.
            const float b0 = ((sx[1] - px) * (sy[2] - py) - (sx[2] - px) * (sy[1] - py)) * inverseArea;
            const float b1 = ((sx[2] - px) * (sy[0] - py) - (sx[0] - px) * (sy[2] - py)) * inverseArea;
            const float b2 = 1.0f - b0 - b1;
            if (b0 < 0.0f || b1 < 0.0f || b2 < 0.0f)
                continue;
            // z / w is linear across the screen, so the plain weights are enough here, unlike for
            // the UVs below.
            const float depth = b0 * sz[0] + b1 * sz[1] + b2 * sz[2];
            if (depth < -1.0f || depth > 1.0f)
                continue;
            // Perspective-correct UV.
            const float q = b0 * iw[0] + b1 * iw[1] + b2 * iw[2];
            // Halfway between a corner with u = 0, w = 1 and one with u = 1, w = 3, q is 0.667 and
            // u is 0.167 / 0.667 = 0.25, not 0.5: the nearer corner takes more of the screen.
            const float u = (b0 * clip[0].u * iw[0] + b1 * clip[1].u * iw[1] + b2 * clip[2].u * iw[2]) / q;
            const float v = (b0 * clip[0].v * iw[0] + b1 * clip[1].v * iw[1] + b2 * clip[2].v * iw[2]) / q;
            const bool done = IsDone(mask.Sample(u, v), channel, invert);
            target.Write(x, y, depth, Engine::Color32(255, done ? 255 : 0, 0, 255));
        }
    }
}

void Draw(Target& target, const Engine::DrawCall& draw, const Engine::Matrix4x4& viewProjection)
{
    const Engine::Mesh* mesh = draw.MeshData.get();
    if (mesh == nullptr || draw.SubMesh < 0 || draw.SubMesh >= mesh->subMeshCount() || target.width() == 0)
        return;
    static const int maskId = Engine::Shader::PropertyToID("_Mask");
    static const int invertId = Engine::Shader::PropertyToID("_InvertMask");
    static const int channelId = Engine::Shader::PropertyToID("_Channel");
    // A property set on the draw call wins over the material's. Without a material the overrides
    // are asked even if they lack the id.
    auto value = [&](int id) -> const Engine::MaterialPropertySet& {
        if (draw.Overrides.Has(id) || draw.MaterialData == nullptr)
            return draw.Overrides;
        return draw.MaterialData->properties();
    };
    // Held for the whole draw, because the sampler points into this texture's pixels.
    const std::shared_ptr<Engine::Texture> maskTexture = value(maskId).GetTexture(maskId);
    const MaskSampler mask(maskTexture.get());
    // RecordDraws writes 2 for inverted and 0 for not, so 1 lies between the two.
    const bool invert = value(invertId).GetFloat(invertId) > 1.0f;
    const Engine::Vector4 channel = value(channelId).GetVector(channelId);

    const Engine::Matrix4x4 mvp = viewProjection * draw.Model;
    const auto& positions = mesh->vertices();
    const auto& uvs = mesh->uv(0);
    // Without one UV per vertex the whole mesh samples the mask at (0, 0).
    const bool hasUv = uvs.size() == positions.size();
    const auto& triangles = mesh->GetTriangles(draw.SubMesh);
    // Adding to t rather than subtracting from the unsigned size keeps an empty list from wrapping
    // round. Leftover indices are ignored: 7 of them make two triangles.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        ClipVertex clip[3];
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t index = triangles[t + static_cast<std::size_t>(k)];
            const Engine::Vector3& p = positions[index];
            const Engine::Vector4 c = mvp * Engine::Vector4(p.x, p.y, p.z, 1.0f);
            const Engine::Vector2 uv = hasUv ? uvs[index] : Engine::Vector2(0.0f, 0.0f);
            clip[k] = {c.x, c.y, c.z, c.w, uv.x, uv.y};
        }
        DrawTriangle(target, clip, mask, channel, invert);
    }
}

} // namespace

void MaskCoverageRasterizer::Execute(const Engine::CommandBuffer& commands)
{
    Target target;
    // Stays in force from one SetViewProjection command to the next, so matrices must be recorded
    // before the draws that use them.
    Engine::Matrix4x4 viewProjection = Engine::Matrix4x4::identity();
    for (const Engine::CommandBuffer::Command& command : commands.commands()) {
        if (const auto* set = std::get_if<Engine::CommandBuffer::SetTarget>(&command))
            target.Bind(set->Target);
        else if (const auto* clear = std::get_if<Engine::CommandBuffer::ClearTarget>(&command))
            target.Clear(*clear);
        else if (const auto* matrices = std::get_if<Engine::CommandBuffer::SetViewProjection>(&command))
            viewProjection = matrices->Projection * matrices->View;
        else if (const auto* draw = std::get_if<Engine::DrawCall>(&command))
            Draw(target, *draw, viewProjection);
    }
    // The last target has no later bind to flush it.
    target.Flush();
}

} // namespace Cars::Coverage
