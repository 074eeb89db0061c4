#include "core/ravkit/utils/VectorUtils.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace Ravkit::Modules::Utils {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector3Int;

Vector2 VectorUtils::ToVector2(Vector3 vector)
{
    return {vector.x, vector.y};
}

Vector3 VectorUtils::ToVector3(Vector2 vector, float zComponent)
{
    return {vector.x, vector.y, zComponent};
}

Vector3Int VectorUtils::ToVector3Int(Vector3 vector)
{
    // Rounds toward positive infinity, not to the nearest: 1.2 becomes 2 and -1.2 becomes -1.
    return {Engine::Mathf::CeilToInt(vector.x), Engine::Mathf::CeilToInt(vector.y), Engine::Mathf::CeilToInt(vector.z)};
}

Vector3 VectorUtils::ToVector3(Vector3Int vector)
{
    return {static_cast<float>(vector.x), static_cast<float>(vector.y), static_cast<float>(vector.z)};
}

Vector2 VectorUtils::RotateAround(Vector2 point, Vector2 origin, float angle)
{
    const float radians = angle * Engine::Mathf::Deg2Rad;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    // The rotation works on the offset from origin, which is then added back: (2, 1) about (1, 1)
    // by 90 degrees gives (1, 2).
    const Vector2 offset = point - origin;
    return {origin.x + offset.x * cos - offset.y * sin, origin.y + offset.x * sin + offset.y * cos};
}

std::vector<Vector3> VectorUtils::RemoveSimilarPoints(const std::vector<Vector3>& points, float epsilon)
{
    std::vector<Vector3> result = points;
    // An empty list must leave here, because size() - 1 would wrap around to a huge index.
    if (result.size() <= 1)
        return result;
    // Going backwards, an erase moves only points already checked. With epsilon 1 and x values 0,
    // 0.6 and 1.2, the last falls to 0.6 and then 0.6 falls to 0, leaving only 0.
    for (size_t index = result.size() - 1; index >= 1; --index) {
        for (size_t earlier = 0; earlier < index; ++earlier) {
            const Vector3 d = result[index] - result[earlier];
            if (std::fabs(d.x) < epsilon && std::fabs(d.y) < epsilon && std::fabs(d.z) < epsilon) {
                result.erase(result.begin() + static_cast<std::ptrdiff_t>(index));
                break;
            }
        }
    }
    return result;
}

} // namespace Ravkit::Modules::Utils
