#pragma once
// Dresses each tool kind in the player's chosen skin. The skins registry joins with the skin
// packs; until then there is no bundle to unlock at start-up.
#include "engine/core/Component.h"

namespace Detailing::Tools {

class ToolsSkinsManager : public Engine::Component {
public:
    // Unlocks the bundles available from the start and checks each tool's selected skin.
    void Initialize() {}
};

} // namespace Detailing::Tools
