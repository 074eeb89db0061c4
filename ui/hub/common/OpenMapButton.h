#pragma once
// Opens the world map.
#include "ui/hub/common/ANavigationButton.h"

namespace UI {

class UIManager;

class OpenMapButton : public ANavigationButton {
public:
    void Inject(Engine::DiContainer& container) override;
    void Click() override;

private:
    UIManager* _uiManager = nullptr;
};

} // namespace UI
