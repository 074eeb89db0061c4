#include "ui/gameplay/DetailingPanel.h"

#include "core/catalogues/ActivityIcons.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"

#include <string>

namespace UI {

namespace {
// Short names on the strip for a stage without a picture, in stage order.
const char* StageShortName(Career::EGameJobStage stage)
{
    static const char* names[] = {"Foam", "Wash", "Dirt", "Wipe", "Scr", "Whl", "Glass", "Win", "Lamp", "Mir",
                                  "Trash", "Out", "Vac", "Mats", "Seat", "Int", "In", "Tune", "Sell"};
    const int index = static_cast<int>(stage);
    return index >= 0 && index < 19 ? names[index] : "?";
}
constexpr float IconSize = 104.0f;
constexpr float IconGap = 12.0f;
} // namespace

void DetailingPanel::Inject(Engine::DiContainer& container)
{
    _activityIcons = container.TryResolve<Core::Catalogues::ActivityIcons>();
}

void DetailingPanel::SetParts(Parts parts)
{
    _parts = parts;
    if (_parts.BackButton)
        _backSubscription = _parts.BackButton->onClick().Add([this] {
            if (_backCallback) _backCallback();
        });
}

void DetailingPanel::Initialize(const std::vector<Career::EGameJobStage>& stages)
{
    for (const auto& info : _stageInfos)
        if (info) Engine::DestroyImmediate(info->gameObject());
    _stageInfos.clear();
    if (!_parts.StageStrip) return;
    const float width = static_cast<float>(stages.size()) * (IconSize + IconGap) - IconGap;
    for (size_t i = 0; i < stages.size(); ++i) {
        using namespace Engine::UiBuild;
        Engine::UiImage* icon = Box("Stage" + std::to_string(i), _parts.StageStrip, Engine::Color::white());
        Place(icon->gameObject(), Engine::Vector2(0.5f, 0.5f), Engine::Vector2(IconSize, IconSize),
              Engine::Vector2(-width * 0.5f + IconSize * 0.5f + static_cast<float>(i) * (IconSize + IconGap), 0.0f));
        // The stage's picture where it has one: the strip then reads the same in every language.
        const bool pictured = _activityIcons && stages[i] != Career::EGameJobStage::PrepareForSell;
        if (pictured) {
            Engine::UiImage* picture = Box("Picture", icon->transform(), Engine::Color::white());
            picture->SetSprite(_activityIcons->Get(stages[i]));
            Place(picture->gameObject(), Engine::Vector2(0.5f, 0.5f), Engine::Vector2(IconSize - 20.0f, IconSize - 20.0f),
                  Engine::Vector2(0.0f, 0.0f));
        }
        Engine::Label* label = Text("Name", icon->transform(), pictured ? "" : StageShortName(stages[i]), 30.0f);
        label->rectTransform()->Stretch();
        auto* info = icon->gameObject()->AddComponent<DetailingStageInfo>();
        info->Setup(stages[i], icon, label);
        _stageInfos.emplace_back(info);
    }
}

DetailingStageInfo* DetailingPanel::FindStage(Career::EGameJobStage stage) const
{
    for (const auto& info : _stageInfos)
        if (info && info->Stage() == stage) return info.get();
    return nullptr;
}

void DetailingPanel::SetStageState(Career::EGameJobStage stage, DetailingStageInfo::EState state)
{
    if (DetailingStageInfo* info = FindStage(stage)) info->SetState(state);
}

void DetailingPanel::SetStageProgress(float progress, bool animate)
{
    Engine::UiImage* fill = _parts.ProgressFill;
    if (!fill) return;
    Engine::Tweens::Kill(fill);
    if (!animate) {
        fill->SetFillAmount(progress);
        return;
    }
    Engine::Ref<Engine::UiImage> target(fill);
    Engine::Tweens::To<float>([target] { return target ? target->fillAmount() : 0.0f; },
                              [target](const float& value) {
                                  if (target) target->SetFillAmount(value);
                              },
                              progress, 0.2f)
        .SetTarget(fill);
}

float DetailingPanel::ShownProgress() const { return _parts.ProgressFill ? _parts.ProgressFill->fillAmount() : 0.0f; }

void DetailingPanel::SetBackButtonVisibility(bool visible)
{
    if (_parts.BackButton) _parts.BackButton->gameObject()->SetActive(visible);
}

bool DetailingPanel::BackButtonVisible() const
{
    return _parts.BackButton && _parts.BackButton->gameObject()->activeSelf();
}

void DetailingPanel::SetChangeToolsButtonVisibility(bool visible)
{
    if (_parts.ChangeToolsButton) _parts.ChangeToolsButton->gameObject()->SetActive(visible);
}

bool DetailingPanel::ChangeToolsButtonVisible() const
{
    return _parts.ChangeToolsButton && _parts.ChangeToolsButton->gameObject()->activeSelf();
}

} // namespace UI
