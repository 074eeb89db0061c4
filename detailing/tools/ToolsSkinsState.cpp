/*
 * Records which tool skins and bundles are unlocked and which skin is selected for each tool kind.
 * Both unlock methods look the entry up first, so a repeated unlock adds no duplicate. Reading and
 * writing a selection both go through SelectedField, which maps a tool kind to its string;
 * selecting does not check that the skin is unlocked.
 */
#include "detailing/tools/ToolsSkinsState.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Detailing::Tools {


bool ToolsSkinsState::IsUnlocked(std::string_view id) const
{
    return std::find(UnlockedSkins.begin(), UnlockedSkins.end(), id) != UnlockedSkins.end();
}

void ToolsSkinsState::Unlock(const std::string& id, bool addToNewSkinsList)
{
    // Returning here also keeps an already owned skin out of NewSkinsIds, even when
    // addToNewSkinsList is true.
    if (IsUnlocked(id)) return;
    Engine::Log::Info("Tool skin unlocked: " + id);
    UnlockedSkins.push_back(id);
    if (addToNewSkinsList) NewSkinsIds.push_back(id);
}

bool ToolsSkinsState::IsBundleUnlocked(EToolSkinBundle bundle) const
{
    return std::find(UnlockedBundles.begin(), UnlockedBundles.end(), bundle) != UnlockedBundles.end();
}

void ToolsSkinsState::UnlockBundle(EToolSkinBundle bundle)
{
    if (IsBundleUnlocked(bundle)) return;
    Engine::Log::Info("Tool skin bundle unlocked: " + ToString(bundle));
    UnlockedBundles.push_back(bundle);
}

void ToolsSkinsState::SetSelectedId(EDetailingTool tool, const std::string& id)
{
    Engine::Log::Info(Engine::Format("Select {0}, {1}", id, ToString(tool)));
    if (std::string* field = SelectedField(tool)) *field = id;
}

const std::string& ToolsSkinsState::GetSelectedId(EDetailingTool tool) const
{
    // The const_cast lets this getter share the switch with the setter; the field is only read
    // through it.
    if (const std::string* field = const_cast<ToolsSkinsState*>(this)->SelectedField(tool)) return *field;
    throw Engine::ArgumentOutOfRangeException("detailingTool");
}

std::string* ToolsSkinsState::SelectedField(EDetailingTool tool)
{
    // A new tool kind needs a case here as well as a serialized field: without the case its
    // selection is dropped and reading it throws.
    switch (tool) {
    case EDetailingTool::FoamGun: return &SelectedFoamGun;
    case EDetailingTool::PressureWasher: return &SelectedPressureWasher;
    case EDetailingTool::Cloth: return &SelectedCloth;
    case EDetailingTool::Brush: return &SelectedBrush;
    case EDetailingTool::Sandpaper: return &SelectedSandpaper;
    case EDetailingTool::Polisher: return &SelectedPolisher;
    case EDetailingTool::Lamp: return &SelectedLamp;
    case EDetailingTool::Spray: return &SelectedSpray;
    case EDetailingTool::Vacuum: return &SelectedVacuum;
    case EDetailingTool::TrashCan: return &SelectedTrashCan;
    }
    return nullptr;
}

} // namespace Detailing::Tools
