#pragma once
// Haptic feedback for gameplay (success, light, medium, heavy), played only while the player's
// vibration setting is on. The setting is read at every call, so the options screen applies at once.
#include "core/haptics/IVibrationsController.h"
#include "engine/core/Component.h"

#include <functional>
#include <memory>

namespace Core {

class VibrationsManager : public Engine::Component {
public:
    // Reads the vibration setting; the settings manager plugs in here. Until one is set the
    // setting reads as on, the first-run default.
    using VibrationsSetting = std::function<bool()>;
    void SetVibrationsSetting(VibrationsSetting vibrationsOn) { _vibrationsOn = std::move(vibrationsOn); }

    void Awake() override;

    void Success();
    void Light();
    void Medium();
    void Heavy();

private:
    IVibrationsController* Controller() const;

    VibrationsSetting _vibrationsOn;
    std::unique_ptr<IVibrationsController> _vibrationsController;
};

} // namespace Core
