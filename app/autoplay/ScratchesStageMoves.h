#pragma once
// The scratch stage's moves: hold the lamp over the scratch, tap the swatch in the car's own
// colour, take the large brush and scrub the scratch until the done button comes, and confirm;
// a refill is mostly bought with a video (the shop a refused payment opens is closed).
#include "app/autoplay/IStageMoves.h"

namespace App::Autoplay {

class ScratchesStageMoves final : public IStageMoves {
public:
    bool Plays(const Detailing::DetailingStates::ADetailingState& stage) const override;
    void Begin(Detailing::DetailingStates::ADetailingState&) override
    {
        _refillTaps = 0;
        _largeBrush = false;
    }
    void Move(StageMoveContext& context) override;

private:
    int _refillTaps = 0;
    bool _largeBrush = false;
};

} // namespace App::Autoplay
