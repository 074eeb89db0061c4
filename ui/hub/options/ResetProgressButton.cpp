#include "ui/hub/options/ResetProgressButton.h"

#include "core/installers/GameComposition.h"
#include "core/save/GameState.h"
#include "core/save/IInitialSaveDataProvider.h"
#include "core/save/IPersistentManager.h"
#include "core/save/SaveDataValidationUtil.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"

namespace UI {

void ResetProgressButton::Inject(Engine::DiContainer& container)
{
    _persistentManager = container.Resolve<Persistent::IPersistentManager>();
    _initialSaveDataProvider = container.Resolve<Persistent::IInitialSaveDataProvider>();
}

void ResetProgressButton::SetButton(Engine::Button* button)
{
    if (button) _click = button->onClick().Add([this] { ResetProgress(); });
}

void ResetProgressButton::ResetProgress()
{
    if (!_persistentManager || !_initialSaveDataProvider) {
        Engine::Log::Error("ResetProgressButton was not injected", name());
        return;
    }
    std::shared_ptr<Persistent::GameState> fresh = _initialSaveDataProvider->Get();
    Persistent::SaveDataValidationUtil::Validate(*fresh);
    _persistentManager->UpdateInstance<Persistent::GameState>(fresh);
    // Written now: saving may be forbidden at this moment (the tutorial forbids it), and a
    // reset that only marks the save dirty would stay in memory and be lost.
    _persistentManager->ForceSave<Persistent::GameState>();
    Engine::Log::Info("Reset Progress");
    Engine::SceneManager::Of(*world()).LoadScene(Core::Installers::GameComposition::BootSceneId, Engine::LoadSceneMode::Single);
}

} // namespace UI
