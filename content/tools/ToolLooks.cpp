/*
 * Loads the tool colour schemes and finds one by name, the first match winning; the returned
 * reference points into the ToolLooks object and must not outlive it.
 */
#include "content/tools/ToolLooks.h"

#include "engine/assets/JsonResource.h"
#include "engine/core/Log.h"

namespace Content::Tools {

ToolLooks ToolLooks::Load() { return ToolLooks(Engine::LoadJsonResource<Settings>(ResourceName)); }

const ToolLook& ToolLooks::Find(std::string_view name) const
{
    for (const ToolLook& look : _looks)
        if (look.Name == name) return look;
    Engine::Log::Error("No tool look named " + std::string(name) + ", using the first one");
    return _looks.empty() ? _plain : _looks.front();
}

} // namespace Content::Tools
