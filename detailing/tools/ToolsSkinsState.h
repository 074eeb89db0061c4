#pragma once
// Owned tool skins and bundles, skins not yet seen, and one selected skin per tool kind.
#include "detailing/tools/EDetailingTool.h"
#include "detailing/tools/EToolSkinBundle.h"
#include "engine/serialize/JsonFields.h"

#include <string>
#include <string_view>
#include <vector>

namespace Detailing::Tools {

struct ToolsSkinsState {
    std::vector<std::string> UnlockedSkins;
    std::vector<std::string> NewSkinsIds;
    std::vector<EToolSkinBundle> UnlockedBundles;
    std::string SelectedFoamGun;
    std::string SelectedPressureWasher;
    std::string SelectedCloth;
    std::string SelectedBrush;
    std::string SelectedSandpaper;
    std::string SelectedPolisher;
    std::string SelectedLamp;
    std::string SelectedSpray;
    std::string SelectedVacuum;
    std::string SelectedTrashCan;

    bool IsUnlocked(std::string_view id) const;
    void Unlock(const std::string& id, bool addToNewSkinsList);
    bool IsBundleUnlocked(EToolSkinBundle bundle) const;
    void UnlockBundle(EToolSkinBundle bundle);
    // A tool kind outside the list stores nothing.
    void SetSelectedId(EDetailingTool tool, const std::string& id);
    // Throws ArgumentOutOfRangeException("detailingTool") outside the list.
    const std::string& GetSelectedId(EDetailingTool tool) const;

private:
    std::string* SelectedField(EDetailingTool tool);
};
DETAILER_SERIALIZE(ToolsSkinsState, UnlockedSkins, NewSkinsIds, UnlockedBundles, SelectedFoamGun,
                   SelectedPressureWasher, SelectedCloth, SelectedBrush, SelectedSandpaper, SelectedPolisher,
                   SelectedLamp, SelectedSpray, SelectedVacuum, SelectedTrashCan)

} // namespace Detailing::Tools
