#pragma once
// The outer skin of a car as one smooth closed grid: rows are cross-sections from the tail to
// the nose (the ends rounded off into a point), columns run around each section from the bottom
// centre up the right side, over the roof and down the left side. Every section has the same
// named rails (the sill, the window line, the roof edge...), so a panel, a window or a door is a
// block of rows and columns, and cells cut from the grid fit each other exactly.
#include "content/cars/geometry/CarShape.h"
#include "content/cars/geometry/ProfileCurve.h"
#include "content/cars/geometry/SurfaceGrid.h"

#include <vector>

namespace Content::Cars {

// Stations along the car (z, +Z forward, origin at the middle of the length).
struct BodyStations {
    float Nose = 0, Tail = 0;           // ends of the car
    float LoftFront = 0, LoftRear = 0;  // where the rounded-off ends begin
    float FrontAxle = 0, RearAxle = 0;
    float ArchRadius = 0;
    float BumperFront = 0, BumperRear = 0; // the bumpers' inner edges, clear of the arches
    float BonnetRear = 0;
    float WindscreenBase = 0, WindscreenTop = 0;
    float Cowl = 0, RoofFront = 0, RoofRear = 0, Deck = 0;
    float RearWindowTop = 0, RearWindowBase = 0, BootFront = 0;
    float DoorFront = 0;       // front edge of the front doors
    float DoorSplit = 0;       // front doors' rear edge (the B pillar)
    float DoorRear = 0;        // rear doors' rear edge (4 doors), else the front doors'
    float PillarB = 0;         // half width of the B pillar above the window line
    float WindowFront = 0;     // front end of the front side windows
    float WindowRear = 0;      // rear end of the rearmost side windows (the C pillar)
    float QuarterFront = 0;    // front end of the fixed quarter windows; <= WindowRear: none
};

// Column rails of a half section, as indices from the bottom centre (0) to the roof centre.
struct BodyRails {
    int WellInner = 0;   // underbody meets the wheel-well wall
    int WellTop = 0;     // wall meets the well ceiling
    int LowerCorner = 0; // start of the lower corner (sill or arch lip)
    int Side = 0;        // start of the side
    int Shoulder = 0;    // start of the shoulder rounding under the window line
    int Belt = 0;        // window line: start of the greenhouse side
    int RoofEdge = 0;    // start of the roof-edge rounding
    int Top = 0;         // start of the roof / bonnet top
    int Centre = 0;      // roof centre (the half section's last column)
};

class BodySurface {
public:
    explicit BodySurface(const CarShape& shape);

    const CarShape& shape() const { return _shape; }
    const SurfaceGrid& grid() const { return _grid; }
    const BodyStations& stations() const { return _st; }
    const BodyRails& rails() const { return _rails; }
    int halfColumns() const { return _rails.Centre; }

    // Rows: [0, frontCapStart) are the rear cap and the loft, the rest the nose. Loft rows have a
    // z; cap rows a ring index counted from the loft end.
    int loftFirstRow() const { return _loftFirst; }
    int loftLastRow() const { return _loftLast; }
    float RowZ(int row) const { return _rowZ[static_cast<std::size_t>(row)]; }
    // The row sampled exactly at a station (stations are always rows).
    int RowAt(float z) const;
    // Ring column of a half-section index on the right (x > 0) or left side.
    int RingColumn(int half, bool left) const { return left && half > 0 && half < _rails.Centre ? 2 * _rails.Centre - half : half; }
    // Half-section index of a cell column, and the side it is on.
    int HalfOfCell(int cellColumn, bool& left) const;

    // Heights and widths along the car, for parts placed against the body.
    float TopAt(float z) const { return _top(z); }
    float BeltAt(float z) const;
    float BottomAt(float z) const;
    float HalfWidthAt(float z) const;
    float WheelCentreHeight() const { return _shape.WheelRadius; }
    float WheelCentreX() const;
    float FloorHeight() const;

private:
    struct Section {
        std::vector<Engine::Vector2> Points; // half section, Centre + 1 points
    };
    void ComputeStations();
    void BuildProfiles();
    std::vector<float> LoftRows() const;
    Section SectionAt(float z) const;
    float WellTopAt(float z) const;
    float GreenhouseShare(float z) const;
    void BuildGrid();

    CarShape _shape;
    BodyStations _st;
    BodyRails _rails;
    ProfileCurve _top;
    SurfaceGrid _grid;
    std::vector<float> _rowZ;
    int _loftFirst = 0, _loftLast = 0;
};

} // namespace Content::Cars
