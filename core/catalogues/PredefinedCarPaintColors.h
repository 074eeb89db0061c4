#pragma once
// The authored paint colours (content/config/PredefinedCarPaintColors.json) and a shuffle bag
// over them that lives as long as the loaded asset.
#include "engine/core/Color.h"
#include "engine/serialize/JsonFields.h"
#include "engine/serialize/JsonMath.h"

#include <vector>

namespace Core::Catalogues {

class PredefinedCarPaintColors {
public:
    static constexpr const char* ResourceName = "PredefinedCarPaintColors";

    struct Settings {
        std::vector<Engine::Color> Colors;
    };

    explicit PredefinedCarPaintColors(Settings settings = {}) : _colors(std::move(settings.Colors)) {}
    static PredefinedCarPaintColors Load();

    const std::vector<Engine::Color>& Colors() const { return _colors; }
    // A uniform colour (one draw); white (logged) when none is authored.
    Engine::Color Random() const;
    // The next colour of the bag: none repeats until all were handed out.
    Engine::Color RandomFromQueue();

private:
    std::vector<Engine::Color> _colors;
    std::vector<Engine::Color> _pool;
};
DETAILER_SERIALIZE(PredefinedCarPaintColors::Settings, Colors)

} // namespace Core::Catalogues
