/*
 * Provides a small value type with arithmetic, comparison and geometric helpers, most of it usable
 * in constant expressions. Operators take and return copies, and the compound forms are built on
 * the binary ones, so a formula lives in one place. Angle, length clamping and stepping are
 * forwarded to the VectorMath helpers. Division is unchecked and follows float rules, whereas
 * normalizing guards against tiny lengths.
 */
#pragma once
// 2D vector of floats (screen points, UI sizes, texture coordinates).
// == is approximate: true when the two points are closer than 1e-5.
#include "engine/core/Mathf.h"
#include "engine/core/VectorMath.h"

#include <stdexcept>

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Serves both as the shortest length that can be normalized and as the distance within which
    // == holds.
    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // ---- constants
    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // ---- properties
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    // Unit length, or zero when shorter than 1e-5.
    Vector2 normalized() const
    {
        const float mag = magnitude();
        // Dividing by a tiny length would blow up rounding noise or give NaN, so such vectors
        // collapse to zero. Callers that need a direction must handle that result.
        return mag > kEpsilon ? Vector2(x / mag, y / mag) : zero();
    }
    void Normalize() { *this = normalized(); }
    void Set(float newX, float newY) { x = newX; y = newY; }

    // Returns a reference, so v[1] = 2 writes y; an index other than 0 or 1 throws.
    float& operator[](int index)
    {
        switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw std::out_of_range("Invalid Vector2 index");
        }
    }
    // Reuses the switch above. The cast does not let a const vector be changed, since the value is
    // returned as a copy.
    float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

    // ---- operators
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    // Component-wise.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    // Component-wise, so a zero in either part of b gives infinity or NaN on that axis.
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }
    // Compares squared lengths to avoid a square root. Closeness does not chain: a == b and b == c
    // do not imply a == c, so do not use it for hashing or ordered keys.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
    friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

    // ---- static helpers
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // t is held to 0..1, so the result stays between a and b; LerpUnclamped extrapolates, giving
    // 20 for 0 to 10 at t = 2.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per axis, so the result may be neither input: (1,5) and (3,2) give (1,2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // normal must have unit length, or the result is scaled wrongly. Direction (1,-1) on normal
    // (0,1): the dot product is -1, the factor 2, the result (1,1).
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal)
    {
        const float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y};
    }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to) { return VectorMath::Angle(from, to); }
    // Positive when to is counter-clockwise from from.
    static float SignedAngle(Vector2 from, Vector2 to)
    {
        // The sign comes from the 2D cross product: from (1,0) to (0,1) it is 1 * 1 - 0 * 0 = 1,
        // giving +90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) { return VectorMath::ClampMagnitude(v, maxLength); }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
    {
        return VectorMath::MoveTowards(current, target, maxDistanceDelta);
    }
};

} // namespace Engine
