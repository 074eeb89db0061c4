/*
 * Sends each feedback request to the controller made in Awake, after one shared gate has checked
 * the setting. A request made before Awake, or while the setting is off, is dropped without error.
 */
#include "core/haptics/VibrationsManager.h"

#include "core/haptics/VibrationsControllerFactory.h"

namespace Core {

void VibrationsManager::Awake()
{
    _vibrationsController = VibrationsControllerFactory::Create();
}

void VibrationsManager::Success()
{
    if (auto* controller = Controller())
        controller->Success();
}

void VibrationsManager::Light()
{
    if (auto* controller = Controller())
        controller->Light();
}

void VibrationsManager::Medium()
{
    if (auto* controller = Controller())
        controller->Medium();
}

void VibrationsManager::Heavy()
{
    if (auto* controller = Controller())
        controller->Heavy();
}

IVibrationsController* VibrationsManager::Controller() const
{
    // Testing for an empty function first matters: calling an empty std::function would throw.
    const bool on = !_vibrationsOn || _vibrationsOn();
    return on ? _vibrationsController.get() : nullptr;
}

} // namespace Core
