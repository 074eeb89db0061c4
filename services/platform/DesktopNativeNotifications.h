#pragma once
// Local notifications on the desktop: nothing pops up; permission requests and the pending
// notifications are recorded in "notifications.json" in the persistent folder, so a run can
// be inspected. The player's answer to the permission question is scripted (allowed unless
// told otherwise).
#include "engine/core/DateTime.h"
#include "services/platform/INativeNotifications.h"

#include <string>
#include <vector>

namespace Services {

class DesktopNativeNotifications : public INativeNotifications {
public:
    static constexpr const char* FileName = "notifications.json";

    struct Pending {
        int Id = 0;
        std::string Title;
        std::string Text;
        Engine::DateTime FireTime;
    };

    explicit DesktopNativeNotifications(bool permissionAllowed = true);

    Engine::Routine Co_RequestPermission() override;
    bool HasConsent() override { return _permissionAllowed; }
    void Schedule(int id, const std::string& title, const std::string& text, Engine::DateTime fireTime) override;
    void Clear() override;

    void SetPermissionAllowed(bool allowed) { _permissionAllowed = allowed; }
    int permissionRequests() const { return _permissionRequests; }
    const std::vector<Pending>& pending() const { return _pending; }
    static std::string FilePath();

private:
    void Write() const;

    bool _permissionAllowed;
    int _permissionRequests = 0;
    std::vector<Pending> _pending;
};

} // namespace Services
