#pragma once
// A wheel in its own space: axle along X, centre at the origin, the rim's face toward +X (a
// right-hand wheel; mirror it for the left). The tyre is a treaded closed ring, the rim a dished
// face with a hole between every two spokes and a barrel behind it, the brake disc sits inside.
#include "content/cars/geometry/CarShape.h"
#include "content/cars/geometry/MeshSection.h"

#include <vector>

namespace Content::Cars {

class WheelGeometry {
public:
    explicit WheelGeometry(const CarShape& shape);

    MeshSection Tyre() const;
    MeshSection Rim() const;
    MeshSection BrakeDisc() const;
    // Centres of the rim's holes on its face, in wheel space (one per hole, face side).
    std::vector<Engine::Vector3> HoleCentres() const;

private:
    float FaceX(float rho) const;
    float SpokeShare(float rho) const;
    float Angle(int column, float rho) const;

    CarShape _shape;
    float _radius = 0, _width = 0, _rimRadius = 0;
    int _spokes = 5;
};

} // namespace Content::Cars
