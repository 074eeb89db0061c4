/*
 * Builds, combines, applies and inverts the transforms that carry points and directions from one
 * space to another. The static builders fill a matrix, operator* chains two of them with the
 * right-hand factor acting first, and the Multiply methods take a point or direction through the
 * result. determinant() and inverse() both construct the private Cofactors, which does all the
 * expansion work. Matrices are plain values with no shared state, so the only order that matters
 * is that of the factors.
 */
#pragma once
// 4x4 float matrix acting on column vectors (p' = M * p).
// Storage is column-major: element (row, col) is m[col * 4 + row], so m[12..14] is the
// translation and the array can be handed to GL as it is.
//
// Projections are for a left-handed view space looking down +Z (x right, y up). They map
// view z = near to clip z/w = -1 and z = far to +1, x and y to [-1, 1], with clip w = view z
// for Perspective. The renderer adapts this to GL's own view convention; nothing else needs to.
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace Engine {

struct Matrix4x4 {
    // A default matrix is all zeros, not identity. Perspective relies on this: it sets five
    // elements and leaves the rest, including (3, 3), at 0.
    float m[16] = {};

    constexpr Matrix4x4() = default;
    // From four columns.
    constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w}
    {
    }

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity()
    {
        // Each inner brace is a column, not a row, here and in the builders below.
        return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    }

    // ---- elements
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    // Indices are not checked: row and col must be 0 to 3. (1, 3) reads m[13], the y translation.
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    constexpr Vector4 GetColumn(int col) const { return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]}; }
    // Elements of a row lie four apart: row 1 is m[1], m[5], m[9], m[13].
    constexpr Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    constexpr void SetColumn(int col, Vector4 v)
    {
        m[col * 4] = v.x; m[col * 4 + 1] = v.y; m[col * 4 + 2] = v.z; m[col * 4 + 3] = v.w;
    }
    constexpr void SetRow(int row, Vector4 v)
    {
        m[row] = v.x; m[4 + row] = v.y; m[8 + row] = v.z; m[12 + row] = v.w;
    }
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // ---- builders
    static constexpr Matrix4x4 Translate(Vector3 v)
    {
        return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {v.x, v.y, v.z, 1}};
    }
    static constexpr Matrix4x4 Scale(Vector3 v)
    {
        return {{v.x, 0, 0, 0}, {0, v.y, 0, 0}, {0, 0, v.z, 0}, {0, 0, 0, 1}};
    }
    // Expects a unit quaternion and does not normalise it; another length gives a matrix that is
    // not a pure rotation. For +90 about Y, q is about (0, 0.707, 0, 0.707), so yy = wy = 0.5 and
    // the third column becomes (1, 0, 0): forward turns into right.
    static constexpr Matrix4x4 Rotate(Quaternion q)
    {
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        return {{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy), 0},
                {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx), 0},
                {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy), 0},
                {0, 0, 0, 1}};
    }
    // Scale first, then rotate, then translate.
    static constexpr Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale)
    {
        Matrix4x4 r = Rotate(rotation);
        // Scaling the columns equals Rotate * Scale without a full product. Scaling rows instead
        // would apply the scale after the rotation.
        for (int i = 0; i < 4; ++i) {
            r.m[i] *= scale.x;
            r.m[4 + i] *= scale.y;
            r.m[8 + i] *= scale.z;
        }
        r.m[12] = position.x;
        r.m[13] = position.y;
        r.m[14] = position.z;
        return r;
    }
    // fovDegrees is the vertical field of view; aspect is width / height.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar)
    {
        // Cotangent of half the angle: 90 degrees gives 1, and a narrower view gives a larger
        // factor. aspect must not be 0, and zNear and zFar must differ.
        const float f = 1.0f / Mathf::Tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
        const float depth = zFar - zNear;
        Matrix4x4 r;
        r(0, 0) = f / aspect;
        r(1, 1) = f;
        // With near 1 and far 3 this is 2 and the offset is -3: z = 1 gives -1 / 1 = -1, and z = 3
        // gives 3 / 3 = 1.
        r(2, 2) = (zFar + zNear) / depth;
        r(2, 3) = -2.0f * zFar * zNear / depth;
        r(3, 2) = 1.0f;
        return r;
    }
    static constexpr Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
    {
        // Starting from identity keeps the bottom row at (0, 0, 0, 1), so w stays 1 and depth is
        // linear. The two bounds of each pair must differ.
        Matrix4x4 r = identity();
        r(0, 0) = 2.0f / (right - left);
        r(1, 1) = 2.0f / (top - bottom);
        r(2, 2) = 2.0f / (zFar - zNear);
        // Moves the middle of the box to 0: left 0 and right 10 give scale 0.2 and offset -1, so 0
        // maps to -1 and 10 to 1.
        r(0, 3) = -(right + left) / (right - left);
        r(1, 3) = -(top + bottom) / (top - bottom);
        r(2, 3) = -(zFar + zNear) / (zFar - zNear);
        return r;
    }
    // The world matrix of an object at from whose forward points at to (a camera's
    // transform); its inverse() is the view matrix.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up)
    {
        // When from equals to, LookRotation returns identity, leaving a plain translation.
        return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
    }

    // ---- operations
    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
    {
        // Results go to a separate matrix, so m = m * n never reads an element already
        // overwritten.
        Matrix4x4 r;
        for (int col = 0; col < 4; ++col) {
            for (int row = 0; row < 4; ++row) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) {
                    sum += a(row, k) * b(k, col);
                }
                r(row, col) = sum;
            }
        }
        return r;
    }
    friend constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v)
    {
        // v.w weights the translation column: 1 moves the vector as a point, 0 leaves it unmoved
        // as a direction.
        return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
                a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
                a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
                a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
    }
    // Approximate, column by column (see Vector4).
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b)
    {
        for (int col = 0; col < 4; ++col) {
            if (a.GetColumn(col) != b.GetColumn(col)) {
                return false;
            }
        }
        return true;
    }
    friend constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

    // A point with the full projective divide.
    constexpr Vector3 MultiplyPoint(Vector3 p) const
    {
        const Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
        // Under Perspective w is view z, so a point at z = 2 is halved. At z = 0 the factor 1
        // returns the undivided values instead of infinities.
        const float invW = r.w != 0.0f ? 1.0f / r.w : 1.0f;
        return {r.x * invW, r.y * invW, r.z * invW};
    }
    // A point through an affine matrix (ignores the bottom row): faster.
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const
    {
        // Matches MultiplyPoint when the bottom row is (0, 0, 0, 1), as TRS leaves it; a
        // Perspective matrix needs the divide skipped here.
        return {(*this)(0, 0) * p.x + (*this)(0, 1) * p.y + (*this)(0, 2) * p.z + (*this)(0, 3),
                (*this)(1, 0) * p.x + (*this)(1, 1) * p.y + (*this)(1, 2) * p.z + (*this)(1, 3),
                (*this)(2, 0) * p.x + (*this)(2, 1) * p.y + (*this)(2, 2) * p.z + (*this)(2, 3)};
    }
    // A direction: no translation.
    constexpr Vector3 MultiplyVector(Vector3 v) const
    {
        // Scale still applies, so a unit direction can come back with another length.
        return {(*this)(0, 0) * v.x + (*this)(0, 1) * v.y + (*this)(0, 2) * v.z,
                (*this)(1, 0) * v.x + (*this)(1, 1) * v.y + (*this)(1, 2) * v.z,
                (*this)(2, 0) * v.x + (*this)(2, 1) * v.y + (*this)(2, 2) * v.z};
    }

    constexpr Matrix4x4 transpose() const
    {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                r(row, col) = (*this)(col, row);
            }
        }
        return r;
    }
    constexpr float determinant() const
    {
        // Computes the whole adjugate too, so calling this before inverse() does that work twice.
        const Cofactors c(*this);
        return c.det;
    }
    // zero() when the matrix is singular.
    constexpr Matrix4x4 inverse() const
    {
        const Cofactors c(*this);
        // Only an exact zero is caught; a nearly singular matrix goes on to give very large
        // elements. Through the zero result, MultiplyPoint sends every finite point to the origin.
        if (c.det == 0.0f) {
            return zero();
        }
        Matrix4x4 r;
        const float invDet = 1.0f / c.det;
        for (int i = 0; i < 16; ++i) {
            // Inverse = adjugate / determinant. For Scale(2, 1, 1) the determinant is 2 and adj[0]
            // is 1, giving 0.5.
            r.m[i] = c.adj[i] * invDet;
        }
        return r;
    }
    constexpr bool isIdentity() const { return *this == identity(); }

private:
    // Adjugate (column-major, like m) and determinant by cofactor expansion.
    struct Cofactors {
        float adj[16] = {};
        float det = 0.0f;

        constexpr explicit Cofactors(const Matrix4x4& mat)
        {
            const float* a = mat.m;
            // Each entry is a signed 3x3 determinant, already transposed: adj[4] is the cofactor
            // of a[1], leaving out row 1 and column 0. Changing one index or sign breaks
            // inverse().
            adj[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
            adj[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
            adj[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
            adj[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
            adj[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
            adj[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
            adj[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
            adj[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
            adj[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
            adj[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
            adj[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
            adj[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
            adj[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
            adj[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
            adj[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
            adj[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
            // Expands along the first column, so it must follow the adj entries it reads.
            det = a[0] * adj[0] + a[1] * adj[4] + a[2] * adj[8] + a[3] * adj[12];
        }
    };
};

} // namespace Engine
