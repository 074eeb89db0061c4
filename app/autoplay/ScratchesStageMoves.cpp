#include "app/autoplay/ScratchesStageMoves.h"

#include "app/autoplay/AutoPlayTouches.h"
#include "car/elements/CarPaintScratch.h"
#include "career/jobs/GameJob.h"
#include "detailing/stages/RemoveScratchesState.h"
#include "detailing/tools/ADetailingTool.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

namespace App::Autoplay {

namespace {

using Detailing::DetailingStates::RemoveScratchesState;
using EStage = RemoveScratchesState::EStage;

constexpr double HoldSeconds = 1.5;
constexpr double StrokeSeconds = 0.25;
// Rows this far apart (metres) leave no gap between the large brush's strokes.
constexpr float RowSpacing = 0.04f;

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
        if (!scratch)
            return;
        // Rows back and forth over the whole box the scratch's picture was painted in, from its
        // far edge down: the finger comes down above the scratch, clear of the paint gauge below
        // it (a stroke begun on the interface paints nothing). Its corners hold marks too.
        const Engine::Vector3 box = scratch->decalScale();
        const float halfAcross = 0.5f * box.x, halfAlong = 0.5f * box.y;
        const int rows = std::max(1, static_cast<int>(std::ceil(2.0f * halfAlong / RowSpacing)));
        std::vector<Engine::Vector2> points;
        for (int row = 0; row <= rows; ++row) {
            const float along = halfAlong - 2.0f * halfAlong * static_cast<float>(row) / static_cast<float>(rows);
            const float across = row % 2 == 0 ? -halfAcross : halfAcross;
            for (const float x : {across, -across})
                if (FingerFor(scratch->transform()->TransformPoint(Engine::Vector3(x, 0.0f, along)), finger))
                    points.push_back(finger);
        }
        if (points.size() >= 2)
            context.Touches.Stroke(points, StrokeSeconds);
        return;
    }
    case EStage::AskIfDone:
    case EStage::Completed: return;
    }
}

} // namespace App::Autoplay
