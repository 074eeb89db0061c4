#pragma once
// The paintable meshes of one World, for painters that paint whatever they reach.
#include "engine/core/WorldSystem.h"

#include <vector>

namespace Engine {

class PaintableMesh;
class World;

class PaintRegistry : public IWorldSystem {
public:
    // The world's registry, made on first use.
    static PaintRegistry& Of(World& world);

    void Add(PaintableMesh* paintable);
    void Remove(PaintableMesh* paintable);
    const std::vector<PaintableMesh*>& paintables() const { return _paintables; }

private:
    std::vector<PaintableMesh*> _paintables;
};

} // namespace Engine
