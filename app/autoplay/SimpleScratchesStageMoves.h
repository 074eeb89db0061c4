#pragma once
// The simpler scratch stage's moves: the lamp held still over the scratch until it shows, then
// the pad rubbed back and forth on it; nothing while its finish effect plays.
#include "app/autoplay/IStageMoves.h"

namespace App::Autoplay {

class SimpleScratchesStageMoves final : public IStageMoves {
public:
    bool Plays(const Detailing::DetailingStates::ADetailingState& stage) const override;
    void Move(StageMoveContext& context) override;
};

} // namespace App::Autoplay
