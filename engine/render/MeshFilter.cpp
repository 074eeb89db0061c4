#include "engine/render/MeshFilter.h"

namespace Engine {

const std::shared_ptr<Mesh>& MeshFilter::mesh()
{
    if (_mesh == nullptr) {
        // Nothing to copy: an empty mesh of its own to fill in, so callers never get none.
        _mesh = std::make_shared<Mesh>();
    } else if (!_ownsMesh) {
        auto copy = std::make_shared<Mesh>(*_mesh);
        copy->SetName(_mesh->name() + " Instance");
        _mesh = std::move(copy);
    }
    _ownsMesh = true;
    return _mesh;
}

} // namespace Engine
