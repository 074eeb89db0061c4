#pragma once
// At the root of every part model: where the model sits under its mount point and which of
// its materials take the car's paint.
#include "car/tuning/EMirrorAxis.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/render/MeshRenderer.h"

#include <vector>


namespace Cars::Tuning {

class CarPartModel : public Engine::Component {
public:
    static int MetallicProperty();
    static int SmoothnessProperty();

    // -- authored
    void SetMeshRenderer(Engine::MeshRenderer* renderer);
    Engine::Vector3 ModelLocalPosition = Engine::Vector3::zero();
    Engine::Vector3 ModelLocalScale = Engine::Vector3::one();
    Engine::Quaternion ModelLocalRotation = Engine::Quaternion::identity();
    std::vector<int> CarPaintMaterialIndices{0};

    // -- set when spawned
    bool Mirrored = false;
    EMirrorAxis MirrorAxis = EMirrorAxis::X;

    // The paint materials (this renderer's own instances) get the colour, metallic 0.4 and
    // smoothness 0.8; without a renderer it logs an error and changes nothing.
    void SetCarPaintColor(const Engine::Color& color);
    // -- authoring: keeps the current local pose as the mount placement
    void CopyCurrentLocalTransform();

    void Awake() override;

private:
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
};

} // namespace Cars::Tuning
