#pragma once
// The developer panel that `--dev-tools` places in the main scene: a column of small buttons
// at the right edge that open the save viewer (or key O), the performance overlay, the
// localization sweep, the recording camera (orbiting the garage's car place) and the profiler
// capture, and give gold, premium and experience; F1 opens the custom-job panel and the link
// the game was opened with shows at the bottom. Nothing here is part of a player's game.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class DiContainer;
class Transform;
} // namespace Engine

namespace Core::DevTools {

class ConsoleCommandsRegisterer;
class DebugPanelController;
class DevRecordCamera;
class DisplaySaveData;
class PerformanceOverlay;
class ProfilerSavingController;
class TestLocalizationTexts;

class DevToolsPanel : public Engine::Component {
public:
    static constexpr int SortingOrder = 5800;
    static constexpr float SweepRate = 20.0f; // texts a second

    // Builds the panel and its tools under parent and injects them from the container.
    static DevToolsPanel* Place(Engine::DiContainer& container, Engine::Transform* parent);

    // The button with that caption, or null.
    Engine::Button* FindButton(const std::string& caption) const;

    // The sweep's band shows only while a sweep runs.
    void Update() override;

    DisplaySaveData* saveData() const { return _saveData.get(); }
    PerformanceOverlay* overlay() const { return _overlay.get(); }
    TestLocalizationTexts* localization() const { return _localization.get(); }
    DevRecordCamera* recordCamera() const { return _recordCamera.get(); }
    ProfilerSavingController* profiler() const { return _profiler.get(); }

private:
    void AddButton(const std::string& caption, std::function<void()> action);
    void ToggleRecordCamera();
    void RunLocalizationSweep();

    struct Entry {
        std::string Caption;
        Engine::Ref<Engine::Button> Button;
        Engine::ScopedSubscription Clicked;
    };

    Engine::Ref<Engine::GameObject> _column;
    Engine::Ref<Engine::GameObject> _localizationBand;
    std::vector<Entry> _buttons;
    Engine::Ref<DisplaySaveData> _saveData;
    Engine::Ref<PerformanceOverlay> _overlay;
    Engine::Ref<DebugPanelController> _osd;
    Engine::Ref<TestLocalizationTexts> _localization;
    Engine::Ref<DevRecordCamera> _recordCamera;
    Engine::Ref<ProfilerSavingController> _profiler;
    Engine::Ref<ConsoleCommandsRegisterer> _commands;
};

} // namespace Core::DevTools
