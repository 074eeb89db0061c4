#pragma once
// Makes the seam-fixed copy of a mesh that paintable objects draw and paint. Painting already
// reaches across UV seams (the texel map dilates island edges that are seams), so the copy
// keeps the source's geometry; it exists so a body can own its mesh and leave the shared
// asset alone.
#include "engine/render/Mesh.h"

namespace Engine {

class SeamFixer {
public:
    // Fills target from source for the given UV set (0..3); target keeps its own name.
    // threshold: positions closer than this count as one seam vertex; border: UV margin.
    static void Generate(const Mesh& source, Mesh& target, int uvSet, float threshold = 0.000001f, float border = 0.005f);
};

} // namespace Engine
