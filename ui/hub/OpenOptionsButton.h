#pragma once
// Opens the options screen; hidden while that screen is not part of the game.
#include "ui/hub/common/ANavigationButton.h"

namespace UI {

class UIManager;

class OpenOptionsButton : public ANavigationButton {
public:
    static constexpr const char* PanelId = "UI::OptionsPanel";

    void Inject(Engine::DiContainer& container) override;
    void OnEnable() override;
    void Click() override;

private:
    UIManager* _uiManager = nullptr;
};

} // namespace UI
