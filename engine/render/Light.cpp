/*
 * Takes a light's direction from its transform, so turning the transform turns the light.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"

namespace Engine {

Vector3 Light::direction() const
{
    return transform()->forward();
}

} // namespace Engine
