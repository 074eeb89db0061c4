#pragma once
// The main scene's UI objects: the UI manager, the reward fly-ins, the UI particle layers (and
// the dialogue manager once it is built).
#include "engine/di/IInstaller.h"

namespace UI {
class UIManager;
} // namespace UI

namespace Core::Installers {

class UIInstaller : public Engine::IInstaller {
public:
    explicit UIInstaller(UI::UIManager& uiManager) : _uiManager(uiManager) {}
    void InstallBindings(Engine::DiContainer& container) override;

private:
    UI::UIManager& _uiManager;
};

} // namespace Core::Installers
