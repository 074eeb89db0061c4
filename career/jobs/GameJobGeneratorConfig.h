#pragma once
// What a generated order should be: its price type, its car tier and its paint.
#include "career/jobs/EJobPriceType.h"
#include "engine/core/Color.h"

namespace Career {

struct GameJobGeneratorConfig {
    EJobPriceType JobPriceType = EJobPriceType::Gold;
    bool GenerateHigherTier = false; // when the tier is not forced: a tier above the player's
    bool ForceCarTier = false;       // DesiredCarTier for both the reward row and the car
    int DesiredCarTier = 1;
    bool ForcePaintColor = false;
    Engine::Color PaintColor;
};

// The position of the order in the current tutorial row.
struct TutorialGameJobGeneratorConfig {
    explicit TutorialGameJobGeneratorConfig(int index) : Index(index) {}
    int Index;
};

} // namespace Career
