#pragma once
// The level bar of the job-completed screen.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Career {
class LevelSystem;
} // namespace Career

namespace UI {

class JobCompletedLevelWidget : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void SetParts(Engine::Label* level, Engine::UiImage* fill);
    // Shows the player's level as it is now.
    void OnEnable() override;
    void SetShown(int level, int exp);
    // Fills the bar to the level and experience after the delay; a higher level fills the bar,
    // shows the new level and starts the bar again.
    Engine::Routine Co_AnimateTo(int level, int exp, float delay);

    int ShownLevel() const { return _level; }

private:
    float FillOf(int level, int exp) const;
    Engine::Routine Co_Fill(float from, float to, float seconds);

    Engine::Ref<Engine::Label> _levelLabel;
    Engine::Ref<Engine::UiImage> _fill;
    Career::LevelSystem* _levelSystem = nullptr;
    int _level = 1;
};

} // namespace UI
