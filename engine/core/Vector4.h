/*
 * Provides the four-component value type, with w taking part in lengths, dot products and
 * comparisons like the other components. It converts implicitly to and from the smaller vectors,
 * filling with zeros on the way up and cutting off components on the way down. Arithmetic works on
 * copies, and several helpers are written in terms of the operators, so a change to an operator
 * reaches them too.
 */
#pragma once
// 4D vector of floats (homogeneous points, matrix columns, packed parameters).
// == is approximate: true when the two are closer than 1e-5.
#include "engine/core/Mathf.h"
#include "engine/core/VectorMath.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <stdexcept>

namespace Engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector4() = default;
    // w defaults to 0, which in homogeneous coordinates means a direction; pass 1 for a point that
    // translation should move.
    constexpr Vector4(float x_, float y_, float z_, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    // Converts implicitly both ways; missing components are zero.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Drops w without dividing by it, so do any perspective divide first.
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Includes w: (0,0,3,4) has length 5, although its xyz part has length 3.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    // Unit length, or zero when shorter than 1e-5.
    Vector4 normalized() const
    {
        const float mag = magnitude();
        // Scales all four components together, w included; this is not a homogeneous divide.
        return mag > kEpsilon ? *this / mag : zero();
    }
    void Normalize() { *this = normalized(); }
    void Set(float newX, float newY, float newZ, float newW) { x = newX; y = newY; z = newZ; w = newW; }

    // Axis numbers 0 to 3 map to x, y, z, w and can be assigned through; others throw.
    float& operator[](int index)
    {
        switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Vector4 index");
        }
    }
    // Forwards to the switch above and returns a copy, so a const vector stays unchanged.
    float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return a * d; }
    // A zero divisor is not checked and gives infinity or NaN.
    friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    constexpr Vector4& operator+=(Vector4 b) { return *this = *this + b; }
    constexpr Vector4& operator-=(Vector4 b) { return *this = *this - b; }
    constexpr Vector4& operator*=(float d) { return *this = *this * d; }
    constexpr Vector4& operator/=(float d) { return *this = *this / d; }
    // w counts here too, so (1,2,3,0) and (1,2,3,1) differ. The tolerance makes it unfit for exact
    // keys.
    friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
    friend constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Does not limit t, so values outside 0..1 run past the end points; Lerp clamps first.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // Picks the smaller value per component, so the result can mix both inputs.
    static constexpr Vector4 Min(Vector4 a, Vector4 b)
    {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b)
    {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    static constexpr Vector4 Project(Vector4 a, Vector4 b)
    {
        const float sqr = Dot(b, b);
        // b may have any length, as its squared length is divided out: a = (3,4,0,0) on b =
        // (2,0,0,0) gives 2 * 6 / 4 = 3 in x. A near-zero b returns zero before the division.
        return sqr < Mathf::Epsilon ? zero() : b * (Dot(a, b) / sqr);
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta)
    {
        return VectorMath::MoveTowards(current, target, maxDistanceDelta);
    }
};

} // namespace Engine
