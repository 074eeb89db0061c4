#include "engine/tween/TweenManager.h"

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

void TweenManager::Add(TweenPtr tween) { _pending.push_back(std::move(tween)); }

void TweenManager::Detach(const Tween* tween)
{
    auto drop = [tween](std::vector<TweenPtr>& list) {
        list.erase(std::remove_if(list.begin(), list.end(), [tween](const TweenPtr& t) { return t.get() == tween; }),
                   list.end());
    };
    drop(_pending);
    drop(_active);
}

int TweenManager::Kill(const Object* target, bool complete)
{
    int found = 0;
    for (auto* list : {&_active, &_pending}) {
        auto snapshot = *list;
        for (auto& t : snapshot)
            if (t->IsActive() && t->HasTarget(target)) {
                ++found;
                t->Kill(complete);
            }
    }
    return found;
}

void TweenManager::KillAll(bool complete)
{
    for (auto* list : {&_active, &_pending}) {
        auto snapshot = *list;
        for (auto& t : snapshot)
            t->Kill(complete);
    }
}

bool TweenManager::IsTweening(const Object* target) const
{
    for (auto* list : {&_active, &_pending})
        for (auto& t : *list)
            if (t->IsActive() && t->HasTarget(target))
                return true;
    return false;
}

int TweenManager::activeCount() const
{
    int n = 0;
    for (auto* list : {&_active, &_pending})
        n += static_cast<int>(std::count_if(list->begin(), list->end(), [](const TweenPtr& t) { return t->IsActive(); }));
    return n;
}

void TweenManager::OnAfterUpdate()
{
    // Tweens made last frame join now; ones made during this walk wait for the next frame.
    _active.insert(_active.end(), _pending.begin(), _pending.end());
    _pending.clear();
    const FrameTime& time = World::Current()->time();
    auto snapshot = _active;
    for (auto& t : snapshot)
        if (t->IsActive())
            t->Advance(t->isUnscaled() ? time.unscaledDeltaTime : time.deltaTime);
    _active.erase(std::remove_if(_active.begin(), _active.end(), [](const TweenPtr& t) { return !t->IsActive(); }),
                  _active.end());
}

} // namespace Engine
