#include "ui/gameplay/DetailingStageInfo.h"

namespace UI {

void DetailingStageInfo::Setup(Career::EGameJobStage stage, Engine::UiImage* background, Engine::Label* label)
{
    _stage = stage;
    _background = background;
    _label = label;
    SetState(EState::Idle);
}

void DetailingStageInfo::SetState(EState state)
{
    _state = state;
    if (!_background) return;
    switch (state) {
    case EState::Idle: _background->SetColor(Engine::Color(0.22f, 0.24f, 0.3f, 0.9f)); break;
    case EState::Current: _background->SetColor(Engine::Color(0.98f, 0.72f, 0.16f, 1.0f)); break;
    case EState::Completed: _background->SetColor(Engine::Color(0.25f, 0.72f, 0.38f, 1.0f)); break;
    }
}

} // namespace UI
