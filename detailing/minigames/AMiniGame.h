#pragma once
// Base of the wheel mini-games: the game's step runs every frame while it plays, and the stage
// reads its progress and completion.
#include "engine/core/Component.h"

namespace Detailing::Tools {

class AMiniGame : public Engine::Component {
public:
    bool Completed = false;
    float Progress = 0.0f; // 0..1
    bool IsPlaying = false;

    virtual void StartGame() = 0;
    virtual void StopGame() = 0;

    void Update() override
    {
        if (IsPlaying)
            OnUpdate();
    }

protected:
    virtual void OnUpdate() = 0;
};

} // namespace Detailing::Tools
