/*
 * Builds a new vibrator controller on every call and hands its ownership to the caller.
 */
#include "core/haptics/VibrationsControllerFactory.h"

#include "core/haptics/AndroidVibrationsController.h"

namespace Core {

std::unique_ptr<IVibrationsController> VibrationsControllerFactory::Create()
{
    return std::make_unique<AndroidVibrationsController>();
}

} // namespace Core
