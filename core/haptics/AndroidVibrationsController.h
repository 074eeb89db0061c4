#pragma once
// Fixed patterns on the device vibrator: a two-step success pulse and three short impacts.
#include "core/haptics/IVibrationsController.h"

namespace Core {

class AndroidVibrationsController : public IVibrationsController {
public:
    // Makes sure the persistent "AndroidVibrationsImplementation" object exists.
    AndroidVibrationsController();

    void Success() override; // 50 ms at 96, then 250 ms at 48
    void Light() override;   // 30 ms at 48
    void Medium() override;  // 30 ms at 96
    void Heavy() override;   // 30 ms at 140
    void Cancel() override;
};

} // namespace Core
