#pragma once
// The detailing hints the player has already been shown, in the order first seen.
#include "engine/serialize/JsonFields.h"
#include "tutorial/ETutorial.h"

#include <optional>
#include <vector>

namespace Tutorial {

struct DetailingTutorialState {
    std::optional<std::vector<ETutorial>> CompletedTutorials; // none until the first hint
};
DETAILER_SERIALIZE(DetailingTutorialState, CompletedTutorials)

} // namespace Tutorial
