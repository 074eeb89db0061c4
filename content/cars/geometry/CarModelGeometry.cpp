/*
 * Answers questions about a finished model by scanning its parts or anchors in stored order; a
 * name lookup returns the first match, or null if there is none. The pointers lead into the
 * model's own vectors, so they are good only while the model lives and its lists do not change.
 */
#include "content/cars/geometry/CarModelGeometry.h"

namespace Content::Cars {

int CarPartGeometry::SubMeshOf(ECarSurface surface) const
{
    for (std::size_t i = 0; i < SubMeshSurfaces.size(); ++i)
        if (SubMeshSurfaces[i] == surface)
            return static_cast<int>(i);
    return -1;
}

const CarPartGeometry* CarModelGeometry::Find(std::string_view name) const
{
    for (const CarPartGeometry& part : Parts)
        if (part.Name == name)
            return &part;
    return nullptr;
}

std::vector<const CarPartGeometry*> CarModelGeometry::PartsOf(ECarPartRole role) const
{
    std::vector<const CarPartGeometry*> found;
    for (const CarPartGeometry& part : Parts)
        if (part.Role == role)
            found.push_back(&part);
    return found;
}

std::vector<const CarAnchor*> CarModelGeometry::AnchorsOf(ECarAnchorKind kind) const
{
    std::vector<const CarAnchor*> found;
    for (const CarAnchor& anchor : Anchors)
        if (anchor.Kind == kind)
            found.push_back(&anchor);
    return found;
}

const CarAnchor* CarModelGeometry::FindAnchor(std::string_view name) const
{
    for (const CarAnchor& anchor : Anchors)
        if (anchor.Name == name)
            return &anchor;
    return nullptr;
}

CarPartPose CarModelGeometry::RootPose(const CarPartGeometry& part) const
{
    CarPartPose pose{part.LocalPosition, part.LocalRotation};
    // Parent chains are a few links long; a missing parent ends the walk at the root.
    for (const CarPartGeometry* parent = Find(part.Parent); parent != nullptr; parent = Find(parent->Parent)) {
        // The child's offset is turned by the parent before the parent's position is added. A
        // child at x = 0.2 under a parent at x = 1 turned 180 degrees about Y ends up at 0.8.
        pose.Position = parent->LocalPosition + parent->LocalRotation * pose.Position;
        pose.Rotation = parent->LocalRotation * pose.Rotation;
    }
    return pose;
}

int CarModelGeometry::TriangleCount() const
{
    // Counts per part, so a mesh shared by two wheels counts twice.
    int count = 0;
    for (const CarPartGeometry& part : Parts)
        if (part.Mesh != nullptr)
            for (int i = 0; i < part.Mesh->subMeshCount(); ++i)
                count += static_cast<int>(part.Mesh->GetTriangles(i).size() / 3);
    return count;
}

} // namespace Content::Cars
