#pragma once
// Rotation as a unit quaternion (x, y, z vector part, w scalar part).
// Euler angles are degrees applied Z first, then X, then Y (all about world axes).
// Positive angles turn clockwise when looking along the axis (left-handed):
// +90 about Y turns forward (+Z) into right (+X).
// == is approximate: true when the rotations differ by a tiny angle (dot > 1 - 1e-6).
#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr float kEpsilon = 1e-6f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // ---- construction
    static Quaternion AngleAxis(float angleDegrees, Vector3 axis)
    {
        const Vector3 n = axis.normalized();
        const float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
        const float s = Mathf::Sin(half);
        return {n.x * s, n.y * s, n.z * s, Mathf::Cos(half)};
    }
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees)
    {
        return AngleAxis(yDegrees, Vector3::up()) * AngleAxis(xDegrees, Vector3::right()) *
               AngleAxis(zDegrees, Vector3::forward());
    }
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Rotation whose forward is `forward` and whose up is as close to `upwards` as it can be.
    // Identity for a zero forward; when upwards is parallel to forward, the shortest turn from +Z.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    // Shortest rotation turning fromDirection onto toDirection.
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
    // Rotation from the columns of an orthonormal basis.
    static Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward);

    // ---- properties
    // Degrees, each in [0, 360). Pitch at +-90 puts all the roll into yaw (z is 0).
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees) { *this = Euler(degrees); }
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // The rotation as an angle in degrees about a unit axis.
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;

    // ---- operators
    // a * b applies b first, then a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b)
    {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v)
    {
        const Vector3 u(q.x, q.y, q.z);
        const Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }
    Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
    friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - kEpsilon; }
    friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

    // ---- static helpers
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b)
    {
        const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
        return dot > 1.0f - kEpsilon ? 0.0f : Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
    }
    static constexpr Quaternion Inverse(Quaternion q)
    {
        const float sqr = Dot(q, q);
        if (sqr <= 0.0f) {
            return identity();
        }
        return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
    }
    // Identity when q is (nearly) zero.
    static Quaternion Normalize(Quaternion q)
    {
        const float mag = Mathf::Sqrt(Dot(q, q));
        if (mag < Mathf::Epsilon) {
            return identity();
        }
        return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
    }
    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc; t clamped. Cheaper than Slerp.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta (negative turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta)
    {
        const float angle = Angle(from, to);
        if (angle == 0.0f) {
            return to;
        }
        return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
    }
};

// ---- definitions

inline Quaternion Quaternion::FromBasis(Vector3 r, Vector3 u, Vector3 f)
{
    // Rotation matrix columns r, u, f; pick the largest diagonal term for stability.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

inline Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection)
{
    const Vector3 from = fromDirection.normalized();
    const Vector3 to = toDirection.normalized();
    if (from == Vector3::zero() || to == Vector3::zero()) {
        return identity();
    }
    const float dot = Vector3::Dot(from, to);
    if (dot >= 1.0f - kEpsilon) {
        return identity();
    }
    if (dot <= -1.0f + kEpsilon) {
        // Opposite: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::right(), from);
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::up(), from);
        }
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 axis = Vector3::Cross(from, to);
    return Normalize({axis.x, axis.y, axis.z, 1.0f + dot});
}

inline Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards)
{
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) {
        return identity();
    }
    Vector3 r = Vector3::Cross(upwards, f);
    if (r.sqrMagnitude() < 1e-10f) {
        return FromToRotation(Vector3::forward(), f);
    }
    r.Normalize();
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

inline Vector3 Quaternion::eulerAngles() const
{
    const Quaternion q = normalized();
    // Elements of the rotation matrix R = Ry * Rx * Rz that the angles come from.
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);

    const float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex, ey, ez;
    if (Mathf::Abs(sinX) < 0.99999f) {
        ex = Mathf::Asin(sinX);
        ey = Mathf::Atan2(m02, m22);
        ez = Mathf::Atan2(m10, m11);
    } else {
        // Gimbal lock: yaw and roll turn about the same axis; keep it all in yaw.
        ex = sinX > 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        ey = Mathf::Atan2(-m20, m00);
        ez = 0.0f;
    }
    auto wrap = [](float radians) {
        const float degrees = Mathf::Repeat(radians * Mathf::Rad2Deg, 360.0f);
        return degrees >= 360.0f ? 0.0f : degrees;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

inline void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const
{
    const Quaternion q = normalized();
    const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angleDegrees = 2.0f * Mathf::Acos(w) * Mathf::Rad2Deg;
    const float s = Mathf::Sqrt(1.0f - w * w);
    axis = s < 1e-6f ? Vector3::right() : Vector3(q.x / s, q.y / s, q.z / s);
}

inline Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float wa, wb;
    if (cosTheta > 0.9995f) {
        // Nearly the same rotation: lerp avoids dividing by a tiny sine.
        wa = 1.0f - t;
        wb = t;
    } else {
        const float theta = Mathf::Acos(cosTheta);
        const float sinTheta = Mathf::Sin(theta);
        wa = Mathf::Sin((1.0f - t) * theta) / sinTheta;
        wb = Mathf::Sin(t * theta) / sinTheta;
    }
    return Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

inline Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t)
{
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Normalize({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

} // namespace Engine
