/*
 * Forwards a component's questions to its game object and world, with fallbacks for a component
 * that has no object yet. Enabling goes through Lifecycle, and routines go to the world's
 * scheduler with this component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/routines/RoutineScheduler.h"

namespace Engine {

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

// Without an object, or with one outside any scene, the current world is used; callers such as the
// camera code test the result for null.
World* Component::world() const { return _gameObject && _gameObject->scene() ? &_gameObject->scene()->world() : World::Current(); }

const std::string& Component::name() const
{
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    return _gameObject ? _gameObject->name() : none;
}

void Component::SetEnabled(bool value)
{
    if (_enabled == value)
        return;
    // Set before Lifecycle runs, so code it calls already sees the new state. With no object only
    // the flag changes.
    _enabled = value;
    if (!_gameObject)
        return;
    if (value)
        Lifecycle::EnableComponent(this);
    else
        Lifecycle::DisableComponent(this);
}

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->activeInHierarchy() && !_destroyed; }

bool Component::CompareTag(const std::string& tag) const { return _gameObject && _gameObject->CompareTag(tag); }

RoutineHandle Component::StartRoutine(Routine routine) { return world()->routines().Start(this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle& handle) { world()->routines().Stop(handle); }

void Component::StopAllRoutines() { world()->routines().StopAll(this); }

} // namespace Engine
