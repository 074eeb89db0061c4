#pragma once
#include "core/haptics/IVibrationsController.h"

#include <memory>

namespace Core {

class VibrationsControllerFactory {
public:
    // The device vibrator controller; the other controllers are never chosen.
    static std::unique_ptr<IVibrationsController> Create();
};

} // namespace Core
