#pragma once
// Tutorial progress in the save; a new player's state is all zero.
#include "engine/serialize/JsonFields.h"

namespace Tutorial {

struct TutorialState {
    int CurrentStep = 0; // index of the next step; at or past the step count = completed
    int AcceptFreeJobTutorialShowCounter = 0;
    bool PremiumAlreadyGiven = false;
    int TutorialWorldJobsCompletedCounter = 0;
};
DETAILER_SERIALIZE(TutorialState, CurrentStep, AcceptFreeJobTutorialShowCounter, PremiumAlreadyGiven,
                   TutorialWorldJobsCompletedCounter)

} // namespace Tutorial
