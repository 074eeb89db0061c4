#pragma once
// One icon of the detailing panel's stage strip.
#include "career/jobs/EGameJobStage.h"
#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace UI {

class DetailingStageInfo : public Engine::Component {
public:
    enum class EState {
        Idle = 0,
        Current = 1,
        Completed = 2,
    };

    void Setup(Career::EGameJobStage stage, Engine::UiImage* background, Engine::Label* label);
    Career::EGameJobStage Stage() const { return _stage; }
    EState State() const { return _state; }
    void SetState(EState state);

private:
    Career::EGameJobStage _stage = Career::EGameJobStage::ExteriorFoam;
    EState _state = EState::Idle;
    Engine::Ref<Engine::UiImage> _background;
    Engine::Ref<Engine::Label> _label;
};

} // namespace UI
