/*
 * Aims below the stage's current light and makes the gesture its step asks for: a single tap to
 * spray, otherwise six short rubbing strokes.
 */
#include "app/autoplay/LampStageMoves.h"

#include "app/autoplay/AutoPlayTouches.h"
#include "app/autoplay/ElementAim.h"
#include "car/elements/ICarCleanableLight.h"
#include "detailing/stages/CleanCarLightsState.h"

namespace App::Autoplay {

using Detailing::DetailingStates::CleanCarLightsState;

bool LampStageMoves::Plays(const Detailing::DetailingStates::ADetailingState& stage) const
{
    return dynamic_cast<const CleanCarLightsState*>(&stage) != nullptr;
}

void LampStageMoves::Move(StageMoveContext& context)
{
    const auto& stage = static_cast<const CleanCarLightsState&>(context.Stage);
    const Cars::CarElements::ICarCleanableLight* light = stage.CurrentLight();
    Engine::Vector2 finger;
    // With no current light, or no on-screen finger position for it, nothing is laid and the
    // player looks again.
    if (!light || !ElementAim::FingerFor(*light, finger))
        return;
    // Laid before the gesture, this pushes the first touch half a second later.
    context.Touches.Wait(ElementAim::SettleSeconds);
    if (stage.Stage() == CleanCarLightsState::EStage::Spray)
        context.Touches.Tap(finger).Wait(0.55);
    else
        ElementAim::Rub(context.Touches, finger, 0.03f, 6);
}

} // namespace App::Autoplay
