#pragma once
// Opens the platform's achievements screen.
#include "ui/hub/common/ANavigationButton.h"

namespace Services::GameServices {
class MobileAchievements;
} // namespace Services::GameServices

namespace UI {

class NativeAchievementsButton : public ANavigationButton {
public:
    void Inject(Engine::DiContainer& container) override;
    void Click() override;

private:
    Services::GameServices::MobileAchievements* _achievements = nullptr;
};

} // namespace UI
