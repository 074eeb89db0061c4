#pragma once
// The detailing hints (label and hand pointer over the car). No hint kind is authored yet, so
// a stage's hint is only remembered until Exit hides it.
#include "engine/core/Component.h"
#include "tutorial/ETutorial.h"

#include <optional>

namespace Engine {
class Transform;
}

namespace Tutorial {

class DetailingTutorialController : public Engine::Component {
public:
    // The hint of that kind, pointing at the target (none: the whole car).
    void SetTutorial(ETutorial tutorial, Engine::Transform* /*target*/ = nullptr) { _current = tutorial; }
    // Hides the current hint and its label.
    void Exit() { _current.reset(); }
    std::optional<ETutorial> Current() const { return _current; }

private:
    std::optional<ETutorial> _current;
};

} // namespace Tutorial
