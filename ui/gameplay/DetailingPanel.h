#pragma once
// The detailing top bar: the job's stage strip, the current stage's progress, the back button
// and the change-tools button.
#include "career/jobs/EGameJobStage.h"
#include "core/ui/APanel.h"
#include "engine/core/GameObject.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "ui/gameplay/DetailingStageInfo.h"

#include <functional>
#include <vector>

namespace Core::Catalogues {
class ActivityIcons;
} // namespace Core::Catalogues

namespace UI {

class DetailingPanel : public APanel, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    struct Parts {
        Engine::Transform* StageStrip = nullptr;
        Engine::UiImage* ProgressFill = nullptr;
        Engine::Button* BackButton = nullptr;
        Engine::Button* ChangeToolsButton = nullptr;
    };
    void SetParts(Parts parts);

    // Rebuilds the strip: one icon per stage, in this order, all Idle.
    void Initialize(const std::vector<Career::EGameJobStage>& stages);
    void SetStageState(Career::EGameJobStage stage, DetailingStageInfo::EState state);
    void SetStageProgress(float progress, bool animate);
    void SetBackButtonVisibility(bool visible);
    void SetBackButtonCallback(std::function<void()> callback) { _backCallback = std::move(callback); }
    void SetChangeToolsButtonVisibility(bool visible);

    // -- read by tests and the tutorial
    const std::vector<Engine::Ref<DetailingStageInfo>>& StageInfos() const { return _stageInfos; }
    DetailingStageInfo* FindStage(Career::EGameJobStage stage) const;
    float ShownProgress() const;
    bool BackButtonVisible() const;
    bool ChangeToolsButtonVisible() const;
    Engine::Button* BackButton() const { return _parts.BackButton; }

private:
    Parts _parts;
    const Core::Catalogues::ActivityIcons* _activityIcons = nullptr;
    std::vector<Engine::Ref<DetailingStageInfo>> _stageInfos;
    std::function<void()> _backCallback;
    Engine::ScopedSubscription _backSubscription;
};

} // namespace UI
