#pragma once
// Opens the platform's leaderboards screen.
#include "ui/hub/common/ANavigationButton.h"

namespace Services::GameServices {
class QZVLeaderboards;
} // namespace Services::GameServices

namespace UI {

class NativeLeaderboardsButton : public ANavigationButton {
public:
    void Inject(Engine::DiContainer& container) override;
    void Click() override;

private:
    Services::GameServices::QZVLeaderboards* _leaderboards = nullptr;
};

} // namespace UI
