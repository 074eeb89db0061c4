#pragma once
// Every tool skin of the game (content/config/ToolsSkinsRegistry.json), and the two packs the
// skins manager falls back on: the default skin of each tool kind and the partner bundle's.
#include "detailing/tools/ToolSkinDefinition.h"
#include "detailing/tools/ToolsSkinsPack.h"
#include "engine/serialize/JsonFields.h"

#include <string>
#include <string_view>
#include <vector>

namespace Detailing::Tools {

class ToolsSkinsRegistry {
public:
    static constexpr const char* ResourceName = "ToolsSkinsRegistry";

    struct Settings {
        std::vector<ToolSkinDefinition> Skins;
        std::vector<std::string> DefaultSkins;    // ids, one per tool kind
        std::vector<std::string> VexmorPackSkins; // ids of the partner bundle's skins
    };

    // Pack ids the registry lacks are logged and left out.
    explicit ToolsSkinsRegistry(Settings settings = {});
    static ToolsSkinsRegistry Load();

    const std::vector<ToolSkinDefinition>& Values() const { return _values; }
    // The first skin with that id (ordinal), or null.
    const ToolSkinDefinition* TryGet(std::string_view id) const;
    const ToolsSkinsPack& DefaultSkins() const { return _defaultSkins; }
    const ToolsSkinsPack& VexmorPackSkins() const { return _vexmorPackSkins; }

private:
    ToolsSkinsPack PackOf(const std::vector<std::string>& ids, std::string_view packName) const;

    std::vector<ToolSkinDefinition> _values;
    ToolsSkinsPack _defaultSkins;
    ToolsSkinsPack _vexmorPackSkins;
};
DETAILER_SERIALIZE(ToolsSkinsRegistry::Settings, Skins, DefaultSkins, VexmorPackSkins)

} // namespace Detailing::Tools
