/*
 * Plays and cancels the scale punch of a counter label through tweens on its transform. Play
 * starts from the current scale, so callers run Reset first.
 */
#include "core/ui/resources/CounterBounce.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace UI::CounterBounce {

void Reset(Engine::Transform& label)
{
    // The tween goes first, or it could overwrite the restored scale.
    Engine::Tweens::Kill(&label);
    label.SetLocalScale(Engine::Vector3::one());
}

void Play(Engine::Transform& label)
{
    Engine::Transform* target = &label;
    Engine::Tweens::PunchScale(target, Engine::Vector3(PunchAmount, PunchAmount, PunchAmount), PunchSeconds, 10, 1.0f)
        .OnComplete([target] { Engine::Tweens::Scale(target, Engine::Vector3::one(), SettleSeconds); });
}

} // namespace UI::CounterBounce
