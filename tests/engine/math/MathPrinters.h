/*
 * Gives gtest readable text for vectors, quaternions and colours, and adds a tolerant comparison
 * for Vector3. Near builds its failure message through PrintToString, which in turn finds the
 * PrintTo overloads here.
 */
#pragma once
// Readable gtest failure output for the math types.
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace Engine {

// gtest finds PrintTo by argument-dependent lookup, so the overloads must stay in the namespace of
// the types they print.
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Vector4& v, std::ostream* os)
{
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os)
{
    *os << "Q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os)
{
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

} // namespace Engine

// Vectors within tol of each other on every axis; use as EXPECT_TRUE(Near(a, b)).
inline testing::AssertionResult Near(Engine::Vector3 a, Engine::Vector3 b, float tol = 1e-4f)
{
    // The limit is inclusive and applies to each axis alone, not to the distance. A NaN on any
    // axis fails, because comparisons with NaN are false.
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << testing::PrintToString(a) << " vs " << testing::PrintToString(b)
                                       << " (tolerance " << tol << ")";
}
