#pragma once
// One icon of a job's stage strip: the stage's picture, tinted by its state, and a completed
// mark. The detailing top bar and the order popup use it.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"

#include <memory>

namespace UI {

class DetailingStageInfo : public Engine::Component {
public:
    enum class EState {
        Idle = 0,
        Current = 1,
        Completed = 2,
    };

    // -- set by the template
    void SetParts(Engine::UiImage* icon, Engine::UiImage* completedMark);
    void SetColors(Engine::Color idle, Engine::Color current, Engine::Color completed);
    void SetSizeToFit(float size) { _sizeToFit = size; }

    // The picture, fitted to _sizeToFit along its longer side.
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    // Throws ArgumentOutOfRangeException for a value outside the enumeration.
    void SetState(EState state);

    // -- read by tests and the tutorial
    EState State() const { return _state; }
    Engine::UiImage* Icon() const { return _icon.get(); }
    bool CompletedMarkShown() const;

private:
    Engine::Ref<Engine::UiImage> _icon;
    Engine::Ref<Engine::UiImage> _completedMark;
    Engine::Color _idleColor = Engine::Color::white();
    Engine::Color _currentColor = Engine::Color::white();
    Engine::Color _completedColor = Engine::Color::white();
    float _sizeToFit = 50.0f;
    EState _state = EState::Idle;
};

} // namespace UI
