#pragma once
// The scratch stage's moves: hold the lamp over the scratch, tap the swatch in the car's own
// colour, scrub the scratch until the done button comes and confirm; a refill is bought for
// gold, or with a video when the gold button does nothing.
#include "app/autoplay/IStageMoves.h"

namespace App::Autoplay {

class ScratchesStageMoves final : public IStageMoves {
public:
    bool Plays(const Detailing::DetailingStates::ADetailingState& stage) const override;
    void Begin(Detailing::DetailingStates::ADetailingState&) override { _refillTaps = 0; }
    void Move(StageMoveContext& context) override;

private:
    int _refillTaps = 0;
};

} // namespace App::Autoplay
