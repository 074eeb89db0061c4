/*
 * Resolves the save manager, then fills the shared settings record from disk or builds a first-run
 * one from device memory and the detected language. Inject has to run before Awake, because
 * LoadOrCreate tests the pointer it sets.
 */
#include "core/settings/GameSettingsManager.h"

#include "core/localization/LocalizationSystem.h"
#include "core/save/IPersistentManager.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/io/Device.h"

namespace Core {

void GameSettingsManager::Inject(Engine::DiContainer& container)
{
    _persistentManager = container.Resolve<Persistent::IPersistentManager>();
}

// The container makes this manager when it starts, before any scene exists: loading here (not
// in Start, a frame later) keeps the settings ready for the initial state.
void GameSettingsManager::Awake() { LoadOrCreate(); }

void GameSettingsManager::LoadOrCreate()
{
    // The member already holds a default record, so Settings() can still be dereferenced after
    // this return.
    if (!_persistentManager) {
        Engine::Log::Error("[GameSettingsManager] No save manager: settings stay at their defaults", name());
        return;
    }
    _persistentManager->Register<GameSettings>(SETTINGS_FILENAME, false);
    if (auto loaded = _persistentManager->GetInstance<GameSettings>()) {
        _settings = loaded;
        return;
    }
    auto settings = std::make_shared<GameSettings>();
    const int memory = Engine::Device::systemMemoryMB();
    Engine::Log::Info("System memory: " + std::to_string(memory) + "mb");
    // The bound is inclusive: 6144 MB gives Low, 6145 MB keeps the Medium default.
    if (memory <= LowQualityMemoryMB)
        settings->QualitySettings = EQualitySettings::Low;
    Localization::LocalizationSystem::AutodetectLanguage();
    settings->Language = Localization::LocalizationSystem::SelectedLanguage();
    _settings = settings;
    _persistentManager->UpdateInstance<GameSettings>(settings);
    _persistentManager->ForceSave<GameSettings>();
}

void GameSettingsManager::Save()
{
    if (_persistentManager)
        _persistentManager->ForceSave<GameSettings>();
    // Raised even without a save manager, so listeners still hear of changes held only in memory.
    _onChanged.Invoke();
}

} // namespace Core
