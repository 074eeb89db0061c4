#pragma once
// Root behaviour of every tool skin's model: puts the model on the point the tool acts on,
// at once, in a short tween, or by blending toward it every frame.
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <functional>

namespace Detailing::Tools {

struct ToolSkinDefinition;

class ADetailingToolVisuals : public Engine::Component {
public:
    enum class ESetPosMode { Teleport = 0, Lerp = 1, Tween = 2 };

    static constexpr float MoveDuration = 0.3f;

    void SetDistanceFromHit(float distance) { _distanceFromHit = distance; }
    float DistanceFromHit() const { return _distanceFromHit; }
    // Places the model `_distanceFromHit` back from `position` along `forward`. Only a Tween
    // move calls `callback`, when it completes; a later call cancels it.
    void SetTransform(Engine::Vector3 position, Engine::Vector3 forward, ESetPosMode setPosMode,
                      std::function<void()> callback = {});

    bool ForceTeleportNextFrame() const { return _forceTeleportNextFrame; }
    void SetForceTeleportNextFrame(bool value) { _forceTeleportNextFrame = value; }
    bool IsLerping() const { return _isLerping; }

    const ToolSkinDefinition* SkinDefinition() const { return _skinDefinition; }
    void SetSkinDefinition(const ToolSkinDefinition* skin) { _skinDefinition = skin; }

    void Awake() override;
    void Update() override;

protected:
    Engine::Transform* _transform = nullptr;

private:
    void StopMoving();
    void Jump(Engine::Vector3 target, Engine::Vector3 forward);

    float _distanceFromHit = 0.1f;
    bool _isLerping = false;
    Engine::Vector3 _targetPos;
    Engine::Quaternion _targetRot{0.0f, 0.0f, 0.0f, 0.0f};
    bool _forceTeleportNextFrame = false;
    const ToolSkinDefinition* _skinDefinition = nullptr;
};

} // namespace Detailing::Tools
