#pragma once
// The mirrors stage: a spray tap aimed at the mirror in view, then quick rag strokes over it.
#include "app/autoplay/IStageMoves.h"

namespace App::Autoplay {

class MirrorStageMoves final : public IStageMoves {
public:
    bool Plays(const Detailing::DetailingStates::ADetailingState& stage) const override;
    void Move(StageMoveContext& context) override;
};

} // namespace App::Autoplay
