/*
 * Runs the detailing top bar: a strip of stage icons joined by arrows, plus progress, a back
 * button and a sliding change-tools button. Initialize spawns and positions the strip and fills a
 * map from stage to icon, which SetStageState uses to change an icon and scroll it into view.
 * SetParts comes first, as it wires the buttons and records the resting place that later slides
 * start from. Inject supplies the container, icons and UI manager, and the panel tolerates the
 * absence of each.
 */
#include "ui/gameplay/DetailingPanel.h"

#include "core/catalogues/ActivityIcons.h"
#include "core/ui/ScrollRectUtils.h"
#include "core/ui/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "ui/gameplay/StageProgressBar.h"
#include "ui/gameplay/ToolsSkinsPanel.h"

#include <string>

namespace UI {

namespace {
constexpr float SlideSeconds = 0.3f;
constexpr float ScrollSeconds = 0.1f;
// A stage icon that scrolls into view stops this many icon widths inside the right edge.
constexpr float ScrollInsetIcons = 2.2f;

// With anchor and pivot at the left middle, an anchored x is the distance from the parent's left
// edge to the item's left edge, which the strip arithmetic relies on.
void AnchorLeftMiddle(Engine::RectTransform& rect)
{
    rect.SetAnchorMin({0.0f, 0.5f});
    rect.SetAnchorMax({0.0f, 0.5f});
    rect.SetPivot({0.0f, 0.5f});
}
} // namespace

void DetailingPanel::SetParts(Parts parts)
{
    _parts = std::move(parts);
    if (_parts.BackButton)
        _backSubscription = _parts.BackButton->onClick().Add([this] {
            // Looked up at click time, so the callback may be set or replaced after the button is
            // wired.
            if (_backButtonCallback) _backButtonCallback();
        });
    // Must be read while the button is at its designed place; OnEnable moves it away, and both
    // slide targets are computed from this value.
    if (Engine::RectTransform* rect = ChangeToolsRect()) _changeToolsInitialPosition = rect->anchoredPosition();
    if (_parts.ChangeToolsButton)
        _changeToolsSubscription = _parts.ChangeToolsButton->onClick().Add([this] {
            if (_uiManager) _uiManager->Show<ToolsSkinsPanel>();
        });
}

void DetailingPanel::Inject(Engine::DiContainer& container)
{
    _container = &container;
    _activityIcons = container.TryResolve<Core::Catalogues::ActivityIcons>();
    _uiManager = container.TryResolve<UIManager>();
}

void DetailingPanel::OnEnable()
{
    Engine::RectTransform* rect = ChangeToolsRect();
    if (!rect) return;
    Engine::Tweens::Kill(rect);
    // The button starts 300 units below its place and stays there until
    // SetChangeToolsButtonVisibility(true) slides it up.
    rect->SetAnchoredPosition(_changeToolsInitialPosition - Engine::Vector2(0.0f, SlideDistance));
    _changeToolsShown = false;
}

void DetailingPanel::Show()
{
    APanel::Show();
    Engine::RectTransform* bar = _parts.TopBarRoot;
    if (!bar) return;
    bar->SetAnchoredPosition({0.0f, SlideDistance});
    Engine::Tweens::Kill(bar);
    Engine::UiTweens::AnchorPos(bar, {0.0f, 0.0f}, SlideSeconds).SetEase(Engine::Ease::OutQuad);
}

void DetailingPanel::Hide()
{
    Engine::RectTransform* bar = _parts.TopBarRoot;
    // With no bar there is nothing to slide, so the panel hides at once.
    if (!bar) {
        APanel::Hide();
        return;
    }
    Engine::Tweens::Kill(bar);
    Engine::Ref<DetailingPanel> self(this);
    // The panel stays active until the slide ends, as deactivating it now would cut the animation
    // off. The weak check covers a panel destroyed in the meantime.
    Engine::UiTweens::AnchorPos(bar, {0.0f, SlideDistance}, SlideSeconds).SetEase(Engine::Ease::OutQuad).OnComplete([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

Engine::RectTransform* DetailingPanel::Spawn(const Engine::Template& source, Engine::RectTransform* parent)
{
    Engine::GameObject* go = nullptr;
    // Without a container the template is built directly and its active flag applied by hand; a
    // template with no build function yields null.
    if (_container)
        go = _container->InstantiateWithInjection(source, parent);
    else if (source.build) {
        go = source.build(parent);
        go->SetActive(source.activeSelf);
    }
    auto* rect = go ? dynamic_cast<Engine::RectTransform*>(go->transform()) : nullptr;
    if (rect) AnchorLeftMiddle(*rect);
    return rect;
}

void DetailingPanel::Initialize(const std::vector<Career::EGameJobStage>& stages)
{
    Engine::RectTransform* content = StripContent();
    // Walks backwards because immediate destruction shortens the child list and would shift the
    // indices still to be visited.
    if (content)
        for (int i = content->childCount() - 1; i >= 0; --i) Engine::DestroyImmediate(content->GetChild(i)->gameObject());
    _stagesViewsMap.clear();
    if (_parts.StagesRoot) _parts.StagesRoot->gameObject()->SetActive(true);
    // A non-null content implies a ScrollRect, since StripContent takes it from there, so the
    // viewport can be read directly.
    if (!content || !_parts.ScrollRect->viewport()) return;

    // Icons and arrows first, so their widths are the templates' own.
    std::vector<Engine::RectTransform*> icons;
    std::vector<Engine::RectTransform*> arrows;
    for (size_t i = 0; i < stages.size(); ++i) {
        icons.push_back(Spawn(_parts.StageInfoTemplate, content));
        if (i + 1 < stages.size()) arrows.push_back(Spawn(_parts.SeparatorArrowTemplate, content));
    }
    // The first icon and first arrow stand for all of them: the layout assumes equal widths, and a
    // failed spawn counts as zero.
    const float a = !icons.empty() && icons.front() ? icons.front()->rect().width : 0.0f;
    const float b = !arrows.empty() && arrows.front() ? arrows.front()->rect().width : 0.0f;
    const float n = static_cast<float>(stages.size());
    const float viewport = _parts.ScrollRect->viewport()->rect().width;
    // Three icons 100 wide and two arrows 20 wide give 28 * 2 + 108 * 3 - 8 = 372; the last
    // subtraction removes the gap after the final icon.
    const float total = stages.empty() ? 0.0f : (b + StripGap) * (n - 1.0f) + (a + StripGap) * n - StripGap;

    content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, viewport > total ? viewport : total);
    content->SetAnchoredPosition({0.0f, content->anchoredPosition().y});
    // A strip of 372 in a viewport of 500 starts at 64; one that fills the viewport or more starts
    // at 0 and scrolls.
    const float offset = viewport > total ? (viewport - total) / 2.0f : 0.0f;

    float x = 0.0f;
    for (size_t i = 0; i < stages.size(); ++i) {
        if (Engine::RectTransform* icon = icons[i]) {
            icon->gameObject()->SetName("Stage " + std::to_string(i));
            if (auto* info = icon->GetComponent<DetailingStageInfo>()) {
                if (_activityIcons && stages[i] != Career::EGameJobStage::PrepareForSell) info->SetIcon(_activityIcons->Get(stages[i]));
                info->SetState(DetailingStageInfo::EState::Idle);
                // A stage listed twice gets two icons, but the map keeps the later one, so only
                // that icon changes state and StageCount counts the stage once.
                _stagesViewsMap[stages[i]] = info;
            }
            icon->SetAnchoredPosition({offset + x, 0.0f});
        }
        // The step advances even when a spawn failed, so the remaining items keep their places.
        // With the widths above, icons land at 0, 136 and 272 and arrows at 108 and 244, before
        // the centring offset.
        x += a;
        if (i + 1 == stages.size()) break;
        x += StripGap;
        if (Engine::RectTransform* arrow = arrows[i]) arrow->SetAnchoredPosition({offset + x, 0.0f});
        x += b + StripGap;
    }
}

void DetailingPanel::HideStages()
{
    if (_parts.StagesRoot) _parts.StagesRoot->gameObject()->SetActive(false);
}

void DetailingPanel::SetBackButtonVisibility(bool visible)
{
    if (_parts.BackButton) _parts.BackButton->gameObject()->SetActive(visible);
}

bool DetailingPanel::BackButtonVisible() const { return _parts.BackButton && _parts.BackButton->gameObject()->activeSelf(); }

void DetailingPanel::SetChangeToolsButtonVisibility(bool visible)
{
    // Set before the slide and even without a button, so it reports the requested state, not the
    // current position.
    _changeToolsShown = visible;
    Engine::RectTransform* rect = ChangeToolsRect();
    if (!rect) return;
    Engine::Tweens::Kill(rect);
    const Engine::Vector2 target = visible ? _changeToolsInitialPosition : _changeToolsInitialPosition - Engine::Vector2(0.0f, SlideDistance);
    Engine::UiTweens::AnchorPos(rect, target, SlideSeconds).SetEase(Engine::Ease::InOutQuad);
}

void DetailingPanel::SetStageState(Career::EGameJobStage stage, DetailingStageInfo::EState state)
{
    if (_parts.StagesRoot && !_parts.StagesRoot->gameObject()->activeSelf()) return;
    const auto found = _stagesViewsMap.find(stage);
    if (found == _stagesViewsMap.end() || !found->second) return;
    found->second->SetState(state);
    // Returning to Idle does not move the strip.
    if (state == DetailingStageInfo::EState::Current || state == DetailingStageInfo::EState::Completed) ScrollTo(*found->second);
}

void DetailingPanel::ScrollTo(const DetailingStageInfo& info)
{
    Engine::RectTransform* content = StripContent();
    auto* icon = dynamic_cast<Engine::RectTransform*>(info.transform());
    if (!content || !icon || !_parts.ScrollRect->viewport()) return;
    const float c = content->anchoredPosition().x;
    const float i = icon->anchoredPosition().x;
    const float v = _parts.ScrollRect->viewport()->rect().width;
    const float w = icon->rect().width;
    float target = c;
    // From an unscrolled strip with a viewport of 500, an icon 100 wide at x = 450 gives -(450 -
    // 500 + 220) = -170, which puts its left edge at 280, 2.2 widths from the right edge.
    if (i - c > v - w) target = -(i - v + ScrollInsetIcons * w);
    target = ScrollRectUtils::ClampContentAnchorPosX(*_parts.ScrollRect, target);
    // Ends a scroll still running, so two tweens don't drive the same position when stages change
    // quickly.
    Engine::Tweens::Kill(content);
    Engine::UiTweens::AnchorPos(content, {target, content->anchoredPosition().y}, ScrollSeconds);
}

void DetailingPanel::SetStageProgress(float t, bool animate)
{
    if (_parts.ProgressBar) _parts.ProgressBar->SetProgress(t, animate);
}

DetailingStageInfo* DetailingPanel::FindStage(Career::EGameJobStage stage) const
{
    const auto found = _stagesViewsMap.find(stage);
    return found == _stagesViewsMap.end() ? nullptr : found->second.get();
}

Engine::RectTransform* DetailingPanel::StripContent() const { return _parts.ScrollRect ? _parts.ScrollRect->content() : nullptr; }

Engine::RectTransform* DetailingPanel::ChangeToolsRect() const
{
    return _parts.ChangeToolsButton ? dynamic_cast<Engine::RectTransform*>(_parts.ChangeToolsButton->transform()) : nullptr;
}

} // namespace UI
