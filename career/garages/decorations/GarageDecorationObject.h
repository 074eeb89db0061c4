#pragma once
// A decoration of a garage scene that the upgrade show brings in or takes out: it grows from
// nothing (ScaleUp) or builds up from the floor through its cut-off material (AnimateCufoff).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <vector>

namespace Engine {
class MeshRenderer;
} // namespace Engine

namespace Garage::GarageScene::Decorations {

class GarageDecorationObject : public Engine::Component {
public:
    enum class EAnimationType {
        ScaleUp = 0,
        AnimateCufoff = 1,
    };

    // World height above which a cut-off material is not drawn.
    static constexpr const char* CutoffHeightProperty = "_CutoffHeight";

    EAnimationType animationType() const { return _animationType; }
    void SetAnimationType(EAnimationType type) { _animationType = type; }
    // Empty: the renderers of the object and its children, taken on creation.
    void SetMeshRenderers(std::vector<Engine::Ref<Engine::MeshRenderer>> renderers) { _meshRenderers = std::move(renderers); }
    Engine::Vector3 initialScale() const { return _initialScale; }

    void Awake() override;

    // Activates the object and brings it in; completed (may be empty) runs at the end.
    void AnimateIn(float duration, std::function<void()> completed = {});
    // Takes the object out; it stays active, the caller decides what follows.
    void AnimateOut(float duration, std::function<void()> completed = {});
    void SetCutoff(float height);
    // x: the lowest bottom of the renderers' world bounds; y: the highest top + 0.5.
    Engine::Vector2 GetMinMaxWorldY();

private:
    Engine::Routine Co_Animate(bool appearing, float duration, std::function<void()> completed);
    void Apply(bool appearing, float u, float minY, float maxY);

    EAnimationType _animationType = EAnimationType::ScaleUp;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _meshRenderers;
    Engine::Vector3 _initialScale{1.0f, 1.0f, 1.0f};
};

} // namespace Garage::GarageScene::Decorations
