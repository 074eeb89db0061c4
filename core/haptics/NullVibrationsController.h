#pragma once
#include "core/haptics/IVibrationsController.h"

namespace Core {

// For platforms without haptics: every operation does nothing.
class NullVibrationsController : public IVibrationsController {
public:
    void Success() override {}
    void Light() override {}
    void Medium() override {}
    void Heavy() override {}
    void Cancel() override {}
};

} // namespace Core
