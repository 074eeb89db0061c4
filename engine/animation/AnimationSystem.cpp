/*
 * Keeps a list of the animations that are playing in one world and moves them on after each
 * update. Animations add themselves through Register when they start; the step drops them again
 * once they have ended or been destroyed.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

AnimationSystem& AnimationSystem::Of(World& world)
{
    if (auto* system = world.GetSystem<AnimationSystem>()) return *system;
    return world.EmplaceSystem<AnimationSystem>(world);
}

void AnimationSystem::Register(Animation* animation)
{
    // A second entry would advance the animation twice a frame, at double speed.
    for (const auto& known : _animations)
        if (known.get() == animation) return;
    _animations.emplace_back(animation);
}

void AnimationSystem::OnAfterUpdate()
{
    const float deltaTime = _world.time().deltaTime;
    // Advancing may start other clips: walk a copy, then drop what stopped or went.
    const auto animations = _animations;
    for (const auto& animation : animations)
        if (animation) animation->Advance(deltaTime);
    // Removed after the walk, so an animation that was restarted during it stays listed.
    std::erase_if(_animations, [](const Ref<Animation>& animation) { return !animation || !animation->isPlaying(); });
}

} // namespace Engine
