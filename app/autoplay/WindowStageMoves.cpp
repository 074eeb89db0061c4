/*
 * Plays one window move per call: a cross of five spray taps around the aim point in the spray
 * step, a rub in any other. Both end with a pause of 0.6 s before further touches.
 */
#include "app/autoplay/WindowStageMoves.h"

#include "app/autoplay/AutoPlayTouches.h"
#include "app/autoplay/ElementAim.h"
#include "car/elements/ICarWindow.h"
#include "detailing/stages/CleanWindowsState.h"

namespace App::Autoplay {

using Detailing::DetailingStates::CleanWindowsState;

bool WindowStageMoves::Plays(const Detailing::DetailingStates::ADetailingState& stage) const
{
    return dynamic_cast<const CleanWindowsState*>(&stage) != nullptr;
}

void WindowStageMoves::Move(StageMoveContext& context)
{
    const auto& stage = static_cast<const CleanWindowsState&>(context.Stage);
    const Cars::CarElements::ICarWindow* window = stage.CurrentWindow();
    Engine::Vector2 finger;
    if (!window || !ElementAim::FingerFor(*window, finger))
        return;
    context.Touches.Wait(ElementAim::SettleSeconds);
    if (stage.Stage() == CleanWindowsState::EWindowCleaningStage::Spray) {
        // Taps around the middle of the pane, a little further out each time the share stalls.
        const float spread = 0.04f * static_cast<float>(1 + context.IdleMoves % 4);
        // The spread runs through 0.04, 0.08, 0.12 and 0.16 as IdleMoves goes from 0 to 3, then
        // starts again at 0.04. It is a share of the screen, so width and height scale their own
        // axis: on a 1000 pixel wide screen the first side taps land 40 pixels out.
        const Engine::Vector2 screen = AutoPlayTouches::Screen();
        for (const Engine::Vector2& step : {Engine::Vector2(0, 0), Engine::Vector2(-1, 0), Engine::Vector2(1, 0),
                                            Engine::Vector2(0, 1), Engine::Vector2(0, -1)})
            context.Touches.Tap(finger + Engine::Vector2(step.x * spread * screen.x, step.y * spread * screen.y)).Wait(0.05);
        context.Touches.Wait(0.6);
        return;
    }
    ElementAim::Rub(context.Touches, finger, 0.15f, 4);
    context.Touches.Wait(0.6);
}

} // namespace App::Autoplay
