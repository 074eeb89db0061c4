#pragma once
// What a cast reports about the surface it met.
#include "engine/core/Vector3.h"

namespace Engine {

class Collider;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Transform* transform = nullptr; // the collider's transform
    int triangleIndex = -1;         // mesh colliders: the triangle hit
};

} // namespace Engine
