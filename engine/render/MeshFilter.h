#pragma once
// Holds the mesh a MeshRenderer on the same object draws.
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace Engine {

class MeshFilter : public Component {
public:
    // The mesh as assigned, possibly shared with other objects.
    const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); _ownsMesh = false; }
    // This object's own mesh: the shared one is copied the first time, so edits stay here;
    // without one a new empty mesh is made.
    const std::shared_ptr<Mesh>& mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); _ownsMesh = true; }

private:
    std::shared_ptr<Mesh> _mesh;
    bool _ownsMesh = false;
};

} // namespace Engine
