#pragma once

namespace Core {

// One platform's way of giving the four kinds of haptic feedback.
class IVibrationsController {
public:
    virtual ~IVibrationsController() = default;

    virtual void Success() = 0;
    virtual void Light() = 0;
    virtual void Medium() = 0;
    virtual void Heavy() = 0;
    virtual void Cancel() = 0;
};

} // namespace Core
