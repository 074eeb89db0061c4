/*
 * Keeps the loaded skins in one vector and turns two lists of ids into packs of pointers into it,
 * so the vector must not grow once the packs are built.
 */
#include "detailing/tools/ToolsSkinsRegistry.h"

#include "engine/assets/JsonResource.h"
#include "engine/core/Log.h"

namespace Detailing::Tools {

ToolsSkinsRegistry::ToolsSkinsRegistry(Settings settings) : _values(std::move(settings.Skins))
{
    // PackOf looks the ids up in _values, which is already filled here. Only Skins was moved out
    // of settings, so both id lists are still intact.
    _defaultSkins = PackOf(settings.DefaultSkins, "default");
    _vexmorPackSkins = PackOf(settings.VexmorPackSkins, "partner");
}

ToolsSkinsRegistry ToolsSkinsRegistry::Load()
{
    return ToolsSkinsRegistry(Engine::LoadJsonResource<Settings>(ResourceName));
}

const ToolSkinDefinition* ToolsSkinsRegistry::TryGet(std::string_view id) const
{
    for (const ToolSkinDefinition& skin : _values)
        if (skin.Id == id) return &skin;
    return nullptr;
}

ToolsSkinsPack ToolsSkinsRegistry::PackOf(const std::vector<std::string>& ids, std::string_view packName) const
{
    ToolsSkinsPack pack;
    for (const std::string& id : ids) {
        // The pack keeps the order of its id list, and an id listed twice is added twice.
        if (const ToolSkinDefinition* skin = TryGet(id))
            pack.Skins.push_back(skin);
        else
            Engine::Log::Error("The " + std::string(packName) + " tool skins pack names an unknown skin: " + id);
    }
    return pack;
}

} // namespace Detailing::Tools
