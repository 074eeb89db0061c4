/*
 * Binds INativeNotifications to a single DesktopNativeNotifications, built during InstallBindings
 * with its default of permission allowed and cast to the interface before it is handed over.
 */
#include "services/platform/NativeNotificationsInstaller.h"

#include "engine/di/BindingBuilder.h"
#include "engine/di/DiContainer.h"
#include "services/platform/DesktopNativeNotifications.h"

#include <memory>

namespace Services {

void NativeNotificationsInstaller::InstallBindings(Engine::DiContainer& container)
{
    container.Bind<INativeNotifications>().FromInstance(std::static_pointer_cast<INativeNotifications>(
        std::make_shared<DesktopNativeNotifications>()));
}

} // namespace Services
