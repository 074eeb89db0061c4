#pragma once
// Cuts a mesh object in two along a world plane. Each piece is a new object beside the source
// (same parent, pose and layer) with the source's materials and one more sub-mesh for the cut
// face, drawn with the cap material. The cut face fills the cross-section exactly (concave
// outlines and holes too), so pieces of a closed mesh are closed. The source is left as it is.
#include "engine/core/Plane.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace Engine {

class GameObject;

class MeshSlicer {
public:
    // The two pieces (the plane's positive side first), or none when the plane misses the
    // mesh or the object has no mesh.
    static std::vector<GameObject*> Slice(GameObject& source, const Plane& worldPlane, std::shared_ptr<Material> capMaterial);

    // The mesh part of Slice, in the mesh's own space: false (pieces untouched) when every
    // vertex lies on one side.
    static bool Split(const Mesh& mesh, const Plane& plane, Mesh& positive, Mesh& negative);
};

} // namespace Engine
