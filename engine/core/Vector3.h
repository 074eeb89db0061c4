/*
 * Provides the 3D value type used for positions, directions and scales, with its arithmetic,
 * projections, angles and smoothing. Operators work on copies, and the static helpers build on
 * them and on Dot and Cross. Everything is stateless except SmoothDamp, whose velocity the caller
 * keeps between calls. Converting to and from Vector2 is implicit, so a z value can be dropped
 * without any visible cast.
 */
#pragma once
// 3D vector of floats. World space is left-handed: +X right, +Y up, +Z forward.
// == is approximate: true when the two points are closer than 1e-5.
#include "engine/core/Mathf.h"
#include "engine/core/VectorMath.h"
#include "engine/core/Vector2.h"

#include <stdexcept>

namespace Engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector3() = default;
    // z defaults to zero, so two floats are enough for a point in the XY plane.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Both directions convert implicitly (z is dropped or zero), as game code mixes them.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    // With conversions both ways, adding a Vector2 to a Vector3 matches the operators of both
    // types equally well and is ambiguous; convert one side explicitly.
    constexpr operator Vector2() const { return {x, y}; }

    // ---- constants
    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // ---- properties
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    // Unit length, or zero when shorter than 1e-5.
    Vector3 normalized() const
    {
        const float mag = magnitude();
        // The length test comes before the division, so a zero vector yields zero and not NaN.
        return mag > kEpsilon ? Vector3(x / mag, y / mag, z / mag) : zero();
    }
    void Normalize() { *this = normalized(); }
    void Set(float newX, float newY, float newZ) { x = newX; y = newY; z = newZ; }

    // Gives write access by axis number, 0 to 2; other indexes throw.
    float& operator[](int index)
    {
        switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::out_of_range("Invalid Vector3 index");
        }
    }
    // Shares the switch above; returning a copy keeps the const vector unchanged.
    float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

    // ---- operators
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    constexpr Vector3& operator*=(float d) { return *this = *this * d; }
    constexpr Vector3& operator/=(float d) { return *this = *this / d; }
    // A tolerance test on the squared distance, so it is not transitive and does not suit exact
    // keys.
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
    friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

    // ---- static helpers
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Left-handed: Cross(right, up) == forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        // Order matters: swapping a and b flips the result. For right and up only the last term is
        // left, 1 * 1 - 0 * 0 = 1, which is forward.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t outside 0..1 continues along the line past a or b.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // The component-wise product; there is no operator* for two Vector3 values.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    // Expects a unit-length normal; flips the part of direction along it and keeps the rest.
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal)
    {
        return -2.0f * Dot(normal, direction) * normal + direction;
    }
    // Zero when onNormal is (nearly) zero.
    static constexpr Vector3 Project(Vector3 v, Vector3 onNormal)
    {
        const float sqr = Dot(onNormal, onNormal);
        // Guards the division below; the test is on the squared length.
        if (sqr < Mathf::Epsilon) {
            return zero();
        }
        // Dividing by the squared length means onNormal need not be normalized: (3,4,0) onto
        // (2,0,0) gives 6 / 4 = 1.5, hence (3,0,0).
        return onNormal * (Dot(v, onNormal) / sqr);
    }
    // Removes the part along the normal: (3,4,0) with normal (2,0,0) leaves (0,4,0). A near-zero
    // normal returns v unchanged.
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to) { return VectorMath::Angle(from, to); }
    // Positive when the turn from from to to is clockwise looking along axis.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
    {
        // From forward to right, the cross product is up, so with axis up the result is +90.
        // Reversing axis flips the sign.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) { return VectorMath::ClampMagnitude(v, maxLength); }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
    {
        return VectorMath::MoveTowards(current, target, maxDistanceDelta);
    }
    // Spring towards target per axis; currentVelocity is carried between calls.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime)
    {
        // Clamp the whole step's length, then damp each axis like Mathf::SmoothDamp.
        smoothTime = Mathf::Max(0.0001f, smoothTime);
        // The floor on smoothTime above keeps this division finite.
        const float omega = 2.0f / smoothTime;
        const float k = omega * deltaTime;
        // Approximates exp(-k) without calling it: at k = 1 the divisor is 2.715, giving about
        // 0.368. It stays between 0 and 1 for any non-negative step.
        const float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
        // Limits the distance the spring sees, and so its speed: maxSpeed 10 with smoothTime 0.3
        // allows 3 units. Clamping the whole vector keeps the direction towards target.
        const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
        const Vector3 clampedTarget = current - change;
        // Has to read the old velocity, before the next line overwrites it.
        const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * decay;
        Vector3 output = clampedTarget + (change + temp) * decay;
        // Positive when output lies beyond the real target: going from 0 to 10 and landing on 10.5
        // gives 10 * 0.5. Snapping there and clearing the velocity prevents oscillation.
        if (Dot(target - current, output - target) > 0.0f) {
            output = target;
            currentVelocity = zero();
        }
        return output;
    }
};

} // namespace Engine
