#pragma once
// A named clip of transform keys: local position and rotation over time, sampled linearly
// between keys (rotations along the shortest arc). Before the first key the first holds, after
// the last the last holds.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <string>
#include <vector>

namespace Engine {

class Transform;

struct TransformKey {
    float Time = 0.0f;
    Vector3 LocalPosition;
    Quaternion LocalRotation = Quaternion::identity();
};

class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, std::vector<TransformKey> keys);

    const std::string& name() const { return _name; }
    const std::vector<TransformKey>& keys() const { return _keys; }
    // The time of the last key; 0 for an empty clip.
    float length() const { return _keys.empty() ? 0.0f : _keys.back().Time; }

    // Puts the transform where the clip has it at that time; an empty clip changes nothing.
    void SampleAnimation(Transform& target, float time) const;

private:
    std::string _name;
    std::vector<TransformKey> _keys; // sorted by time
};

} // namespace Engine
