#pragma once
// Runs every enabled camera brain once a frame, right after LateUpdate, and hands out the
// stamps that order virtual-camera activations (for the tie rule).
#include "engine/core/WorldSystem.h"

namespace Engine {

class World;

class CameraBrainSystem final : public IWorldSystem {
public:
    explicit CameraBrainSystem(World& world) : _world(world) {}
    static CameraBrainSystem& Of(World& world);

    unsigned long long NextStamp() { return ++_stamp; }
    void OnAfterLateUpdate() override;

private:
    World& _world;
    unsigned long long _stamp = 0;
};

} // namespace Engine
