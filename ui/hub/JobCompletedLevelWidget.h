#pragma once
// The level bar of the job-completed screen. It shows the player's level as it was when the
// screen opened, then animates to the values after the job's experience, with a burst and a
// punch of the widget on a level-up.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Career {
class LevelSystem;
} // namespace Career

namespace UI {

class UIParticleSystem;

class JobCompletedLevelWidget : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr int LevelUpParticles = 25;

    void Inject(Engine::DiContainer& container) override;
    void SetParts(Engine::Label* level, Engine::Label* exp, Engine::UiImage* fill, UIParticleSystem* particles);

    // Captures the level and experience of this moment: the screen opens before the job pays.
    void OnEnable() override;
    Engine::Routine Co_AnimateTo(int level, int exp, float delay);

    int CapturedLevel() const { return _level; }

private:
    // The label counts from start to target over the duration, always over the denominator.
    Engine::Routine Co_CountExp(int start, int target, int denominator, float duration);
    void ShowExp(int exp, int denominator);
    void TweenFill(float to, float duration);

    Engine::Ref<Engine::Label> _levelText;
    Engine::Ref<Engine::Label> _expText;
    Engine::Ref<UIParticleSystem> _uiParticleSystem;
    Engine::Ref<Engine::UiImage> _fill;
    Career::LevelSystem* _levelSystem = nullptr;
    int _level = 0;
    int _exp = 0;
    int _nextLevelExp = 0;
};

} // namespace UI
