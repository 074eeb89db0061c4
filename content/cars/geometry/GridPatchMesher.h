#pragma once
// Turns a set of cells of a SurfaceGrid into mesh: the outer faces (each cell in its own
// sub-mesh), and with a thickness an inner side and walls along every edge of the set, so the
// patch is a closed shell. A gap pulls the patch's edges in along the surface, which leaves
// the dark seam between a door and the body. Every chart of connected cells becomes UV
// islands (split when it is long and thin) registered with the packer.
#include "content/cars/geometry/MeshBuilder.h"
#include "content/cars/geometry/SurfaceGrid.h"
#include "content/cars/geometry/UvIslandPacker.h"

#include <vector>

namespace Content::Cars {

struct GridPatchSettings {
    float Thickness = 0.0f; // 0: the outer side only
    float Gap = 0.0f;       // edges pulled in along the surface by this much
    float Lift = 0.0f;      // outer side moved out along the normal (negative: in)
    int InnerSubMesh = -1;  // used with a thickness
    std::vector<int> InnerSubMeshOfCell; // per cell, in place of InnerSubMesh when not empty
    int WallSubMesh = -1;   // used with a thickness
    float MaxChartAspect = 2.5f;
    float MaxWallLength = 0.9f; // wall strips longer than this are cut into islands
};

class GridPatchMesher {
public:
    // cellSubMesh: per grid cell, the sub-mesh of its outer face; -1 leaves the cell out.
    static void Emit(const SurfaceGrid& grid, const std::vector<int>& cellSubMesh, const GridPatchSettings& settings,
                     MeshBuilder& builder, UvIslandPacker& packer);
};

} // namespace Content::Cars
