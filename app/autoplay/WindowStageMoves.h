#pragma once
// The windows stage: spray taps aimed over the pane in view, then cloth strokes across it; the
// player taps the continue button between the steps itself.
#include "app/autoplay/IStageMoves.h"

namespace App::Autoplay {

class WindowStageMoves final : public IStageMoves {
public:
    bool Plays(const Detailing::DetailingStates::ADetailingState& stage) const override;
    void Move(StageMoveContext& context) override;
};

} // namespace App::Autoplay
