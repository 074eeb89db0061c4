/*
 * Places the named anchors of a car from measurements that other geometry classes already made,
 * and appends them to model.Anchors. Cabin places start from the mats and seats and get small
 * fixed offsets, paint scratches are cast onto the body, and the camera views scale with the car's
 * length, width and height. Anchors point to parts by name alone, so the strings here must match
 * the names given to the parts and to the trash anchors. Positions are in car root space, not
 * relative to the named part.
 */
#include "content/cars/geometry/CarAnchorLayout.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace Content::Cars {

using Engine::Vector3;

namespace {

constexpr float Pi = Engine::Mathf::PI;

// The normal defaults to up, which suits anything lying on a floor or cushion; side-facing spots
// must pass their own.
CarAnchor Point(std::string name, ECarAnchorKind kind, std::string part, Vector3 position, Vector3 normal = Vector3::up())
{
    CarAnchor a;
    a.Name = std::move(name);
    a.Kind = kind;
    a.Part = std::move(part);
    a.Position = position;
    a.Normal = normal;
    return a;
}

// A camera is an anchor with no part. Its Normal holds the unit view direction from eye to target,
// so the two points must not coincide.
CarAnchor Camera(std::string name, ECarAnchorKind kind, Vector3 eye, Vector3 target, float fov, std::vector<std::string> visible = {})
{
    CarAnchor a = Point(std::move(name), kind, "", eye, (target - eye).normalized());
    a.Target = target;
    a.FieldOfView = fov;
    a.VisibleParts = std::move(visible);
    return a;
}

} // namespace

void CarAnchorLayout::Add(CarModelGeometry& model, const BodySurface& surface, const BodyProjector& projector,
                          const InteriorGeometry& interior)
{
    const CarShape& s = surface.shape();
    const BodyStations& st = surface.stations();
    auto& out = model.Anchors;
    const char* seatTags[4] = {"FL", "FR", "RL", "RR"};

    // Trash on the mats, the passenger seat and the rear seats, one on the tunnel.
    for (int i = 0; i < 4; ++i) {
        // The index follows seatTags: 0 FL, 1 FR, 2 RL, 3 RR. So i >= 2 means the rear row and an
        // even i the left side, and the later loops over four seats rely on the same order.
        const bool rear = i >= 2, left = i % 2 == 0;
        const Vector3 mat = interior.MatCentre(rear, left);
        out.push_back(Point("Trash_" + std::to_string(i), ECarAnchorKind::Trash, std::string("Mat_") + seatTags[i],
                            mat + Vector3(left ? 0.04f : -0.05f, 0.009f, rear ? 0.02f : -0.06f)));
    }
    // Starts at 1 because the front left seat gets no trash. Adding 3 carries on after the mats'
    // Trash_0 to Trash_3: seat FR becomes Trash_4, RL Trash_5 and RR Trash_6.
    for (int i : {1, 2, 3}) {
        const SeatPlace seat = interior.Seat(i >= 2, i % 2 == 0);
        out.push_back(Point("Trash_" + std::to_string(i + 3), ECarAnchorKind::Trash, std::string("Seat_") + seatTags[i],
                            seat.Cushion + Vector3(0.0f, 0.005f, 0.04f)));
    }
    out.push_back(Point("Trash_7", ECarAnchorKind::Trash, "InteriorShell",
                        Vector3(0.0f, interior.FloorHeight() + 0.09f, interior.MatCentre(true, true).z)));

    for (int i = 0; i < 4; ++i) {
        // The emitter box is centred 0.45 above the mat and is shorter along z in the rear row.
        CarAnchor dirt = Point(std::string("InteriorDirt_") + seatTags[i], ECarAnchorKind::InteriorDirt, "InteriorShell",
                               interior.MatCentre(i >= 2, i % 2 == 0) + Vector3(0.0f, 0.45f, 0.0f));
        dirt.Size = Vector3(0.4f, 0.1f, i >= 2 ? 0.32f : 0.45f);
        out.push_back(dirt);
    }

    CarAnchor leaves = Point("Leaves", ECarAnchorKind::Leaves, "", Vector3(0.0f, s.Height + 0.4f, 0.0f));
    leaves.Size = Vector3(s.Width * 0.8f, 0.0f, s.Length * 0.8f);
    out.push_back(leaves);

    // Scratches on the doors, bonnet, boot lid and the body's own flanks.
    const float side = surface.HalfWidthAt(0.0f) + 0.3f;
    // Each row gives a point and an outward direction for the cast. Side points lie 0.3 beyond the
    // half width at mid-length, top points 0.5 above the car's height. With four doors the
    // right-hand scratch goes to the middle of the rear door: DoorSplit 0 and DoorRear -0.8 give z
    // = -0.4. With fewer it goes on the front door, 0.3 ahead of DoorSplit.
    const struct {
        const char* Name;
        const char* Part;
        Vector3 Through, Outward;
    } scratches[] = {
        {"Scratch_DoorFL", "Door_FL", Vector3(-side, 0.7f, st.DoorFront - 0.4f), Vector3::left()},
        {s.DoorCount >= 4 ? "Scratch_DoorRR" : "Scratch_DoorFR", s.DoorCount >= 4 ? "Door_RR" : "Door_FR",
         Vector3(side, 0.68f, s.DoorCount >= 4 ? 0.5f * (st.DoorSplit + st.DoorRear) : st.DoorSplit + 0.3f), Vector3::right()},
        {"Scratch_Bonnet", "Bonnet", Vector3(0.3f, s.Height + 0.5f, st.BonnetRear + 0.45f), Vector3::up()},
        {"Scratch_BootLid", "BootLid", Vector3(-0.3f, s.Height + 0.5f, st.BootFront - 0.12f), Vector3::up()},
        {"Scratch_FenderFR", "Body", Vector3(side, surface.WheelCentreHeight() + st.ArchRadius + 0.12f, st.FrontAxle - 0.05f),
         Vector3::right()},
        {"Scratch_QuarterRL", "Body", Vector3(-side, surface.WheelCentreHeight() + st.ArchRadius + 0.14f, st.RearAxle + 0.05f),
         Vector3::left()},
    };
    // A cast that finds no surface adds no anchor, so the number of scratches can differ between
    // models.
    for (const auto& scratch : scratches)
        if (const auto hit = projector.Cast(scratch.Through, scratch.Outward))
            out.push_back(Point(scratch.Name, ECarAnchorKind::PaintScratch, scratch.Part, hit->Point, hit->Normal));

    for (int i = 0; i < 4; ++i) {
        const SeatPlace seat = interior.Seat(i >= 2, i % 2 == 0);
        const std::string part = std::string("Seat_") + seatTags[i];
        out.push_back(Point("SeatDamage_" + std::string(seatTags[i]) + "_Cushion", ECarAnchorKind::SeatDamage, part, seat.Cushion));
        out.push_back(Point("SeatDamage_" + std::string(seatTags[i]) + "_Backrest", ECarAnchorKind::SeatDamage, part, seat.Backrest,
                            Vector3::forward()));
    }

    // Developer views.
    const Vector3 middle(0.0f, s.Height * 0.45f, 0.0f);
    // Distances are counted from the nose, the tail or the half width, so a bigger car pushes its
    // cameras outwards.
    out.push_back(Camera("Front", ECarAnchorKind::CameraView, Vector3(0.0f, s.Height * 0.8f, st.Nose + 4.6f), middle, 35.0f));
    out.push_back(Camera("Side", ECarAnchorKind::CameraView, Vector3(s.Width * 0.5f + 6.2f, s.Height * 0.6f, 0.0f), middle, 35.0f));
    out.push_back(Camera("Back", ECarAnchorKind::CameraView, Vector3(0.0f, s.Height * 0.85f, st.Tail - 4.6f), middle, 35.0f));
    out.push_back(Camera("ThreeQuarter", ECarAnchorKind::CameraView, Vector3(3.9f, s.Height * 1.1f, st.Nose + 3.0f), middle, 35.0f));
    // The target takes only 0.3 of the driver's offset, which turns the view from the driver's
    // seat towards the middle of the dashboard.
    const float driver = interior.DriverX();
    out.push_back(Camera("Interior", ECarAnchorKind::CameraView,
                         Vector3(driver + 0.05f, s.SeatHeight + 0.6f, interior.FrontSeatZ() - 0.12f),
                         Vector3(driver * 0.3f, s.SeatHeight + 0.3f, st.Cowl + 0.6f), 70.0f));

    // Foam and pressure washer: around the car, the washer closer and lower.
    for (int i = 0; i < 6; ++i) {
        // Angle 0 looks along the nose and grows towards the right side. The steps are 60 degrees
        // from a start of 45, giving 45, 105, 165, 225, 285 and 345.
        const float angle = Pi * (0.25f + static_cast<float>(i) / 3.0f);
        const Vector3 dir(std::sin(angle), 0.0f, std::cos(angle));
        // The target slides towards the end of the car the camera is at. For a length of 4, view 0
        // has dir.z = 0.71 and aims 0.71 ahead of the middle.
        const Vector3 target(0.0f, s.Height * 0.45f, dir.z * s.Length * 0.25f);
        out.push_back(Camera("Foam_" + std::to_string(i), ECarAnchorKind::CameraFoam,
                             target + Vector3(dir.x * (s.Width * 0.5f + 3.2f), s.Height * 0.9f, dir.z * (s.Length * 0.3f + 2.6f)),
                             target, 45.0f));
        out.push_back(Camera("PressureWasher_" + std::to_string(i), ECarAnchorKind::CameraPressureWasher,
                             target + Vector3(dir.x * (s.Width * 0.5f + 2.2f), s.Height * 0.55f, dir.z * (s.Length * 0.3f + 1.8f)),
                             target + Vector3(0.0f, -0.1f, 0.0f), 50.0f));
    }

    // Interior views through the open doors, with the seats and mats each one shows.
    const float outside = surface.HalfWidthAt(0.0f) + 0.85f;
    // The window line at the front seats sets the eye height of all four door views.
    const float belt = surface.BeltAt(interior.FrontSeatZ());
    for (int i = 0; i < 4; ++i) {
        const bool rear = i >= 2, left = i % 2 == 0;
        const float z = rear ? interior.RearSeatZ() + 0.15f : interior.FrontSeatZ() + 0.15f;
        // Just outside the door's hinge side: the open door swings back and out of the view.
        const Vector3 eye((left ? -1.0f : 1.0f) * (outside - 0.2f), belt + 0.4f, z + 0.35f);
        // The eye is on the door's own side and the target 0.15 past the centre line, so the view
        // crosses the cabin.
        const Vector3 target((left ? 1.0f : -1.0f) * 0.15f, s.SeatHeight, z - 0.05f);
        // The list depends on the row only: the left and right views of a row show the same parts.
        std::vector<std::string> visible = rear ? std::vector<std::string>{"Seat_RL", "Seat_RR", "Mat_RL", "Mat_RR"}
                                                : std::vector<std::string>{"Seat_FL", "Seat_FR", "Mat_FL", "Mat_FR"};
        out.push_back(Camera(std::string("Interior_") + seatTags[i], ECarAnchorKind::CameraInterior, eye, target, 55.0f, visible));
        const Vector3 high = eye + Vector3(0.0f, 0.35f, 0.0f);
        const Vector3 floor((left ? 1.0f : -1.0f) * 0.1f, interior.FloorHeight() + 0.15f, z + (rear ? 0.1f : 0.2f));
        // These names must follow the numbering above. Trash_7 counts as rear because it lies on
        // the shell at the rear mats' z.
        std::vector<std::string> trash = rear ? std::vector<std::string>{"Mat_RL", "Mat_RR", "Seat_RL", "Seat_RR", "Trash_2",
                                                                         "Trash_3", "Trash_5", "Trash_6", "Trash_7"}
                                              : std::vector<std::string>{"Mat_FL", "Mat_FR", "Seat_FR", "Trash_0", "Trash_1",
                                                                         "Trash_4"};
        out.push_back(Camera(std::string("InteriorTrash_") + seatTags[i], ECarAnchorKind::CameraInteriorTrash, high, floor, 60.0f, trash));
    }
}

} // namespace Content::Cars
