#pragma once
// The mud on a wheel's fender, wiped off by the fender mini-game from one side or the other:
// two shader values say how far it has been wiped from each side (0 none, 1 all of it).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace Cars::CarElements {

class CarFenderMud : public Engine::Component {
public:
    static int LeftToRightMaskId();
    static int RightToLeftMaskId();

    // -- authored
    void SetMeshRenderer(Engine::MeshRenderer* renderer) { _meshRenderer = renderer; }
    Engine::MeshRenderer* meshRenderer() const { return _meshRenderer.get(); }

    // On the renderer's own material instance.
    void SetLeftToRightMask(float t);
    void SetRightToLeftMask(float t);

    void Awake() override;

private:
    void SetMask(int id, float t);

    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
};

} // namespace Cars::CarElements
