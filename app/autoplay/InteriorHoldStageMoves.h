#pragma once
// The interior stages played by press-and-hold on things in the cabin: trash pieces held until
// they fly into the can, elements held to take them out of the car, and their ghosts held to
// put them back. Each move holds on the first such thing in view, or turns to the next view
// when none shows.
#include "app/autoplay/IStageMoves.h"

namespace App::Autoplay {

class InteriorHoldStageMoves final : public IStageMoves {
public:
    // Longer than the press-and-hold ring takes to fill.
    static constexpr double HoldSeconds = 1.4;
    static constexpr double StallSeconds = 4.0;

    bool Plays(const Detailing::DetailingStates::ADetailingState& stage) const override;
    void Begin(Detailing::DetailingStates::ADetailingState&) override { _moves = 0; }
    void Move(StageMoveContext& context) override;

private:
    int _moves = 0;
};

} // namespace App::Autoplay
