/*
 * Keeps the tweens of one world and advances them once a frame. Add puts a tween in _pending with
 * its frame number, and OnAfterUpdate moves it to _active in a later frame, advances it and drops
 * it once it is no longer active. Since tween callbacks can call back into the manager, the loops
 * that run them work on copies of the lists.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

TweenManager* TweenManager::Current()
{
    World* world = World::Current();
    return world ? &Of(*world) : nullptr;
}

TweenManager& TweenManager::Of(World& world)
{
    if (auto* manager = world.GetSystem<TweenManager>())
        return *manager;
    return world.EmplaceSystem<TweenManager>();
}

void TweenManager::Add(TweenPtr tween) { _pending.push_back({std::move(tween), Time::frameCount()}); }

template <typename F>
void TweenManager::ForEachTween(F&& f) const
{
    // Over a snapshot: killing one may run callbacks that make or kill others.
    std::vector<TweenPtr> all = _active;
    for (const Joining& j : _pending)
        all.push_back(j.tween);
    for (const TweenPtr& t : all)
        f(*t);
}

void TweenManager::Detach(const Tween* tween)
{
    std::erase_if(_pending, [tween](const Joining& j) { return j.tween.get() == tween; });
    std::erase_if(_active, [tween](const TweenPtr& t) { return t.get() == tween; });
}

int TweenManager::Kill(const Object* target, bool complete)
{
    int found = 0;
    ForEachTween([&](Tween& t) {
        // An earlier tween's callback may already have ended this one; it is then neither counted
        // nor completed.
        if (t.IsActive() && t.HasTarget(target)) {
            ++found;
            t.Kill(complete);
        }
    });
    return found;
}

void TweenManager::KillAll(bool complete)
{
    ForEachTween([complete](Tween& t) { t.Kill(complete); });
}

bool TweenManager::IsTweening(const Object* target) const
{
    bool tweening = false;
    // Paused tweens and those still pending count too, since IsActive only turns false on a kill
    // or completion.
    ForEachTween([&](Tween& t) { tweening = tweening || (t.IsActive() && t.HasTarget(target)); });
    return tweening;
}

int TweenManager::activeCount() const
{
    int n = 0;
    ForEachTween([&](Tween& t) { n += t.IsActive() ? 1 : 0; });
    return n;
}

void TweenManager::OnAfterUpdate()
{
    // Tweens made in an earlier frame join now; ones made during this frame, Update included,
    // wait for the next.
    const FrameTime& time = World::Current()->time();
    // A tween made in frame 10 stays pending while frameCount is 10 and joins at 11. The move
    // leaves a null pointer behind, which is how the erase below finds the entries that joined.
    for (Joining& j : _pending)
        if (j.madeInFrame < time.frameCount)
            _active.push_back(std::move(j.tween));
    std::erase_if(_pending, [](const Joining& j) { return !j.tween; });
    // The copied pointers also keep a tween alive if a callback detaches it while it is advancing.
    auto snapshot = _active;
    for (auto& t : snapshot)
        if (t->IsActive())
            t->Advance(t->isUnscaled() ? time.unscaledDeltaTime : time.deltaTime);
    std::erase_if(_active, [](const TweenPtr& t) { return !t->IsActive(); });
}

} // namespace Engine
