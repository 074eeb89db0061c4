#pragma once
// The lamps stage: a spray tap aimed at the lamp in view, then quick polishing strokes over it.
#include "app/autoplay/IStageMoves.h"

namespace App::Autoplay {

class LampStageMoves final : public IStageMoves {
public:
    bool Plays(const Detailing::DetailingStates::ADetailingState& stage) const override;
    void Move(StageMoveContext& context) override;
};

} // namespace App::Autoplay
