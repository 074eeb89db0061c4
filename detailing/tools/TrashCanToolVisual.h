#pragma once
// The trash can: collected trash flies to TrashIn; its lid opens and closes in a short tween.
#include "detailing/tools/ADetailingToolVisuals.h"
#include "engine/core/Quaternion.h"

namespace Detailing::Tools {

class TrashCanToolVisual : public ADetailingToolVisuals {
public:
    static constexpr float LidDuration = 0.3f;

    Engine::Transform* _trashIn = nullptr;
    Engine::Transform* _lidTransform = nullptr;
    Engine::Quaternion _closedRotation = Engine::Quaternion::identity();
    Engine::Quaternion _openRotation = Engine::Quaternion::identity();

    Engine::Transform* TrashIn() const { return _trashIn; }

    void Start() override;
    void OnDisable() override;

    void OpenLid();
    void CloseLid();
    void SetOpenRotation();
    void SetClosedRotation();
    // Authoring aids: the lid's pose now becomes the open / closed pose.
    void CaptureOpenRotation();
    void CaptureClosedRotation();

private:
    void TurnLid(Engine::Quaternion rotation);
};

} // namespace Detailing::Tools
