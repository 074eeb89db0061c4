/*
 * Builds a row of stage icons from left to right and then aligns it in its root. Initialize gets
 * the stages from the job, and Setup clears the old row, spawns the new one and returns its width.
 * That width drives the optional root resize and the shift for centre or right alignment. Setup
 * called alone leaves the row at the left.
 */
#include "ui/hub/common/GameJobTasksView.h"

#include "career/jobs/GameJob.h"
#include "core/catalogues/ActivityIcons.h"
#include "core/states/DetailingAppState.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/gameplay/DetailingStageInfo.h"

#include <algorithm>
#include <string>

namespace UI {

void GameJobTasksView::Inject(Engine::DiContainer& container)
{
    _container = &container;
    _activityIcons = container.TryResolve<Core::Catalogues::ActivityIcons>();
}

void GameJobTasksView::SetParts(Engine::RectTransform* stagesRoot, Engine::Template stageIcon, Engine::Template separatorArrow,
                                Settings settings)
{
    _stagesRoot = stagesRoot;
    _stageIcon = std::move(stageIcon);
    _separatorArrow = std::move(separatorArrow);
    _settings = settings;
}

void GameJobTasksView::Initialize(Career::GameJob& job)
{
    const float width = Setup(Core::States::DetailingAppState::BuildStagesList(job));
    if (!_stagesRoot) return;
    if (_settings.AdjustRootWidth) {
        Engine::Vector2 size = _stagesRoot->sizeDelta();
        // With a row of 192 and a MinWidth of 240 the root becomes 240 wide; right alignment then
        // shifts the row by 48 and centre by 24.
        size.x = _settings.UseMinWidth ? std::max(width, _settings.MinWidth) : width;
        _stagesRoot->SetSizeDelta(size);
    }
    // Read after the resize, so the alignment uses the root's new width.
    const float rootWidth = _stagesRoot->rect().width;
    switch (_settings.IconsPosition) {
    case EIconsPosition::Right: OffsetElements(rootWidth - width); break;
    case EIconsPosition::Center: OffsetElements(rootWidth / 2.0f - width / 2.0f); break;
    case EIconsPosition::Left: break;
    }
}

Engine::RectTransform* GameJobTasksView::Spawn(const Engine::Template& source)
{
    Engine::GameObject* go = _container ? _container->InstantiateWithInjection(source, _stagesRoot.get()) : nullptr;
    // If the container yields nothing, the template is built directly and activated here, without
    // injection.
    if (!go && source.build) {
        go = source.build(_stagesRoot.get());
        go->SetActive(true);
    }
    auto* rect = go ? dynamic_cast<Engine::RectTransform*>(go->transform()) : nullptr;
    if (rect) {
        // Anchoring and pivoting at the left middle makes the anchored x the element's left edge,
        // measured from the root's left edge, which Setup's running width relies on.
        rect->SetAnchorMin({0.0f, 0.5f});
        rect->SetAnchorMax({0.0f, 0.5f});
        rect->SetPivot({0.0f, 0.5f});
    }
    return rect;
}

float GameJobTasksView::Setup(const std::vector<Career::EGameJobStage>& stages)
{
    CleanUp();
    if (!_stagesRoot) return 0.0f;
    float width = 0.0f;
    for (size_t i = 0; i < stages.size(); ++i) {
        if (i > 0) {
            if (Engine::RectTransform* arrow = Spawn(_separatorArrow)) {
                arrow->SetAnchoredPosition({width + _settings.Spacing, 0.0f});
                // Three 40-wide icons with 20-wide arrows and a spacing of 8 give 40 + 36 + 40 +
                // 36 + 40 = 192. An arrow that fails to spawn adds no gap.
                width += _settings.Spacing + arrow->rect().width + _settings.Spacing;
                _elements.emplace_back(arrow);
            }
        }
        Engine::RectTransform* icon = Spawn(_stageIcon);
        if (!icon) continue;
        icon->gameObject()->SetName("Stage " + std::to_string(i));
        // The icon template carries its picture as the child "Icon".
        if (Engine::Transform* picture = icon->Find("Icon"); picture && _activityIcons)
            if (auto* image = picture->GetComponent<Engine::UiImage>()) image->SetSprite(_activityIcons->Get(stages[i]));
        if (auto* info = icon->GetComponent<DetailingStageInfo>()) info->SetState(DetailingStageInfo::EState::Idle);
        icon->SetAnchoredPosition({width, 0.0f});
        width += icon->rect().width;
        _elements.emplace_back(icon);
    }
    return width;
}

void GameJobTasksView::OffsetElements(float offset)
{
    // The shift is relative to the current positions, so repeated calls add up.
    for (const Engine::Ref<Engine::RectTransform>& element : _elements)
        if (element) element->SetAnchoredPosition(element->anchoredPosition() + Engine::Vector2(offset, 0.0f));
}

void GameJobTasksView::CleanUp()
{
    // Removes all children of the root, not just those spawned here. Counting down keeps the
    // remaining indices valid if a child leaves the list at once.
    if (_stagesRoot)
        for (int i = _stagesRoot->childCount() - 1; i >= 0; --i) Engine::Destroy(_stagesRoot->GetChild(i)->gameObject());
    _elements.clear();
}

} // namespace UI
