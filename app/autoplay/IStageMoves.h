#pragma once
// How the scripted player plays one kind of detailing stage. The player asks each registered
// kind in turn whether it plays the stage in front of it, and the first that does makes its
// moves; a stage nobody claims gets the sweeps of the wash stages.
//
// A move looks at the scene only to choose where to touch, and acts only through touches.
#include "app/AutoPlayButtons.h"

#include <vector>

namespace Detailing::DetailingStates {
class ADetailingState;
} // namespace Detailing::DetailingStates
namespace Engine {
class World;
} // namespace Engine

namespace App::Autoplay {

class AutoPlayTouches;

struct StageMoveContext {
    Engine::World& World;
    Detailing::DetailingStates::ADetailingState& Stage;
    const std::vector<TappableButton>& Buttons;
    AutoPlayTouches& Touches;
    // Time since the stage last moved forward, and moves made since then.
    double IdleSeconds = 0.0;
    int IdleMoves = 0;
};

class IStageMoves {
public:
    virtual ~IStageMoves() = default;

    virtual bool Plays(const Detailing::DetailingStates::ADetailingState& stage) const = 0;
    // A stage has come in: forget what was learned of the last one.
    virtual void Begin(Detailing::DetailingStates::ADetailingState& /*stage*/) {}
    // Lays the next touches on `context.Touches`; laying none means "wait and look again".
    virtual void Move(StageMoveContext& context) = 0;
};

} // namespace App::Autoplay
