#pragma once
// The colour schemes tool skins are painted in (content/config/ToolLooks.json): a skin's model
// address ends in its look's name ("tools/foam_gun/neon"), and every tool kind is built from
// the same three materials of its look.
#include "engine/core/Color.h"
#include "engine/serialize/JsonFields.h"
#include "engine/serialize/JsonMath.h"

#include <string>
#include <string_view>
#include <vector>

namespace Content::Tools {

struct ToolLook {
    std::string Name;
    Engine::Color Body{0.85f, 0.2f, 0.12f, 1.0f};   // the tool's shell
    Engine::Color Accent{0.12f, 0.12f, 0.13f, 1.0f}; // grips, pads, cloth edges
    Engine::Color Trim{0.78f, 0.78f, 0.8f, 1.0f};    // metal parts, bristles
    float BodyMetallic = 0.1f;
    float BodySmoothness = 0.55f;
    float TrimMetallic = 0.9f;
};
DETAILER_SERIALIZE(ToolLook, Name, Body, Accent, Trim, BodyMetallic, BodySmoothness, TrimMetallic)

class ToolLooks {
public:
    static constexpr const char* ResourceName = "ToolLooks";

    struct Settings {
        std::vector<ToolLook> Looks;
    };

    explicit ToolLooks(Settings settings) : _looks(std::move(settings.Looks)) {}
    static ToolLooks Load();

    // The look of that name; an unknown name is logged and gets the first look (or a plain one).
    const ToolLook& Find(std::string_view name) const;

private:
    std::vector<ToolLook> _looks;
    ToolLook _plain;
};
DETAILER_SERIALIZE(ToolLooks::Settings, Looks)

} // namespace Content::Tools
