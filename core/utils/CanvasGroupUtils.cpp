/*
 * Runs a fade as a routine that writes an interpolated alpha once per frame and stops early if the
 * group goes away.
 */
#include "core/utils/CanvasGroupUtils.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Utils {

Engine::Routine CanvasGroupUtils::Fade(Engine::CanvasGroup& group, float alpha, float duration)
{
    Engine::Ref<Engine::CanvasGroup> target = &group;
    const float start = group.alpha();
    const float began = Engine::Time::time();
    for (float t = 0.0f; t < duration; t = Engine::Time::time() - began) {
        if (!target)
            co_return;
        // Fading from 1 to 0 over 2 seconds, t = 0.5 gives 1 + 0.25 * (0 - 1) = 0.75.
        target->SetAlpha(start + Engine::Mathf::Clamp01(t / duration) * (alpha - start));
        co_await Engine::NextFrame();
    }
    if (target)
        target->SetAlpha(alpha);
}

} // namespace Utils
