#include "app/autoplay/StageMoves.h"

#include "app/autoplay/SweepStageMoves.h"

namespace App::Autoplay {

std::vector<std::unique_ptr<IStageMoves>> MakeStageMoves()
{
    std::vector<std::unique_ptr<IStageMoves>> moves;
    // One line per stage kind, above the sweeps.
    moves.push_back(std::make_unique<SweepStageMoves>());
    return moves;
}

} // namespace App::Autoplay
