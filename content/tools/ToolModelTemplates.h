#pragma once
// The tool skins' models, one template per model address of the skins registry (a skin's own
// model and each of its variants): "tools/<kind>/<look>[/<variant>]", the look read from the
// address's look part.
#include "engine/di/Template.h"

#include <vector>

namespace Detailing::Tools {
class ToolsSkinsRegistry;
} // namespace Detailing::Tools

namespace Content::Tools {

class ToolModelTemplates {
public:
    static std::vector<Engine::Template> All(const Detailing::Tools::ToolsSkinsRegistry& registry);
};

} // namespace Content::Tools
