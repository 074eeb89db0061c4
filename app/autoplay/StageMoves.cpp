/*
 * Builds the list of stage moves in order of preference, meant to be searched from the front with
 * each entry's Plays.
 */
#include "app/autoplay/StageMoves.h"

#include "app/autoplay/LampStageMoves.h"
#include "app/autoplay/MirrorStageMoves.h"
#include "app/autoplay/HardDirtStageMoves.h"
#include "app/autoplay/InteriorHoldStageMoves.h"
#include "app/autoplay/ScratchesStageMoves.h"
#include "app/autoplay/SimpleScratchesStageMoves.h"
#include "app/autoplay/SweepStageMoves.h"
#include "app/autoplay/WheelsStageMoves.h"
#include "app/autoplay/WindowReplacementStageMoves.h"
#include "app/autoplay/WindowStageMoves.h"

namespace App::Autoplay {

// Each call makes new objects owned by the returned vector, so counters kept in the moves, such as
// the number of sweeps, are not shared between two lists.
std::vector<std::unique_ptr<IStageMoves>> MakeStageMoves()
{
    std::vector<std::unique_ptr<IStageMoves>> moves;
    // One line per stage kind, above the sweeps.
    moves.push_back(std::make_unique<WindowReplacementStageMoves>());
    moves.push_back(std::make_unique<WindowStageMoves>());
    moves.push_back(std::make_unique<LampStageMoves>());
    moves.push_back(std::make_unique<MirrorStageMoves>());
    moves.push_back(std::make_unique<HardDirtStageMoves>());
    moves.push_back(std::make_unique<WheelsStageMoves>());
    moves.push_back(std::make_unique<ScratchesStageMoves>());
    moves.push_back(std::make_unique<SimpleScratchesStageMoves>());
    moves.push_back(std::make_unique<InteriorHoldStageMoves>());
    // Must stay last: its Plays accepts any stage, so in a search from the front an entry placed
    // after it would not be reached.
    moves.push_back(std::make_unique<SweepStageMoves>());
    return moves;
}

} // namespace App::Autoplay
