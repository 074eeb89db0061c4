#pragma once
// Loads the player's options from "settings.cfg" (or writes first-run ones) as soon as it is
// made, so they are ready before the first application state; saves and announces changes.
#include "core/settings/GameSettings.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/events/Event.h"

#include <memory>

namespace Persistent {
class IPersistentManager;
} // namespace Persistent

namespace Core {

class GameSettingsManager : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr const char* SETTINGS_FILENAME = "settings.cfg";
    static constexpr int LowQualityMemoryMB = 6144; // first run: at or below this, Low

    void Inject(Engine::DiContainer& container) override;
    void Awake() override;

    // The live record: change a field, then Save().
    GameSettings& Settings() { return *_settings; }
    // Writes the file at once, then raises OnChanged.
    void Save();
    Engine::EventSink<> OnChanged() { return _onChanged; }

private:
    void LoadOrCreate();

    Persistent::IPersistentManager* _persistentManager = nullptr;
    std::shared_ptr<GameSettings> _settings = std::make_shared<GameSettings>();
    Engine::Event<> _onChanged;
};

} // namespace Core
