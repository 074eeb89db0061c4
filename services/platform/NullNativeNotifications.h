#pragma once
// For platforms without local notifications: everything is logged, permission is always given.
#include "services/platform/INativeNotifications.h"

namespace Services {

class NullNativeNotifications : public INativeNotifications {
public:
    Engine::Routine Co_RequestPermission() override;
    bool HasConsent() override { return true; }
    void Schedule(int id, const std::string& title, const std::string& text, Engine::DateTime fireTime) override;
    void Clear() override;
};

} // namespace Services
