#pragma once
// A stage's own progress under the top bar: the tool at work, a counter of the element being
// worked on ("2/4") and a bar that eases toward the stage's progress.
#include "core/ui/APanel.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "ui/gameplay/EStageProgressToolIcon.h"

#include <memory>
#include <vector>

namespace UI {

class StageProgressPanel : public APanel {
public:
    struct ToolIcon {
        EStageProgressToolIcon Tool = EStageProgressToolIcon::FoamGun;
        std::shared_ptr<Engine::Sprite> Icon;
    };

    // -- set by the template
    void SetParts(Engine::Label* currentWindowText, Engine::UiImage* progressBarFill, Engine::UiImage* iconImage);
    void SetIcons(std::vector<ToolIcon> icons) { _icons = std::move(icons); }
    void SetIconHeight(float height) { _iconHeight = height; }

    void Awake() override;
    void Update() override;

    void SetProgress(float t, bool animate);
    // An unknown tool is logged and the previous picture stays.
    void SetIcon(EStageProgressToolIcon tool);
    void SetElementsLeftVisibility(bool visible);
    void SetElementsLeft(int current, int max);

    // -- read by tests
    float Fill() const { return _progressBarFill ? _progressBarFill->fillAmount() : 0.0f; }
    float TargetFill() const { return _targetFill; }
    Engine::Label* CounterLabel() const { return _currentWindowText.get(); }
    Engine::UiImage* IconImage() const { return _iconImage.get(); }

private:
    Engine::Ref<Engine::Label> _currentWindowText;
    Engine::Ref<Engine::UiImage> _progressBarFill;
    Engine::Ref<Engine::UiImage> _iconImage;
    std::vector<ToolIcon> _icons;
    float _iconHeight = 47.0f;
    float _targetFill = 0.0f;
};

} // namespace UI
