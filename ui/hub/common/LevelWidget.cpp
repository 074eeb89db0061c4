/*
 * Copies the level system's values into the labels and the bar. The signal serves only as a
 * trigger: its content is ignored and Refresh reads the current totals again. Bar changes are
 * animated for experience gains and immediate on enable.
 */
#include "ui/hub/common/LevelWidget.h"

#include "career/levels/LevelSystem.h"
#include "core/localization/LabelLocalizationUtils.h"
#include "core/signals/GameSignals.h"
#include "core/ui/LabelTextTarget.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

#include <string>

namespace UI {

void LevelWidget::Inject(Engine::DiContainer& container)
{
    _levelSystem = container.Resolve<Career::LevelSystem>();
    _signalBus = container.Resolve<Engine::SignalBus>();
}

void LevelWidget::SetParts(Engine::Label* level, Engine::Label* exp, Engine::UiImage* fill)
{
    _levelLabel = level;
    _expLabel = exp;
    _fill = fill;
}

void LevelWidget::OnEnable()
{
    // Catches up on gains missed while disabled, before listening for new ones.
    Refresh(false);
    if (_signalBus) _signalBus->Subscribe<Core::Signals::ExpAddedSignal>(this, &LevelWidget::HandleExpAdded);
}

void LevelWidget::OnDisable()
{
    if (_signalBus) _signalBus->Unsubscribe<Core::Signals::ExpAddedSignal>(this, &LevelWidget::HandleExpAdded);
}

void LevelWidget::HandleExpAdded(const Core::Signals::ExpAddedSignal& /*signal*/) { Refresh(true); }

void LevelWidget::Refresh(bool animate)
{
    if (!_levelSystem) return;
    const int exp = _levelSystem->Exp();
    const int next = _levelSystem->NextLevelExp();
    if (_fill) {
        // Stops a fill still in progress, which would otherwise keep writing over the new value.
        Engine::Tweens::Kill(_fill.get());
        // For example, 150 of 600 fills 0.25. A next-level value of zero or less shows a full bar
        // and avoids the division.
        const float fill = next > 0 ? static_cast<float>(exp) / static_cast<float>(next) : 1.0f;
        if (animate)
            Engine::UiTweens::FillAmount(_fill.get(), fill, FillSeconds).SetEase(Engine::Ease::InOutQuad);
        else
            _fill->SetFillAmount(fill);
    }
    if (_levelLabel) {
        LabelTextTarget target(*_levelLabel);
        Localization::LabelLocalizationUtils::FormatLocalizedText(target, "playerlevel_text", _levelSystem->Level());
    }
    if (_expLabel) _expLabel->SetText(std::to_string(exp) + "/" + std::to_string(next));
}

} // namespace UI
