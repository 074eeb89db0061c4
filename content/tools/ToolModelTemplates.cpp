/*
 * Walks the skins registry and turns every distinct, non-empty model address into a template that
 * builds its model when it is instantiated. The loaded looks are shared by the templates, and each
 * finds its own look in them by the name cut from its address.
 */
#include "content/tools/ToolModelTemplates.h"

#include "content/tools/ToolLooks.h"
#include "content/tools/ToolModelBuilder.h"
#include "detailing/tools/ToolsSkinsRegistry.h"

#include <memory>
#include <set>
#include <string>

namespace Content::Tools {

namespace {

using namespace Detailing::Tools;

// "tools/<kind>/<look>" and "tools/<kind>/<look>/<variant>": the third part.
std::string LookName(const std::string& address)
{
    const size_t kind = address.find('/');
    // For "tools/brush/gold/x" the slashes at 5, 11 and 16 give substr(12, 4), "gold"; without a
    // second slash the name is empty.
    const size_t look = kind == std::string::npos ? std::string::npos : address.find('/', kind + 1);
    if (look == std::string::npos) return {};
    const size_t end = address.find('/', look + 1);
    return address.substr(look + 1, end == std::string::npos ? std::string::npos : end - look - 1);
}

} // namespace

std::vector<Engine::Template> ToolModelTemplates::All(const ToolsSkinsRegistry& registry)
{
    auto looks = std::make_shared<const ToolLooks>(ToolLooks::Load());
    std::vector<Engine::Template> templates;
    std::set<std::string> added;
    const auto add = [&](EDetailingTool tool, ESkinVariantKey variant, const std::string& address) {
        if (address.empty() || !added.insert(address).second) return;
        const std::string look = LookName(address);
        // Captured by value, since the builder runs after this function has returned.
        templates.emplace_back(
            [looks, tool, variant, look](Engine::Transform* parent) {
                return ToolModelBuilder::Build(tool, variant, looks->Find(look), parent);
            },
            true, address);
    };
    for (const ToolSkinDefinition& skin : registry.Values()) {
        // The skin goes before its variants: the first use of an address wins, so a variant
        // repeating it adds nothing.
        add(skin.Tool, ESkinVariantKey::Default, skin.VisualsAsset);
        for (const SkinVariant& variant : skin.SkinVariants) add(skin.Tool, variant.Key, variant.AssetReference);
    }
    return templates;
}

} // namespace Content::Tools
