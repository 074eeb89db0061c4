/*
 * Keeps a list of clips and poses its object's transform from one of them at a time. Play picks
 * the clip and registers with the world's animation system, which then calls Advance until the
 * clip's length is reached. The playing clip is a pointer into the list, so it has to be looked up
 * again when the list grows.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

void Animation::AddClip(AnimationClip clip)
{
    // Copied before the push, since growing the list may leave the old pointer dangling.
    const std::string playingName = _playing ? _playing->name() : "";
    _clips.push_back(std::move(clip));
    // The list may have moved: find the playing clip again.
    if (_playing) _playing = GetClip(playingName);
}

const AnimationClip* Animation::GetClip(const std::string& name) const
{
    for (const AnimationClip& clip : _clips)
        if (clip.name() == name) return &clip;
    return nullptr;
}

bool Animation::Play(const std::string& clipName)
{
    const AnimationClip* clip = GetClip(clipName);
    if (!clip) {
        Log::Error("The animation has no clip named " + clipName, name());
        return false;
    }
    _playing = clip;
    _time = 0.0f;
    // Shows the first pose at once instead of at the next animation step.
    clip->SampleAnimation(*transform(), 0.0f);
    if (World* w = world()) AnimationSystem::Of(*w).Register(this);
    return true;
}

void Animation::Stop() { _playing = nullptr; }

void Animation::Advance(float deltaTime)
{
    if (!_playing || !isActiveAndEnabled()) return;
    _time += deltaTime;
    // Sampled before the end test, so an overshoot still lands on the last key: with length 1, a
    // step from 0.98 to 1.01 holds that key, then playing ends.
    _playing->SampleAnimation(*transform(), _time);
    if (_time >= _playing->length()) _playing = nullptr;
}

} // namespace Engine
