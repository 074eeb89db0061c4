/*
 * Turns the graphics under each canvas into textured quads, grouped into batches in drawing order.
 * Build takes the canvases lowest first; Append works out the fade and clip coming from above a
 * canvas, and Walk goes down its tree, passing both on to the children. AddQuad moves each quad to
 * world space, clips it and adds it to the last batch or starts a new one. The order of batches
 * and vertices is the order on screen, so neither may be rearranged.
 */
#include "engine/ui/CanvasBatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Matrix4x4.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuad.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

// Rects that do not overlap give a negative size: x ranges 0 to 100 and 150 to 200 give xMin 150,
// xMax 100 and width -50. Walk tests for this.
Rect Intersect(const Rect& a, const Rect& b)
{
    return Rect::MinMaxRect(std::max(a.xMin(), b.xMin()), std::max(a.yMin(), b.yMin()), std::min(a.xMax(), b.xMax()),
                            std::min(a.yMax(), b.yMax()));
}

// The clip the rect masks above `go` (not on it) leave.
std::optional<Rect> ClipAbove(const GameObject* go)
{
    // No value means no mask at all, which is different from a clip that is empty. The mask on
    // `go` itself is left to Walk.
    std::optional<Rect> clip;
    for (const GameObject* up = go->parent(); up != nullptr; up = up->parent()) {
        auto* mask = up->GetComponent<RectMask>();
        auto* rt = dynamic_cast<RectTransform*>(up->transform());
        if (mask != nullptr && mask->enabled() && rt != nullptr)
            clip = clip ? Intersect(*clip, rt->worldRect()) : rt->worldRect();
    }
    return clip;
}

// State for walking one canvas. Batches refers to the caller's list, so the first quads of one
// canvas can join the last batch of the canvas before. Start is the object the walk began at, and
// Scratch is reused between graphics to save allocations.
struct Walker {
    std::vector<UiBatch>& Batches;
    float PixelsPerUnit;
    const GameObject* Start;
    std::vector<UiQuad> Scratch;

    void AddQuad(const UiQuad& quad, const Matrix4x4& toWorld, float alpha, const std::optional<Rect>& clip,
                 const std::shared_ptr<Material>& material)
    {
        Color tint = quad.Tint;
        tint.a *= alpha;
        // Dropping invisible quads here also keeps them from splitting a batch.
        if (tint.a <= 0.0f)
            return;
        const Rect& p = quad.Position;
        // The corners run bottom-left, top-left, top-right, bottom-right; the uvs below and the
        // tests in Clip depend on this order.
        const Vector3 corners[4] = {
            toWorld.MultiplyPoint3x4(Vector3(p.xMin(), p.yMin(), 0.0f)),
            toWorld.MultiplyPoint3x4(Vector3(p.xMin(), p.yMax(), 0.0f)),
            toWorld.MultiplyPoint3x4(Vector3(p.xMax(), p.yMax(), 0.0f)),
            toWorld.MultiplyPoint3x4(Vector3(p.xMax(), p.yMin(), 0.0f)),
        };
        const Rect& uv = quad.Uv;
        Vector2 positions[4];
        Vector2 uvs[4] = {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
        for (int i = 0; i < 4; ++i)
            positions[i] = Vector2(corners[i].x, corners[i].y);
        if (clip && !Clip(positions, uvs, *clip))
            return;
        // Only the last batch is compared. Quads with textures A, B, A make three batches, because
        // adding the third to the first would draw it under B.
        if (Batches.empty() || Batches.back().MainTexture != quad.MainTexture || Batches.back().MaterialOverride != material)
            Batches.push_back(UiBatch{quad.MainTexture, material, {}});
        for (int i = 0; i < 4; ++i)
            Batches.back().Vertices.push_back({positions[i], uvs[i], tint});
    }

    // Clips an axis-aligned quad to the mask, moving its texture coordinates along; false when
    // nothing is left. A rotated quad is kept whole when its box is inside, dropped otherwise.
    static bool Clip(Vector2 (&positions)[4], Vector2 (&uvs)[4], const Rect& clip)
    {
        // Compares exactly, so even a quad turned by 90 degrees counts as rotated.
        const bool aligned = positions[0].x == positions[1].x && positions[2].x == positions[3].x &&
                             positions[0].y == positions[3].y && positions[1].y == positions[2].y;
        float xMin = positions[0].x, xMax = positions[0].x, yMin = positions[0].y, yMax = positions[0].y;
        for (const Vector2& p : positions) {
            xMin = std::min(xMin, p.x);
            xMax = std::max(xMax, p.x);
            yMin = std::min(yMin, p.y);
            yMax = std::max(yMax, p.y);
        }
        // Merely touching the mask's edge counts as outside.
        if (xMax <= clip.xMin() || xMin >= clip.xMax() || yMax <= clip.yMin() || yMin >= clip.yMax())
            return false;
        const bool inside = xMin >= clip.xMin() && xMax <= clip.xMax() && yMin >= clip.yMin() && yMax <= clip.yMax();
        if (inside)
            return true;
        if (!aligned)
            return false;
        const Rect box = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
        for (int i = 0; i < 4; ++i) {
            const Vector2 clamped(std::clamp(positions[i].x, clip.xMin(), clip.xMax()),
                                  std::clamp(positions[i].y, clip.yMin(), clip.yMax()));
            // Texture coordinates follow bilinearly across the quad's box.
            const Vector2 t = box.PointToNormalized(clamped);
            const Vector2 uvMin = uvs[0]; // bottom-left corner's coordinates
            const Vector2 uvMax = uvs[2]; // top-right corner's coordinates
            uvs[i] = Vector2(uvMin.x + (uvMax.x - uvMin.x) * t.x, uvMin.y + (uvMax.y - uvMin.y) * t.y);
            positions[i] = clamped;
        }
        return true;
    }

    // Alpha and clip are passed by value, so a group or mask affects its own object and those
    // below it but not its siblings.
    void Walk(GameObject* go, float alpha, std::optional<Rect> clip)
    {
        // Nested canvases that draw on their own are left out because Build reaches them through
        // SortedCanvases; walking them here would draw them twice. Start is exempt, or its own
        // walk would stop at once.
        if (!go->activeInHierarchy() || (go != Start && Canvas::DrawsOnItsOwn(go)))
            return;
        for (CanvasGroup* group : go->GetComponents<CanvasGroup>())
            if (group->enabled())
                alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        // An object without a RectTransform draws and masks nothing, but its children are still
        // walked.
        if (rt != nullptr) {
            for (RectMask* mask : go->GetComponents<RectMask>()) {
                if (!mask->enabled())
                    continue;
                // Masks are applied before the graphics, so an object's own graphics are clipped
                // by its mask as well.
                clip = clip ? Intersect(*clip, rt->worldRect()) : rt->worldRect();
                // Nothing can show through an empty clip, so the children are skipped too.
                if (clip->width <= 0.0f || clip->height <= 0.0f)
                    return;
            }
            const Matrix4x4 toWorld = rt->localToWorldMatrix();
            for (Graphic* graphic : go->GetComponents<Graphic>()) {
                if (!graphic->enabled())
                    continue;
                // Without this the previous graphic's quads would be added again. Sharing the
                // buffer works because the children are walked only after this loop is done with
                // it.
                Scratch.clear();
                graphic->PopulateMesh(Scratch, PixelsPerUnit);
                for (const UiQuad& quad : Scratch)
                    AddQuad(quad, toWorld, alpha, clip, graphic->material());
            }
        }
        // Children come after their parent's graphics, and later siblings after earlier ones, so
        // they are drawn on top.
        for (int i = 0; i < go->childCount(); ++i)
            Walk(go->GetChild(i), alpha, clip);
    }
};

} // namespace

void CanvasBatcher::Append(Canvas& canvas, std::vector<UiBatch>& batches)
{
    GameObject* start = canvas.gameObject();
    Walker walker{batches, canvas.scaleFactor(), start, {}};
    // A nested canvas is still faded and clipped by what is above it.
    const float alpha = start->parent() != nullptr ? CanvasGroup::EffectiveAlpha(start->parent()) : 1.0f;
    // Both values start from the parent, since Walk applies the groups and masks on `start`
    // itself.
    walker.Walk(start, alpha, ClipAbove(start));
}

std::vector<UiBatch> CanvasBatcher::Build(World& world)
{
    std::vector<UiBatch> batches;
    for (Canvas* canvas : Canvas::SortedCanvases(world))
        Append(*canvas, batches);
    return batches;
}

} // namespace Engine
