#pragma once
// The window replacement stage: a press-and-hold on the cracked pane in view for the hammer,
// another for the new pane, waiting out each animation.
#include "app/autoplay/IStageMoves.h"

namespace App::Autoplay {

class WindowReplacementStageMoves final : public IStageMoves {
public:
    static constexpr double HoldSeconds = 0.8;

    bool Plays(const Detailing::DetailingStates::ADetailingState& stage) const override;
    void Move(StageMoveContext& context) override;
};

} // namespace App::Autoplay
