#pragma once
// A job's detailing stages as a row of icons with arrows between them, aligned in its root.
#include "career/jobs/EGameJobStage.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/di/Template.h"

#include <vector>

namespace Career {
class GameJob;
} // namespace Career
namespace Core::Catalogues {
class ActivityIcons;
} // namespace Core::Catalogues
namespace Engine {
class RectTransform;
} // namespace Engine

namespace UI {

class GameJobTasksView : public Engine::Component, public Engine::IInjectable {
public:
    enum class EIconsPosition { Left = 0, Center = 1, Right = 2 };

    struct Settings {
        float Spacing = 8.0f;
        EIconsPosition IconsPosition = EIconsPosition::Left;
        bool AdjustRootWidth = false;
        bool UseMinWidth = false;
        float MinWidth = 0.0f;
    };

    void Inject(Engine::DiContainer& container) override;
    // The icon template's root carries a DetailingStageInfo.
    void SetParts(Engine::RectTransform* stagesRoot, Engine::Template stageIcon, Engine::Template separatorArrow, Settings settings);

    void Initialize(Career::GameJob& job);
    // Places the icons from x 0; returns their total width.
    float Setup(const std::vector<Career::EGameJobStage>& stages);
    void OffsetElements(float offset);
    void CleanUp();

    const std::vector<Engine::Ref<Engine::RectTransform>>& Elements() const { return _elements; }

private:
    Engine::RectTransform* Spawn(const Engine::Template& source);

    Engine::Ref<Engine::RectTransform> _stagesRoot;
    Engine::Template _stageIcon;
    Engine::Template _separatorArrow;
    Settings _settings;
    Engine::DiContainer* _container = nullptr;
    const Core::Catalogues::ActivityIcons* _activityIcons = nullptr;
    std::vector<Engine::Ref<Engine::RectTransform>> _elements;
};

} // namespace UI
