#pragma once
// One registered panel of UIManager, and the editor-set record of a managed panel.
#include "core/ui/APanel.h"
#include "engine/core/GameObject.h"
#include "engine/di/Template.h"

#include <string>

namespace UI {

struct ManagedPanelRegistrationData {
    Engine::Template PanelAsset; // the panel's object template
    std::string Id;              // registry key: the panel's full class name
};

struct PanelState {
    bool IsStatic = false;
    bool IsLoaded = false;
    int LockCount = 0; // a managed panel with locks is never unloaded
    // A copy, so the registry never points into the editor list; empty for a static panel.
    Engine::Template AssetReference;
    Engine::Ref<APanel> Instance;
    float HideTime = 0.0f; // game time of the last Hide through the manager
    Engine::Ref<Engine::GameObject> OperationHandle; // the object made from the template
};

} // namespace UI
