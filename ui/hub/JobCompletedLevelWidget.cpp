/*
 * Plays the experience gain on the level bar, from a snapshot to the values the caller passes in.
 * OnEnable takes the snapshot and draws it, so it has to run before the job's experience is added.
 * Co_AnimateTo sets the pace with its own waits, while the label count and the bar tween run
 * beside it. The animation does not write to the snapshot, so CapturedLevel still gives the old
 * level afterwards.
 */
#include "ui/hub/JobCompletedLevelWidget.h"

#include "career/levels/LevelSystem.h"
#include "core/localization/LabelLocalizationUtils.h"
#include "core/ui/LabelTextTarget.h"
#include "core/ui/particles/UIParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/tween/Tweens.h"

#include <string>

namespace UI {

namespace {

// 30 of 120 gives 0.25. A zero or negative denominator gives a full bar and avoids the division.
float Fraction(int exp, int of) { return of > 0 ? static_cast<float>(exp) / static_cast<float>(of) : 1.0f; }

} // namespace

void JobCompletedLevelWidget::Inject(Engine::DiContainer& container) { _levelSystem = container.Resolve<Career::LevelSystem>(); }

void JobCompletedLevelWidget::SetParts(Engine::Label* level, Engine::Label* exp, Engine::UiImage* fill, UIParticleSystem* particles)
{
    _levelText = level;
    _expText = exp;
    _fill = fill;
    _uiParticleSystem = particles;
}

void JobCompletedLevelWidget::OnEnable()
{
    if (!_levelSystem) return;
    _level = _levelSystem->Level();
    _exp = _levelSystem->Exp();
    _nextLevelExp = _levelSystem->NextLevelExp();
    if (_fill) _fill->SetFillAmount(Fraction(_exp, _nextLevelExp));
    if (_levelText) {
        LabelTextTarget target(*_levelText);
        Localization::LabelLocalizationUtils::FormatLocalizedText(target, "playerlevel_text", _level);
    }
    ShowExp(_exp, _nextLevelExp);
    // Undoes the enlarged scale that a punch cut short could have left behind.
    transform()->SetLocalScale(Engine::Vector3::one());
    if (_uiParticleSystem) _uiParticleSystem->transform()->SetPosition(transform()->position());
}

void JobCompletedLevelWidget::ShowExp(int exp, int denominator)
{
    if (_expText) _expText->SetText(std::to_string(exp) + "/" + std::to_string(denominator));
}

// The tweens' default ease is out-quad, the one the bar moves with.
void JobCompletedLevelWidget::TweenFill(float to, float duration)
{
    // The tween reads the current amount through the getter, so the bar moves on from wherever it
    // stands. The image is set as the target because Co_AnimateTo kills the running tween by it.
    if (!_fill) return;
    Engine::Ref<Engine::UiImage> fill = _fill;
    Engine::Tweens::To<float>([fill] { return fill ? fill->fillAmount() : 0.0f; },
                                            [fill](const float& value) {
                                                if (fill) fill->SetFillAmount(value);
                                            },
                                            to, duration)
        .SetTarget(_fill.get());
}

Engine::Routine JobCompletedLevelWidget::Co_CountExp(int start, int target, int denominator, float duration)
{
    float elapsed = 0.0f;
    // The value comes from the elapsed time and not from a count of frames, and the cast drops the
    // fraction. From 20 to 60 over 0.4 s, the label shows 30 after 0.1 s. With a zero duration t
    // is 1 at once.
    while (elapsed <= duration) {
        const float t = Engine::Mathf::Clamp01(duration > 0.0f ? elapsed / duration : 1.0f);
        ShowExp(static_cast<int>(static_cast<float>(start) + t * static_cast<float>(target - start)), denominator);
        co_await Engine::NextFrame();
        elapsed += Engine::Time::deltaTime();
    }
    // The last frame seldom falls exactly on the duration, so the exact target is written once
    // more.
    ShowExp(target, denominator);
}

Engine::Routine JobCompletedLevelWidget::Co_AnimateTo(int level, int exp, float delay)
{
    co_await Engine::WaitForSeconds(delay);
    // A fill tween still running from an earlier call would fight with the new one over the bar.
    if (_fill) Engine::Tweens::Kill(_fill.get());
    // The old level's bar is filled to its end first. This happens once however many levels were
    // gained: from 3 to 5 the bar fills one time and the label goes straight to 5.
    if (level > _level) {
        // The count takes slightly less than the 1 s wait below, so that its last write comes
        // before the label gets the new level's numbers.
        StartRoutine(Co_CountExp(_exp, _nextLevelExp, _nextLevelExp, 0.95f));
        TweenFill(1.0f, 1.0f);
        co_await Engine::WaitForSeconds(1.0f);

        if (_levelText) _levelText->SetText("LVL " + std::to_string(level));
        if (_levelSystem) ShowExp(_levelSystem->Exp(), _levelSystem->NextLevelExp());
        if (_uiParticleSystem) _uiParticleSystem->Burst(LevelUpParticles);
        // The scale tween can finish after the widget is gone, so its callback tests a Ref and
        // does not use this directly.
        Engine::Ref<JobCompletedLevelWidget> self(this);
        Engine::Tweens::Scale(transform(), Engine::Vector3::one() * 1.25f, 0.1f)
            .SetEase(Engine::Ease::InOutQuad)
            .OnComplete([self] {
                if (!self) return;
                if (self->_fill) self->_fill->SetFillAmount(0.0f);
                Engine::Tweens::Scale(self->transform(), Engine::Vector3::one(), 0.2f);
            });
        // Covers the whole punch, 0.1 s up and 0.2 s back, before the new level's progress starts
        // from an empty bar.
        co_await Engine::WaitForSeconds(0.3f);
        if (_fill) _fill->SetFillAmount(0.0f);
    }
    // Without a level system the denominator is 0, which Fraction turns into a full bar.
    const int next = _levelSystem ? _levelSystem->GetNextLevelExp(level) : 0;
    StartRoutine(Co_CountExp(0, exp, next, 0.4f));
    TweenFill(Fraction(exp, next), 0.5f);
    // As long as the bar's tween, so whoever awaits this routine goes on once the bar has settled.
    co_await Engine::WaitForSeconds(0.5f);
}

} // namespace UI
