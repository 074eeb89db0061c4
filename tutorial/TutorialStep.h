#pragma once
// One step of the scripted tutorial, as far as the game flow reads it: where it starts.
#include "tutorial/EGameLocation.h"

namespace Tutorial {

class TutorialStep {
public:
    explicit TutorialStep(EGameLocation startLocation = EGameLocation::MainState) : _startLocation(startLocation) {}

    EGameLocation StartLocation() const { return _startLocation; }

private:
    EGameLocation _startLocation;
};

} // namespace Tutorial
