#pragma once
// Runs every live tween once a frame, after Update: scaled ones on deltaTime, unscaled ones on
// unscaledDeltaTime. A tween made in frame N, at whatever step, joins in frame N+1.
#include "engine/core/WorldSystem.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {

class World;

class TweenManager : public IWorldSystem {
public:
    // The manager of the current world, added on first use; null without a world.
    static TweenManager* Current();
    static TweenManager& Of(World& world);

    void Add(TweenPtr tween);
    void Detach(const Tween* tween);

    // Kills every tween of target (and every sequence holding one); with complete, each is
    // set to its end and completes once. Returns how many were found.
    int Kill(const Object* target, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const Object* target) const;
    int activeCount() const;

    void OnAfterUpdate() override;

private:
    struct Joining {
        TweenPtr tween;
        long long madeInFrame;
    };
    template <typename F>
    void ForEachTween(F&& f) const;

    std::vector<TweenPtr> _active;
    std::vector<Joining> _pending;
};

} // namespace Engine
