#pragma once
#include "core/haptics/IVibrationsController.h"
#include "platform/haptics/IHapticsPlugin.h"

namespace Core {

// Drives the haptics plugin's feedback generators; that platform has no cancel.
class IOSVibrationsController : public IVibrationsController {
public:
    explicit IOSVibrationsController(Platform::IHapticsPlugin& plugin);

    void Success() override;
    void Light() override;
    void Medium() override;
    void Heavy() override;
    void Cancel() override {}

private:
    Platform::IHapticsPlugin& _plugin;
};

} // namespace Core
