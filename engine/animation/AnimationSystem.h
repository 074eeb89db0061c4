#pragma once
// Advances every playing Animation once a frame, after Update (step 5), on scaled time.
#include "engine/core/Object.h"
#include "engine/core/WorldSystem.h"

#include <vector>

namespace Engine {

class Animation;
class World;

class AnimationSystem final : public IWorldSystem {
public:
    explicit AnimationSystem(World& world) : _world(world) {}
    static AnimationSystem& Of(World& world);

    void Register(Animation* animation);
    void OnAfterUpdate() override;

private:
    World& _world;
    std::vector<Ref<Animation>> _animations;
};

} // namespace Engine
