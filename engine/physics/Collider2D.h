#pragma once
// 2D colliders in the XY plane of the world (z ignored), for overlap queries.
#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {

class Collider2D : public Component {
public:
    Vector2 offset;

    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger) { _isTrigger = trigger; }

    // World-space centre in the XY plane.
    Vector2 worldCenter() const;
    virtual bool OverlapsCircle(Vector2 point, float radius) const = 0;
    // World-space box around the shape: flat (no depth) at the object's z.
    virtual Bounds bounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _isTrigger = false;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool OverlapsCircle(Vector2 point, float otherRadius) const override;
    Bounds bounds() const override;
    float worldRadius() const;
};

// Axis-aligned in the XY plane (rotation about z is not applied).
class BoxCollider2D : public Collider2D {
public:
    Vector2 size = Vector2(1.0f, 1.0f);
    bool OverlapsCircle(Vector2 point, float radius) const override;
    Bounds bounds() const override;
    Vector2 worldHalfSize() const;
};

} // namespace Engine
