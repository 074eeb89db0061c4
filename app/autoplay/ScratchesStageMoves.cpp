#include "app/autoplay/ScratchesStageMoves.h"

#include "app/autoplay/AutoPlayTouches.h"
#include "car/elements/CarPaintScratch.h"
#include "career/jobs/GameJob.h"
#include "detailing/stages/RemoveScratchesState.h"
#include "detailing/tools/ADetailingTool.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

#include <cmath>

namespace App::Autoplay {

namespace {

using Detailing::DetailingStates::RemoveScratchesState;
using EStage = RemoveScratchesState::EStage;

constexpr double HoldSeconds = 1.5;
constexpr float ScrubShare = 0.08f;
constexpr double StrokeSeconds = 0.25;
constexpr int Strokes = 8;

// Where the finger goes for the tools to aim at a world point, or false when it is not in view.
bool FingerFor(const Engine::Vector3& world, Engine::Vector2& finger)
{
    Engine::Vector2 at;
    if (!AutoPlayTouches::ScreenPointOf(world, at))
        return false;
    finger = {at.x, at.y - AutoPlayTouches::Screen().y * Detailing::Tools::ADetailingTool::VerticalOffset};
    return true;
}

float Distance(const Engine::Color& a, const Engine::Color& b)
{
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// The swatch closest to the car's own colour.
const TappableButton* Swatch(const std::vector<TappableButton>& buttons, const Engine::Color& own)
{
    const TappableButton* best = nullptr;
    float bestDistance = 1e9f;
    for (const TappableButton& button : buttons) {
        if (button.Name != "Color" || !button.Button)
            continue;
        const auto* image = button.Button->gameObject()->GetComponent<Engine::UiImage>();
        const float d = image ? Distance(image->color(), own) : 1e9f;
        if (d < bestDistance) {
            bestDistance = d;
            best = &button;
        }
    }
    return best;
}

// The brush-size button of that size (the button sits on the size's own object).
const TappableButton* BrushButton(const std::vector<TappableButton>& buttons, std::string_view size)
{
    for (const TappableButton& button : buttons)
        if (button.Button && button.Button->transform()->parent() && button.Button->transform()->parent()->gameObject()->name() == size)
            return &button;
    return nullptr;
}

} // namespace

bool ScratchesStageMoves::Plays(const Detailing::DetailingStates::ADetailingState& stage) const
{
    return dynamic_cast<const RemoveScratchesState*>(&stage) != nullptr;
}

void ScratchesStageMoves::Move(StageMoveContext& context)
{
    auto& stage = static_cast<RemoveScratchesState&>(context.Stage);
    if (stage.Completed)
        return;
    const Cars::CarElements::CarPaintScratch* scratch = stage.CurrentScratch();
    const auto tap = [&](const char* name) {
        if (const TappableButton* button = FindButton(context.Buttons, name)) {
            context.Touches.Tap(button->Center);
            return true;
        }
        return false;
    };
    if (tap("YesButton"))
        return;
    // A refused payment opens the shop over everything: close it.
    if (tap("CloseButton"))
        return;
    if (FindButton(context.Buttons, "BuyGoldButton")) {
        // A video first (it costs nothing); every third refill tries the gold.
        tap(++_refillTaps % 3 == 0 ? "BuyGoldButton" : "BuyVideoButton");
        return;
    }
    Engine::Vector2 finger;
    switch (stage.Stage()) {
    case EStage::Reveal:
        if (scratch && FingerFor(scratch->transform()->position(), finger))
            context.Touches.Hold(finger, HoldSeconds);
        return;
    case EStage::SelectColor:
        if (const TappableButton* swatch = Swatch(context.Buttons, stage.TargetGameJob ? stage.TargetGameJob->Car.PaintColor : Engine::Color()))
            context.Touches.Tap(swatch->Center).Wait(1.0);
        return;
    case EStage::Paint: {
        if (tap("DoneButton"))
            return;
        if (const TappableButton* large = BrushButton(context.Buttons, "BrushButtonLarge"); large && !_largeBrush) {
            _largeBrush = true;
            context.Touches.Tap(large->Center).Wait(0.3);
            return;
        }
        if (!scratch || !FingerFor(scratch->transform()->position(), finger))
            return;
        // Rows back and forth over the scratch from the top down: the finger comes down above
        // the scratch, clear of the paint gauge below it (a stroke begun on the interface paints
        // nothing).
        const Engine::Vector2 screen = AutoPlayTouches::Screen();
        const float half = screen.x * ScrubShare;
        std::vector<Engine::Vector2> points;
        for (int row = 0; row <= Strokes; ++row) {
            const float y = (0.5f - static_cast<float>(row) / Strokes) * 2.0f * half;
            const float x = row % 2 == 0 ? -half : half;
            points.push_back(finger + Engine::Vector2(x, y));
            points.push_back(finger + Engine::Vector2(-x, y));
        }
        context.Touches.Stroke(points, StrokeSeconds);
        return;
    }
    case EStage::AskIfDone:
    case EStage::Completed: return;
    }
}

} // namespace App::Autoplay
