/*
 * Turns a list of timed keys into a pose for any given time. The constructor sorts the keys once,
 * and sampling relies on that order for its binary search.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace Engine {

AnimationClip::AnimationClip(std::string name, std::vector<TransformKey> keys) : _name(std::move(name)), _keys(std::move(keys))
{
    // Stable, so keys with equal times keep their given order; from that time on the last of them
    // counts.
    std::stable_sort(_keys.begin(), _keys.end(), [](const TransformKey& a, const TransformKey& b) { return a.Time < b.Time; });
}

void AnimationClip::SampleAnimation(Transform& target, float time) const
{
    if (_keys.empty()) return;
    // Finds the first key strictly later than time. With keys at 0, 1 and 3, time 1.5 gives next =
    // 3 and from = 1, so t = 0.5 / 2 = 0.25; time 1 gives t = 0, exactly the key at 1.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const TransformKey& key) { return t < key.Time; });
    if (next == _keys.begin()) {
        target.SetLocalPositionAndRotation(next->LocalPosition, next->LocalRotation);
        return;
    }
    if (next == _keys.end()) {
        target.SetLocalPositionAndRotation(_keys.back().LocalPosition, _keys.back().LocalRotation);
        return;
    }
    const TransformKey& from = *(next - 1);
    const float span = next->Time - from.Time;
    const float t = span > 0.0f ? (time - from.Time) / span : 1.0f;
    target.SetLocalPositionAndRotation(Vector3::Lerp(from.LocalPosition, next->LocalPosition, t),
                                       Quaternion::Slerp(from.LocalRotation, next->LocalRotation, t));
}

} // namespace Engine
