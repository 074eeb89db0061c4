#pragma once
// The touches of this frame as the device reports them, and the mouse for the desktop system.
#include "engine/core/Vector2.h"

namespace Core::UserInput {

enum class ETouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct TouchInfo {
    Engine::Vector2 Position;      // pixels
    Engine::Vector2 DeltaPosition; // change since the last frame
    ETouchPhase Phase = ETouchPhase::Began;
};

class ITouchSource {
public:
    virtual ~ITouchSource() = default;
    virtual int TouchCount() const = 0;
    virtual TouchInfo GetTouch(int index) const = 0;
};

class IMouseSource {
public:
    virtual ~IMouseSource() = default;
    virtual Engine::Vector2 MousePosition() const = 0;
    virtual float GetAxis(const char* name) const = 0; // "Mouse X", "Mouse Y", "Mouse ScrollWheel"
    virtual bool GetMouseButton(int button) const = 0;
    virtual bool GetMouseButtonDown(int button) const = 0;
    virtual bool GetMouseButtonUp(int button) const = 0;
};

} // namespace Core::UserInput
