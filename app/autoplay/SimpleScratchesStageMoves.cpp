/*
 * Plays one move per call on the current scratch: a long hold while it is being revealed, a rub
 * while it is being removed. The stage holds all the progress, so each call starts afresh from
 * what it reports.
 */
#include "app/autoplay/SimpleScratchesStageMoves.h"

#include "app/autoplay/AutoPlayTouches.h"
#include "app/autoplay/ElementAim.h"
#include "car/elements/CarPaintScratch.h"
#include "detailing/stages/RemoveScratchesSimpleState.h"

namespace App::Autoplay {

using Detailing::DetailingStates::RemoveScratchesSimpleState;

namespace {
constexpr double LampSeconds = 1.6;
// Well inside the pad's reach of the scratch at the element camera's distance.
constexpr float RubShare = 0.03f;
constexpr int RubStrokes = 8;
} // namespace

bool SimpleScratchesStageMoves::Plays(const Detailing::DetailingStates::ADetailingState& stage) const
{
    return dynamic_cast<const RemoveScratchesSimpleState*>(&stage) != nullptr;
}

void SimpleScratchesStageMoves::Move(StageMoveContext& context)
{
    const auto& stage = static_cast<const RemoveScratchesSimpleState&>(context.Stage);
    const Cars::CarElements::CarPaintScratch* scratch = stage.CurrentScratch();
    Engine::Vector2 finger;
    // The order matters: the null test must come before FingerFor dereferences the scratch, and
    // FingerFor fills in the finger used below.
    if (stage.Completed || stage.ShowingCompletedAnimation() || !scratch || !ElementAim::FingerFor(*scratch, finger))
        return;
    context.Touches.Wait(ElementAim::SettleSeconds);
    // A stage step other than these two gets just the settling wait queued above.
    if (stage.Stage() == RemoveScratchesSimpleState::EStage::Reveal)
        context.Touches.Hold(finger, LampSeconds);
    else if (stage.Stage() == RemoveScratchesSimpleState::EStage::Remove)
        ElementAim::Rub(context.Touches, finger, RubShare, RubStrokes);
}

} // namespace App::Autoplay
