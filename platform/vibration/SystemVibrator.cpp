/*
 * Owns the one vibrator of the process, made on first use.
 */
#include "platform/vibration/SystemVibrator.h"

#include "platform/vibration/DesktopVibrator.h"

namespace Platform {

namespace {

std::unique_ptr<IVibrator>& Current()
{
    static std::unique_ptr<IVibrator> vibrator = std::make_unique<DesktopVibrator>();
    return vibrator;
}

} // namespace

IVibrator& SystemVibrator::Get()
{
    return *Current();
}

std::unique_ptr<IVibrator> SystemVibrator::Replace(std::unique_ptr<IVibrator> vibrator)
{
    // Null restores a new desktop vibrator, so Get has an object to dereference.
    if (!vibrator)
        vibrator = std::make_unique<DesktopVibrator>();
    // The parameter now holds the old vibrator, whose ownership passes to the caller.
    Current().swap(vibrator);
    return vibrator;
}

} // namespace Platform
