#pragma once
// Runs an action once, the next time its object is enabled (at once, or at the end of that
// frame), then removes itself. Added to an object that is already active it acts while being
// added, before a callback can be set, so it invokes nothing.
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

#include <functional>

namespace Utils {

class OnActivateAction : public Engine::Component {
public:
    int ExecutionOrder() const override { return 1; }

    bool WaitForEndOfFrame = false;
    std::function<void()> Callback;

    void OnEnable() override;

private:
    Engine::Routine Co_ActAtEndOfFrame();
    void Act();
};

} // namespace Utils
