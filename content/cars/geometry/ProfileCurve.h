#pragma once
// A smooth line y(x) through control points: straight between them, with each inner corner
// rounded by a parabolic fillet that starts `Round` before the point and ends `Round` after it
// (clamped to a little under half of each neighbouring segment). x must increase from point
// to point; outside the points the line keeps the end heights.
#include <vector>

namespace Content::Cars {

class ProfileCurve {
public:
    struct Point {
        float X = 0.0f;
        float Y = 0.0f;
        float Round = 0.0f;
    };

    ProfileCurve() = default;
    explicit ProfileCurve(const std::vector<Point>& points);

    float operator()(float x) const;
    float Slope(float x) const;

private:
    struct Piece {
        float X0, Y0, X1, Y1; // a straight piece, or a fillet from (X0,Y0) to (X1,Y1)
        bool Fillet = false;
        float Cx = 0, Cy = 0;  // the fillet's control point
    };
    std::vector<Piece> _pieces;
};

} // namespace Content::Cars
