#pragma once
// The decorations of a garage scene, per garage level, in three sections the upgrade show
// visits in turn: the wall art over the lounge, the lounge corner and the workshop corner. A
// first-level garage makes do with a crate and a plastic chair; each level adds to it.
#include "content/garages/GarageStyle.h"

namespace Engine {
class Transform;
} // namespace Engine

namespace Content {

struct GarageDecorationLevels {
    static constexpr int First = 1;
    static constexpr int Last = 6;
};

void BuildGarageDecorations(const GarageStyle& style, Engine::Transform* parent);

} // namespace Content
