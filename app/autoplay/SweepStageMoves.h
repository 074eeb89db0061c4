#pragma once
// The wash stages' moves, and the fall-back for any stage no other moves claim: sweep the car
// below the detailing bars row by row; when progress stalls, look from the next view or try a
// press-and-hold at the middle of the screen.
#include "app/autoplay/IStageMoves.h"

namespace App::Autoplay {

class SweepStageMoves final : public IStageMoves {
public:
    static constexpr double StallSeconds = 20.0;

    bool Plays(const Detailing::DetailingStates::ADetailingState&) const override { return true; }
    void Begin(Detailing::DetailingStates::ADetailingState&) override { _sweeps = 0; }
    void Move(StageMoveContext& context) override;

    int Sweeps() const { return _sweeps; }

private:
    void Sweep(AutoPlayTouches& touches);

    int _sweeps = 0;
};

} // namespace App::Autoplay
