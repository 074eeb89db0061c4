#pragma once
// How the interior tools move their models: toward a target by a share of the way each frame,
// and which way a model turns for where the finger is on the screen.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Detailing::Tools {

class InteriorToolMotion {
public:
    // p + (q - p) x clamp01(k x dt).
    static Engine::Vector3 Follow(const Engine::Vector3& p, const Engine::Vector3& q, float k, float dt);
    // Degrees of the viewport point seen from the screen's centre (0..1 mapped to -1..1).
    static float HeadingAngle(const Engine::Vector2& viewport);
    // The turn of (heading - 180) degrees about the world's down axis, after `base`.
    static Engine::Quaternion HeadingRotation(const Engine::Vector2& viewport, const Engine::Quaternion& base);
};

} // namespace Detailing::Tools
