#pragma once
// Plays named transform clips on its object, one at a time, advanced on scaled time after
// Update (with the tweens). A clip plays once to its end; isPlaying is true until then.
#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Engine {

class Animation : public Component {
public:
    void AddClip(AnimationClip clip);
    const AnimationClip* GetClip(const std::string& name) const;
    const std::vector<AnimationClip>& clips() const { return _clips; }

    // False (logged) for a clip it does not have.
    bool Play(const std::string& clipName);
    void Stop();
    bool isPlaying() const { return _playing != nullptr; }
    const AnimationClip* playing() const { return _playing; }

    // Advances the playing clip (the animation system calls it once a frame).
    void Advance(float deltaTime);

    void OnDisable() override { Stop(); }

private:
    std::vector<AnimationClip> _clips;
    const AnimationClip* _playing = nullptr;
    float _time = 0.0f;
};

} // namespace Engine
