#include "ui/hub/JobCompletedLevelWidget.h"

#include "career/levels/LevelSystem.h"
#include "core/localization/LabelLocalizationUtils.h"
#include "core/localization/LabelTextTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/di/DiContainer.h"
#include "engine/core/Time.h"

#include <string>

namespace UI {

void JobCompletedLevelWidget::Inject(Engine::DiContainer& container)
{
    _levelSystem = container.TryResolve<Career::LevelSystem>();
}

void JobCompletedLevelWidget::SetParts(Engine::Label* level, Engine::UiImage* fill)
{
    _levelLabel = level;
    _fill = fill;
}

void JobCompletedLevelWidget::OnEnable()
{
    if (_levelSystem) SetShown(_levelSystem->Level(), _levelSystem->Exp());
}

float JobCompletedLevelWidget::FillOf(int level, int exp) const
{
    const int required = _levelSystem ? _levelSystem->GetNextLevelExp(level) : 0;
    return required > 0 ? Engine::Mathf::Clamp01(static_cast<float>(exp) / static_cast<float>(required)) : 1.0f;
}

void JobCompletedLevelWidget::SetShown(int level, int exp)
{
    _level = level;
    if (_levelLabel)
        Localization::LabelLocalizationUtils::FormatLocalizedText(
            *_levelLabel->gameObject()->GetOrAddComponent<Localization::LabelTextTarget>(), "playerlevel_text", level);
    if (_fill) _fill->SetFillAmount(FillOf(level, exp));
}

Engine::Routine JobCompletedLevelWidget::Co_Fill(float from, float to, float seconds)
{
    for (float t = 0.0f; t < seconds; t += Engine::Time::deltaTime()) {
        if (_fill) _fill->SetFillAmount(Engine::Mathf::Lerp(from, to, t / seconds));
        co_await Engine::NextFrame();
    }
    if (_fill) _fill->SetFillAmount(to);
}

Engine::Routine JobCompletedLevelWidget::Co_AnimateTo(int level, int exp, float delay)
{
    co_await Engine::WaitForSeconds(delay);
    const float start = _fill ? _fill->fillAmount() : 0.0f;
    if (level > _level) {
        co_await Co_Fill(start, 1.0f, 0.4f);
        SetShown(level, 0);
        co_await Co_Fill(0.0f, FillOf(level, exp), 0.4f);
    } else {
        co_await Co_Fill(start, FillOf(level, exp), 0.5f);
    }
}

} // namespace UI
