#pragma once
// The transform of a UI element: a rectangle placed by anchors (fractions of the parent's rect),
// a pivot (fraction of its own rect) and the offsets anchored position and size delta. Its
// local position follows from those; moving it through Transform (tweens of local or world
// position) updates the anchored position to match. Under an overlay canvas, world positions
// are screen pixels. Add it first on a fresh object: it replaces the plain Transform.
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

#include <array>

namespace Engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    // -- placement
    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    // Size on one axis, keeping the anchors (changes the size delta).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches over the whole parent rect with no offsets.
    void Stretch();

    // -- geometry
    // In local space: the pivot is the origin.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Axis-aligned box around the world corners (screen pixels under an overlay canvas).
    Rect worldRect() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // Screen point (overlay canvas) to this rect's local space; false if it can't be inverted.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;

    RectTransform* parentRect() const;

    // Recomputes the local position from the anchors for this rect and every rect below it
    // (after the parent's rect changed or after reparenting).
    void RefreshPlacement();
    // The same for this rect alone.
    void RefreshOwnPlacement() { Place(); }

protected:
    void OnPoseChanged() override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReferencePoint(const Rect& parent) const;
    void Place();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    bool _placing = false;
};

} // namespace Engine
