/*
 * Forwards each kind of feedback as one call to the haptics plugin: success goes out as a
 * notification, the three strengths as impacts. The plugin is held by reference, so it must
 * outlive the controller.
 */
#include "core/haptics/IOSVibrationsController.h"

namespace Core {

using Platform::IHapticsPlugin;

IOSVibrationsController::IOSVibrationsController(IHapticsPlugin& plugin)
    : _plugin(plugin)
{
}

void IOSVibrationsController::Success()
{
    _plugin.NotificationFeedback(IHapticsPlugin::ENotification::Success);
}

void IOSVibrationsController::Light()
{
    _plugin.ImpactFeedback(IHapticsPlugin::EImpact::Light);
}

void IOSVibrationsController::Medium()
{
    _plugin.ImpactFeedback(IHapticsPlugin::EImpact::Medium);
}

void IOSVibrationsController::Heavy()
{
    _plugin.ImpactFeedback(IHapticsPlugin::EImpact::Heavy);
}

} // namespace Core
