#pragma once
// The cabin: floor pan with tunnel, firewall and rear bulkhead, dashboard, steering wheel,
// seats, mats, gear stick, pedals and the rear-view mirror, sized from the body around them.
// Everything is in car space; the generator places each piece as its own part. The driver
// sits on the left.
#include "content/cars/geometry/BodySurface.h"
#include "content/cars/geometry/MeshSection.h"

namespace Content::Cars {

struct SeatPlace {
    Engine::Vector3 Base;     // centre of the seat's foot on the floor
    Engine::Vector3 Cushion;  // top centre of the cushion
    Engine::Vector3 Backrest; // centre of the backrest's front
    bool Rear = false;
};

class InteriorGeometry {
public:
    explicit InteriorGeometry(const BodySurface& surface);

    float FloorHeight() const { return _floor; }
    float HalfWidth() const { return _halfWidth; }
    float DashboardRear() const { return _dashRear; }
    float FrontSeatZ() const { return _frontSeatZ; }
    float RearSeatZ() const { return _rearSeatZ; }
    float DriverX() const { return -_seatX; }
    float SeatX() const { return _seatX; }

    // Sub-mesh 0 carpet, 1 plastic.
    MeshSection Shell() const;
    MeshSection Dashboard() const;
    // The steering wheel in its own space: rim in the XY plane, column along +Z (toward the
    // dashboard); Steering() is where it sits and how it is turned.
    MeshSection SteeringWheel() const;
    Engine::Vector3 SteeringCentre() const;
    Engine::Quaternion SteeringTilt() const;
    SeatPlace Seat(bool rear, bool left) const;
    // Sub-mesh 0 upholstery, 1 plastic; in car space.
    MeshSection SeatMesh(bool rear, bool left) const;
    // The mat's centre on the floor and the mat itself (carpet), in car space.
    Engine::Vector3 MatCentre(bool rear, bool left) const;
    MeshSection Mat(bool rear, bool left) const;
    MeshSection GearStick() const;
    MeshSection FootPedals() const;
    MeshSection RearViewMirror() const;
    // An armrest for the inside of a door whose panel lies at x (car space), along z0..z1.
    MeshSection Armrest(float x, float z0, float z1) const;

private:
    const BodySurface& _surface;
    float _floor = 0, _halfWidth = 0, _dashRear = 0, _frontSeatZ = 0, _rearSeatZ = 0, _seatX = 0, _rearWall = 0;
};

} // namespace Content::Cars
