/*
 * Plays one mirror move per call: the stage says which mirror is current and whether to spray or
 * rub, and the matching touches are queued; nothing is remembered between calls.
 */
#include "app/autoplay/MirrorStageMoves.h"

#include "app/autoplay/AutoPlayTouches.h"
#include "app/autoplay/ElementAim.h"
#include "car/elements/ICarMirror.h"
#include "detailing/stages/CleanCarMirrorsState.h"

namespace App::Autoplay {

using Detailing::DetailingStates::CleanCarMirrorsState;

bool MirrorStageMoves::Plays(const Detailing::DetailingStates::ADetailingState& stage) const
{
    return dynamic_cast<const CleanCarMirrorsState*>(&stage) != nullptr;
}

void MirrorStageMoves::Move(StageMoveContext& context)
{
    // Relies on Plays having returned true for this stage, as a static cast checks nothing.
    const auto& stage = static_cast<const CleanCarMirrorsState&>(context.Stage);
    const Cars::CarElements::ICarMirror* mirror = stage.CurrentMirror();
    Engine::Vector2 finger;
    // With no mirror or no aim point, nothing is queued, not even the settling wait.
    if (!mirror || !ElementAim::FingerFor(*mirror, finger))
        return;
    context.Touches.Wait(ElementAim::SettleSeconds);
    if (stage.Stage() == CleanCarMirrorsState::EStage::Spray)
        context.Touches.Tap(finger).Wait(0.3);
    else
        ElementAim::Rub(context.Touches, finger, 0.03f, 6);
}

} // namespace App::Autoplay
