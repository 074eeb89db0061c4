#pragma once
// The wheels stage's moves: the finger slides along the fender's arc from its next point,
// holds each hole's button in turn, taps spray at the rim and scrubs around its middle.
#include "app/autoplay/IStageMoves.h"

namespace App::Autoplay {

class WheelsStageMoves final : public IStageMoves {
public:
    static constexpr double HoleHoldSeconds = 1.2;
    static constexpr double ArcLegSeconds = 0.05;
    static constexpr double ScrubSeconds = 2.0;

    bool Plays(const Detailing::DetailingStates::ADetailingState& stage) const override;
    void Move(StageMoveContext& context) override;
};

} // namespace App::Autoplay
