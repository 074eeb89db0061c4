#pragma once
// The detailing top bar: the job's stages as a strip of icons, the current stage's progress,
// the back button and the button that opens the tool-skin shop. It slides in from above when
// shown and out when hidden; the detailing state pushes every value into it.
#include "career/jobs/EGameJobStage.h"
#include "core/ui/APanel.h"
#include "engine/core/Vector2.h"
#include "engine/di/Injectable.h"
#include "engine/di/Template.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/gameplay/DetailingStageInfo.h"

#include <functional>
#include <map>
#include <vector>

namespace Core::Catalogues {
class ActivityIcons;
} // namespace Core::Catalogues
namespace Engine {
class DiContainer;
} // namespace Engine

namespace UI {

class StageProgressBar;
class UIManager;

class DetailingPanel : public APanel, public Engine::IInjectable {
public:
    // Gap on each side of an arrow between two icons, in UI units.
    static constexpr float StripGap = 8.0f;
    // How far the top bar and the change-tools button travel when they slide away.
    static constexpr float SlideDistance = 300.0f;

    struct Parts {
        Engine::Template StageInfoTemplate;      // root carries a DetailingStageInfo
        Engine::Template SeparatorArrowTemplate; // the arrow between two icons
        Engine::ScrollRect* ScrollRect = nullptr;
        StageProgressBar* ProgressBar = nullptr;
        Engine::Button* BackButton = nullptr;
        Engine::Button* ChangeToolsButton = nullptr;
        Engine::RectTransform* TopBarRoot = nullptr;
        Engine::RectTransform* StagesRoot = nullptr;
    };
    // -- set by the template (wires the buttons)
    void SetParts(Parts parts);
    void Inject(Engine::DiContainer& container) override;

    void Show() override;
    void Hide() override;
    void OnEnable() override;

    // Rebuilds the strip: one icon per stage in this order, all Idle; short strips are centred.
    void Initialize(const std::vector<Career::EGameJobStage>& stages);
    void HideStages();
    void SetBackButtonVisibility(bool visible);
    void SetBackButtonCallback(std::function<void()> callback) { _backButtonCallback = std::move(callback); }
    void SetChangeToolsButtonVisibility(bool visible);
    // Nothing happens for a stage not in the strip or while the strip is hidden.
    void SetStageState(Career::EGameJobStage stage, DetailingStageInfo::EState state);
    void SetStageProgress(float t, bool animate);

    // -- read by tests and the tutorial
    DetailingStageInfo* FindStage(Career::EGameJobStage stage) const;
    int StageCount() const { return static_cast<int>(_stagesViewsMap.size()); }
    Engine::RectTransform* StripContent() const;
    StageProgressBar* ProgressBar() const { return _parts.ProgressBar; }
    bool BackButtonVisible() const;
    // True while the button is at (or sliding to) its place on screen.
    bool ChangeToolsButtonVisible() const { return _changeToolsShown; }
    Engine::Button* BackButton() const { return _parts.BackButton; }
    Engine::Button* ChangeToolsButton() const { return _parts.ChangeToolsButton; }

private:
    Engine::RectTransform* Spawn(const Engine::Template& source, Engine::RectTransform* parent);
    void ScrollTo(const DetailingStageInfo& info);
    Engine::RectTransform* ChangeToolsRect() const;

    Parts _parts;
    const Core::Catalogues::ActivityIcons* _activityIcons = nullptr;
    UIManager* _uiManager = nullptr;
    Engine::DiContainer* _container = nullptr;
    std::map<Career::EGameJobStage, Engine::Ref<DetailingStageInfo>> _stagesViewsMap;
    std::function<void()> _backButtonCallback;
    Engine::Vector2 _changeToolsInitialPosition;
    bool _changeToolsShown = false;
    Engine::ScopedSubscription _backSubscription;
    Engine::ScopedSubscription _changeToolsSubscription;
};

} // namespace UI
