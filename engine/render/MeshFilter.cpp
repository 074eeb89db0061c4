#include "engine/render/MeshFilter.h"

namespace Engine {

const std::shared_ptr<Mesh>& MeshFilter::mesh()
{
    if (_mesh != nullptr && !_ownsMesh) {
        auto copy = std::make_shared<Mesh>(*_mesh);
        copy->SetName(_mesh->name() + " Instance");
        _mesh = std::move(copy);
    }
    _ownsMesh = true;
    return _mesh;
}

} // namespace Engine
