/*
 * A routine that steps through the integers between two values and hands them to a callback.
 */
#include "core/ui/layout/TextAnimate.h"

namespace UI {

Engine::Routine TextAnimate::Co_AnimateValue(int start, int end, std::function<void(int, int)> onTextUpdate)
{
    if (start == end) {
        onTextUpdate(start, 0);
        co_return;
    }
    const int direction = end > start ? 1 : -1;
    int current = start;
    Engine::WaitForSeconds wait(StepSeconds);
    // The start value is not reported here: 3 to 5 gives 4, then 5, then one last wait.
    do {
        current += direction;
        onTextUpdate(current, direction);
        co_await wait;
    } while (current != end);
}

} // namespace UI
