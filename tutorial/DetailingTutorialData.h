#pragma once
// What a stage hands the hint besides the label target: the kind of hint decides which
// alternative it must be (the points-of-interest context, the objects to point at, a
// mini-game, or a transform such as the continue button or the chest).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "tutorial/TapAndHoldPointsOfInterestContext.h"

#include <memory>
#include <variant>
#include <vector>

namespace Detailing::Tools {
class RimHolesMiniGame;
class FenderCleaningMiniGame;
} // namespace Detailing::Tools

namespace Tutorial {

using TutorialObjects = std::vector<Engine::Ref<Engine::GameObject>>;

using DetailingTutorialData =
    std::variant<std::monostate, std::shared_ptr<const TapAndHoldPointsOfInterestContext>, TutorialObjects,
                 Engine::Ref<Detailing::Tools::RimHolesMiniGame>, Engine::Ref<Detailing::Tools::FenderCleaningMiniGame>,
                 Engine::Ref<Engine::Transform>>;

} // namespace Tutorial
