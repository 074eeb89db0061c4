#pragma once
// The world map with its garages and orders. DisableBack keeps it open until it is refreshed.
#include "core/ui/APanel.h"
#include "engine/core/GameObject.h"

namespace UI {

class WorldMapPanel : public APanel {
public:
    void SetBackButton(Engine::GameObject* back) { _backButton = back; }
    void DisableBack()
    {
        _backEnabled = false;
        if (_backButton) _backButton->SetActive(false);
    }
    bool BackEnabled() const { return _backEnabled; }

private:
    Engine::Ref<Engine::GameObject> _backButton;
    bool _backEnabled = true;
};

} // namespace UI
