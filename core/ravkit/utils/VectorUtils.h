#pragma once
// Conversions between vector kinds, 2D rotation about a point, thinning of point lists.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector3Int.h"

#include <vector>

namespace Ravkit::Modules::Utils {

class VectorUtils {
public:
    static Engine::Vector2 ToVector2(Engine::Vector3 vector);
    static Engine::Vector3 ToVector3(Engine::Vector2 vector, float zComponent);
    // The ceiling of each component.
    static Engine::Vector3Int ToVector3Int(Engine::Vector3 vector);
    static Engine::Vector3 ToVector3(Engine::Vector3Int vector);

    // point rotated about origin by angle degrees, counter-clockwise.
    static Engine::Vector2 RotateAround(Engine::Vector2 point, Engine::Vector2 origin, float angle);

    // Drops every point that lies within epsilon on all three axes of some earlier point (even
    // one that is dropped itself), walking from the last point down.
    static std::vector<Engine::Vector3> RemoveSimilarPoints(const std::vector<Engine::Vector3>& points, float epsilon);
};

} // namespace Ravkit::Modules::Utils
