/*
 * Hands the finished operation to its completion handlers through World::Guarded: those added
 * earlier wait in a list that Finish empties, and those added after the end run inside Completed
 * itself.
 */
#include "engine/assets/SceneLoadOperation.h"

#include "engine/core/World.h"

namespace Engine {

void SceneLoadOperation::Completed(Handler handler)
{
    if (!handler)
        return;
    if (_done)
        World::Guarded("SceneLoadOperation: completion", [&] { handler(*this); });
    else
        _handlers.push_back(std::move(handler));
}

void SceneLoadOperation::Finish()
{
    if (_done)
        return;
    _done = true;
    auto handlers = std::move(_handlers);
    _handlers.clear();
    for (auto& handler : handlers)
        World::Guarded("SceneLoadOperation: completion", [&] { handler(*this); });
}

} // namespace Engine
