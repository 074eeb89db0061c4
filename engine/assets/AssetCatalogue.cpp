/*
 * Stores builders in three maps and hands out pointers to them, or null. The pointers lead into
 * the maps, so a later registration under the same address changes what they show.
 */
#include "engine/assets/AssetCatalogue.h"

namespace Engine {

void AssetCatalogue::AddTemplate(const std::string& address, Template source)
{
    // The address names the template in the container's log lines too.
    source.address = address;
    _templates.insert_or_assign(address, std::move(source));
}

void AssetCatalogue::AddScene(const std::string& address, SceneBuilder build)
{
    _scenes.insert_or_assign(address, std::move(build));
}

const Template* AssetCatalogue::FindTemplate(std::string_view address) const
{
    // The map's transparent comparison takes the string_view directly, without building a string.
    const auto found = _templates.find(address);
    return found != _templates.end() ? &found->second : nullptr;
}

const AssetCatalogue::AssetMaker* AssetCatalogue::FindAsset(std::string_view address, std::type_index type) const
{
    // The type is part of the key, so one address can hold assets of several types.
    const auto found = _assets.find(AssetKey{std::string(address), type});
    return found != _assets.end() ? &found->second : nullptr;
}

const SceneBuilder* AssetCatalogue::FindScene(std::string_view address) const
{
    const auto found = _scenes.find(address);
    return found != _scenes.end() ? &found->second : nullptr;
}

} // namespace Engine
