#pragma once
// A door of the car model: swings between its captured closed and open local rotations.
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"

namespace Cars {

class CarDoor : public Engine::Component {
public:
    static constexpr float SwingDuration = 0.3f;

    // -- authored
    void SetRotations(const Engine::Quaternion& closed, const Engine::Quaternion& open);
    const Engine::Quaternion& ClosedRotation() const { return _closedRotation; }
    const Engine::Quaternion& OpenRotation() const { return _openRotation; }

    // Tween the door there (a running swing is dropped first).
    void Open();
    void Close();

    // -- authoring: store the current local rotation, or apply a stored one at once
    void CaptureClosedRotation();
    void CaptureOpenRotation();
    void SetClosedRotation();
    void SetOpenRotation();

    void OnDestroy() override;

private:
    void SwingTo(const Engine::Quaternion& rotation);

    Engine::Quaternion _closedRotation = Engine::Quaternion::identity();
    Engine::Quaternion _openRotation = Engine::Quaternion::identity();
};

} // namespace Cars
