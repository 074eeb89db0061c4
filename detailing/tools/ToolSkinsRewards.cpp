/*
 * Passes reward unlocks on to the skins manager and lists the skins a random reward may draw.
 * Inject, or the constructor that takes a manager, has to come before the other calls, which use
 * the pointer unchecked.
 */
#include "detailing/tools/ToolSkinsRewards.h"

#include "detailing/tools/ToolsSkinsManager.h"
#include "detailing/tools/ToolsSkinsRegistry.h"
#include "engine/di/DiContainer.h"

namespace Detailing::Tools {

void ToolSkinsRewards::Inject(Engine::DiContainer& container) { _skins = container.Resolve<ToolsSkinsManager>(); }

void ToolSkinsRewards::UnlockRandom() { _skins->UnlockRandom(); }

void ToolSkinsRewards::Unlock(const std::string& skinId) { _skins->Unlock(skinId); }

std::vector<std::string> ToolSkinsRewards::RandomDrawCandidates(int maxPrice) const
{
    std::vector<std::string> ids;
    // Candidates come out in registry order, and the price limit is inclusive: with maxPrice 500 a
    // locked Standard skin at 500 is listed and one at 501 is not.
    for (const ToolSkinDefinition& skin : _skins->Registry().Values())
        if (skin.Bundle == EToolSkinBundle::Standard && !_skins->IsSkinUnlocked(skin.Id) && skin.Price.Value <= maxPrice)
            ids.push_back(skin.Id);
    return ids;
}

} // namespace Detailing::Tools
