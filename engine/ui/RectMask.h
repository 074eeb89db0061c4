#pragma once
// Clips everything below its object to its rect, both what is drawn and what pointer
// raycasts can hit (scroll views use one on their viewport).
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {

class RectMask : public Component {
public:
    // False when some enabled mask on or above `object` leaves the screen point out.
    static bool PassesMasks(const GameObject* object, Vector2 screenPoint);
};

} // namespace Engine
