/*
 * Checks quaternion rotations and 4x4 transforms against values worked out by hand in a
 * left-handed space with right on +X, up on +Y and forward on +Z. Most tests walk a table of cases
 * and compare with a tolerance, and where a rotation can be written in two ways both forms must
 * give the same answer. The matrix tests then build on those rotations: storage layout,
 * scale-rotate-translate order, inverses, projections and the look-at matrix. Angles are in
 * degrees throughout, and no test keeps state for another.
 */
#include "MathPrinters.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"

#include <gtest/gtest.h>

using namespace Engine;

// Each row turns one axis by a quarter or half turn, so a wrong handedness shows up as the
// opposite axis rather than as a small error.
TEST(Quaternion, RotatesAxesLeftHanded)
{
    struct Case {
        const char* what;
        Quaternion rotation;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {"+90 Y: forward -> right", Quaternion::Euler(0, 90, 0), Vector3::forward(), Vector3::right()},
        {"+90 Y: right -> back", Quaternion::Euler(0, 90, 0), Vector3::right(), Vector3::back()},
        {"+90 X: forward -> down", Quaternion::Euler(90, 0, 0), Vector3::forward(), Vector3::down()},
        {"+90 X: up -> forward", Quaternion::Euler(90, 0, 0), Vector3::up(), Vector3::forward()},
        {"+90 Z: right -> up", Quaternion::Euler(0, 0, 90), Vector3::right(), Vector3::up()},
        {"+90 Z: up -> left", Quaternion::Euler(0, 0, 90), Vector3::up(), Vector3::left()},
        {"AngleAxis matches Euler", Quaternion::AngleAxis(90, Vector3::up()), Vector3::forward(), Vector3::right()},
        {"180 Y", Quaternion::Euler(0, 180, 0), Vector3::forward(), Vector3::back()},
        // Z first, then X, then Y: right -Z90-> up -X90-> forward -Y90-> right.
        {"order Z, X, Y", Quaternion::Euler(90, 90, 90), Vector3::right(), Vector3::right()},
        // up -Z90-> left -X90-> left -Y90-> forward.
        {"order Z, X, Y (up)", Quaternion::Euler(90, 90, 90), Vector3::up(), Vector3::forward()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(c.rotation * c.input, c.expected)) << c.what;
        // The matrix built from the same quaternion must agree with it, so a sign or transpose
        // slip in the conversion fails even when the quaternion itself is right.
        EXPECT_TRUE(Near(Matrix4x4::Rotate(c.rotation).MultiplyVector(c.input), c.expected)) << c.what << " (matrix)";
    }
}

TEST(Quaternion, EulerRoundTrips)
{
    // The pitches stay out of the range from 90 to 270 on purpose. Such a pitch has a second
    // spelling with yaw and roll turned by 180, for example (100, 0, 0) is the same rotation as
    // (80, 180, 180), so a row like that could not count on getting its own numbers back.
    const Vector3 angles[] = {
        {0, 0, 0}, {10, 20, 30}, {45, 0, 0}, {0, 270, 0}, {350, 10, 5}, {80, 200, 300}, {300, 45, 120}, {0, 0, 180},
    };
    for (const Vector3& e : angles) {
        const Quaternion q = Quaternion::Euler(e);
        EXPECT_TRUE(Near(q.eulerAngles(), e, 2e-3f)) << testing::PrintToString(e);
        // Compares rotations instead of angles, which holds even where several angle triples
        // describe one rotation.
        EXPECT_EQ(Quaternion::Euler(q.eulerAngles()), q) << testing::PrintToString(e);
    }
    // Equivalent angles come back in [0, 360).
    EXPECT_TRUE(Near(Quaternion::Euler(-90, 0, 0).eulerAngles(), {270, 0, 0}, 2e-3f));
    EXPECT_TRUE(Near(Quaternion::Euler(0, -30, 0).eulerAngles(), {0, 330, 0}, 2e-3f));
    // Pitch of 90 locks roll into yaw; the rotation itself survives.
    for (const Vector3& e : {Vector3(90, 30, 20), Vector3(270, 10, 40)}) {
        // At these pitches yaw and roll turn about the same vertical line. (90, 30, 20) is the
        // same rotation as (90, 10, 0), because roll works against yaw when looking down, and
        // (270, 10, 40) is the same as (270, 50, 0), because it adds when looking up.
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 back = q.eulerAngles();
        // Roll is fixed at zero and yaw carries the rest, which picks one answer out of endlessly
        // many.
        EXPECT_FLOAT_EQ(back.z, 0.0f);
        EXPECT_EQ(Quaternion::Euler(back), q) << testing::PrintToString(e);
    }
}

TEST(Quaternion, LookRotationTable)
{
    struct Case {
        Vector3 forward;
        Vector3 up;
    };
    // Besides plain directions the rows cover a forward that is not unit length, an up that is not
    // perpendicular to it, a nearly vertical view and, in (0, 1, 0) with up (0, 1, 0), a forward
    // parallel to up. That last row has a zero cross product, so only its forward direction is
    // checked.
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}}, {{1, 1, 1}, {0, 1, 0}},
        {{0, -1, 0.01f}, {0, 1, 0}}, {{3, 0, 4}, {1, 1, 0}}, {{0, 1, 0}, {0, 1, 0}}, {{0, 0, 5}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        // The length of the input must not matter: (3, 0, 4) has length 5 and has to come out as
        // (0.6, 0, 0.8).
        EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized())) << testing::PrintToString(c.forward);
        const Vector3 right = q * Vector3::right();
        // Up stays in the plane of forward and the requested up, on its side.
        if (Vector3::Cross(c.up, c.forward).sqrMagnitude() > 1e-6f) {
            // A right axis perpendicular to the requested up means no roll, but an upside-down
            // result would pass this too. The sign check on the next line rules that out.
            EXPECT_NEAR(Vector3::Dot(right, c.up), 0.0f, 1e-4f);
            EXPECT_GT(Vector3::Dot(q * Vector3::up(), c.up), 0.0f);
        }
    }
    // With no up given the result matches world up: facing +X, the viewer's right hand points to
    // -Z.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::right()) * Vector3::right(), Vector3::back()));
    // A zero vector has no direction to look in, so the answer is the identity and not a rotation
    // full of NaN.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, FromToInverseAndInterpolation)
{
    // The second and third pairs point in opposite directions, where any perpendicular axis gives
    // a valid half turn. The loop therefore checks only where the vector lands, not which axis was
    // used. The last pair differs only in length and needs no turn at all.
    const Vector3 pairs[][2] = {
        {{1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-1, 0, 0}}, {{1, 2, 3}, {-3, 1, 0}}, {{0, 1, 0}, {0, 2, 0}},
    };
    for (const auto& p : pairs) {
        EXPECT_TRUE(Near(Quaternion::FromToRotation(p[0], p[1]) * p[0].normalized(), p[1].normalized()))
            << testing::PrintToString(p[0]) << " -> " << testing::PrintToString(p[1]);
    }
    const Quaternion q = Quaternion::Euler(10, 70, -20);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3}));

    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    // Halfway between two rotations the linear blend meets the spherical one by symmetry, which is
    // why both expect 45. Other values of t would not have to agree.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Lerp(a, b, 0.5f)), 45.0f, 1e-3f);
    // t is clamped to 1; running on to 2 would give 180 degrees instead of 90.
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30.0f)), 30.0f, 1e-3f);
    // The step of 200 degrees is larger than the 90 that remain, so it must stop at the target
    // without overshooting.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 200.0f), b);
    // The long way round is never taken: -q is the same rotation.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    // Blending towards negB without flipping its sign would end 135 degrees away from a instead of
    // 45.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, negB, 0.5f)), 45.0f, 1e-3f);
    // Composition applies the right-hand side first.
    const Quaternion yThenX = Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(Near(yThenX * Vector3::forward(), Vector3::right()));
    // Tells the two orders apart: right -Y90-> back -X90-> up, while turning about X first would
    // leave it at back.
    EXPECT_TRUE(Near(yThenX * Vector3::right(), Vector3::up()));

    float angle = 0.0f;
    Vector3 axis;
    // The axis has length 2 on purpose; it must be normalised on the way in, or both the angle and
    // the axis read back would be off.
    Quaternion::AngleAxis(40.0f, {0, 0, 2}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 40.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::forward()));
}

TEST(Matrix4x4, StorageIsColumnMajor)
{
    // Element (row, column) sits at m[column * 4 + row], so the translation in column 3 fills
    // m[12] to m[14]. The call operator takes the row first, and transposing moves the translation
    // into row 3.
    const Matrix4x4 t = Matrix4x4::Translate({5, 6, 7});
    EXPECT_FLOAT_EQ(t.m[12], 5.0f);
    EXPECT_FLOAT_EQ(t.m[13], 6.0f);
    EXPECT_FLOAT_EQ(t.m[14], 7.0f);
    EXPECT_FLOAT_EQ(t(0, 3), 5.0f);
    EXPECT_EQ(t.transpose().GetRow(3), Vector4(5, 6, 7, 1));
}

TEST(Matrix4x4, TRSMultiplyPointTable)
{
    struct Case {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Vector3 point;
        Vector3 expected;
    };
    // In the fourth row (0, 0, 1) scales to (0, 0, 2), turns to (2, 0, 0) and moves to (3, 2, 3).
    // Rotating before scaling would give (2, 2, 3), because the factor 2 would then miss the X
    // axis.
    const Case cases[] = {
        {{0, 0, 0}, Quaternion::identity(), {1, 1, 1}, {1, 2, 3}, {1, 2, 3}},
        {{10, 0, 0}, Quaternion::identity(), {1, 1, 1}, {1, 2, 3}, {11, 2, 3}},
        {{0, 0, 0}, Quaternion::identity(), {2, 3, 4}, {1, 1, 1}, {2, 3, 4}},
        // Scale, then rotate (+90 Y sends +Z to +X), then translate.
        {{1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 2}, {0, 0, 1}, {3, 2, 3}},
        {{0, 5, 0}, Quaternion::Euler(90, 0, 0), {1, 1, 1}, {0, 1, 0}, {0, 5, 1}},
    };
    for (const Case& c : cases) {
        const Matrix4x4 trs = Matrix4x4::TRS(c.position, c.rotation, c.scale);
        EXPECT_TRUE(Near(trs.MultiplyPoint(c.point), c.expected));
        // The 3x4 form matches the full one here because these matrices are affine and leave w at
        // 1. It cannot be swapped in for a perspective matrix, which needs the divide.
        EXPECT_TRUE(Near(trs.MultiplyPoint3x4(c.point), c.expected));
        // A direction ignores the translation, hence the position is taken off the expected point.
        EXPECT_TRUE(Near(trs.MultiplyVector(c.point), c.expected - c.position));
        const Matrix4x4 composed = Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(c.rotation) * Matrix4x4::Scale(c.scale);
        EXPECT_EQ(composed, trs);
    }
}

TEST(Matrix4x4, InverseTimesMatrixIsIdentity)
{
    // The perspective matrix takes w from the view depth, so it is not affine. It keeps the
    // inverse honest as a general 4x4 inverse, where a shortcut for rotation plus translation
    // would pass only some of the rows.
    const Matrix4x4 matrices[] = {
        Matrix4x4::identity(),
        Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(30, 60, 90), {2, 0.5f, 3}),
        Matrix4x4::TRS({100, 0, -50}, Quaternion::Euler(-10, 200, 5), {1, 1, 1}),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
        Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 100),
        Matrix4x4::LookAt({1, 2, 3}, {4, 0, -1}, Vector3::up()),
    };
    for (const Matrix4x4& m : matrices) {
        EXPECT_EQ(m.inverse() * m, Matrix4x4::identity());
        EXPECT_EQ(m * m.inverse(), Matrix4x4::identity());
    }
    // Flattening Y makes the determinant 0. Callers get the zero matrix as the sign that there is
    // no inverse.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarPlanes)
{
    const float zNear = 0.5f, zFar = 100.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, zNear, zFar);
    struct Case {
        Vector3 view;
        Vector3 ndc;
    };
    // MultiplyPoint divides by w, which equals the view depth. For the last row, x is 200 / 2
    // (aspect) / 100 = 1 and y is -100 / 100 = -1. Depth runs from -1 at the near plane to 1 at
    // the far plane.
    const Case cases[] = {
        {{0, 0, zNear}, {0, 0, -1}},
        {{0, 0, zFar}, {0, 0, 1}},
        // 90 degrees vertical: the top edge at distance d is y = d; aspect 2 makes x = 2d.
        {{0, zNear, zNear}, {0, 1, -1}},
        {{2 * zFar, -zFar, zFar}, {1, -1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(p.MultiplyPoint(c.view), c.ndc)) << testing::PrintToString(c.view);
    }
    // The camera looks along +Z, so points in front of it get a positive w.
    EXPECT_FLOAT_EQ((p * Vector4(0, 0, 7, 1)).w, 7.0f);

    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 1, 11);
    EXPECT_TRUE(Near(o.MultiplyPoint({4, -3, 1}), {1, -1, -1}));
    // The orthographic depth uses the same -1 to 1 range: 1 is the near plane and 11 the far one.
    EXPECT_TRUE(Near(o.MultiplyPoint({-4, 3, 11}), {-1, 1, 1}));
}

TEST(Matrix4x4, LookAtIsTheViewersWorldMatrix)
{
    const Vector3 eye(0, 0, -10);
    const Matrix4x4 world = Matrix4x4::LookAt(eye, {10, 0, -10}, Vector3::up());
    EXPECT_TRUE(Near(world.GetPosition(), eye));
    EXPECT_TRUE(Near(world.MultiplyVector(Vector3::forward()), Vector3::right()));
    // The inverse of this matrix takes world points into the viewer's space. The target is 10
    // units away, so it lands straight ahead at z = 10.
    EXPECT_TRUE(Near(world.inverse().MultiplyPoint({10, 0, -10}), {0, 0, 10}));
}
