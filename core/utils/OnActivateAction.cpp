/*
 * Both enable paths end in Act, which fires the callback and destroys this component.
 */
#include "core/utils/OnActivateAction.h"

#include "engine/core/GameObject.h"

#include <utility>

namespace Utils {

void OnActivateAction::OnEnable()
{
    if (WaitForEndOfFrame)
        StartRoutine(Co_ActAtEndOfFrame());
    else
        Act();
}

Engine::Routine OnActivateAction::Co_ActAtEndOfFrame()
{
    co_await Engine::WaitForEndOfFrame();
    Act();
}

void OnActivateAction::Act()
{
    // The callback is swapped for null before it is called, so it cannot run a second time even if
    // it causes Act to be entered again.
    if (auto callback = std::exchange(Callback, nullptr))
        callback();
    Engine::Destroy(this);
}

} // namespace Utils
