#pragma once
// The hard-dirt stage's moves: scrub the patch being polished, the finger kept below it by the
// tools' aim, and wait while its finish effect plays.
#include "app/autoplay/IStageMoves.h"

namespace App::Autoplay {

class HardDirtStageMoves final : public IStageMoves {
public:
    bool Plays(const Detailing::DetailingStates::ADetailingState& stage) const override;
    void Move(StageMoveContext& context) override;
};

} // namespace App::Autoplay
