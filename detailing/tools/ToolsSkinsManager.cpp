/*
 * Keeps the player's tool skins in the saved game state and builds tool models from them. Changes
 * go through State, are followed by SetDirty, and are announced on the signal bus where a skin or
 * bundle is unlocked or a skin is selected. The registry supplies the definitions, while the state
 * holds just ids, so an id is looked up before its definition is used. Inject or Construct must
 * run first, then Initialize, which gives tools a usable selection.
 */
#include "detailing/tools/ToolsSkinsManager.h"

#include "career/jobs/GameJob.h"
#include "career/jobs/GameJobsSystem.h"
#include "core/save/GameState.h"
#include "core/save/IPersistentManager.h"
#include "core/signals/GameSignals.h"
#include "detailing/tools/ADetailingToolVisuals.h"
#include "detailing/tools/ToolsSkinsRegistry.h"
#include "detailing/tools/ToolsSkinsState.h"
#include "engine/assets/Assets.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

#include <algorithm>
#include <vector>

namespace Detailing::Tools {

using Core::Signals::ToolSkinSelected;
using Core::Signals::ToolSkinsBundleUnlockedSignal;
using Core::Signals::ToolSkinUnlockedSignal;

void ToolsSkinsManager::Inject(Engine::DiContainer& container)
{
    // The persistent manager, registry and signal bus are dereferenced at once and so must be
    // registered; just the jobs system may be absent.
    Construct(*container.Resolve<Persistent::IPersistentManager>(), container.TryResolve<Career::GameJobsSystem>(),
              *container.Resolve<ToolsSkinsRegistry>(), *container.Resolve<Engine::SignalBus>());
}

void ToolsSkinsManager::Construct(Persistent::IPersistentManager& persistent, Career::GameJobsSystem* jobs,
                                  const ToolsSkinsRegistry& registry, Engine::SignalBus& signalBus)
{
    // Stores addresses without taking ownership, so the objects passed in must outlive this
    // manager.
    _persistent = &persistent;
    _jobs = jobs;
    _registry = &registry;
    _signalBus = &signalBus;
}

ToolsSkinsState& ToolsSkinsManager::State() const
{
    auto& skins = _persistent->GetInstance<Persistent::GameState>()->ToolsSkins;
    // A game state without skin data gets an empty record on first access, so callers can use the
    // result without a null check. This happens in const queries too, and does not mark the state
    // dirty.
    if (!skins) skins = std::make_shared<ToolsSkinsState>();
    return *skins;
}

void ToolsSkinsManager::SetDirty() const { _persistent->SetDirty<Persistent::GameState>(); }

void ToolsSkinsManager::Initialize()
{
    // Default skins are handed over without a new mark, so they raise no indicator.
    UnlockBundle(EToolSkinBundle::UnlockedByDefault, false);
    // Opens the Standard bundle without granting its skins; those are unlocked one at a time
    // through Unlock or UnlockRandom.
    UnlockBundleOnly(EToolSkinBundle::Standard);
    UnlockBundle(EToolSkinBundle::Vexmor, true);
    UnlockBundle(EToolSkinBundle::SpecialPack, true);
    for (int i = 0; i < DetailingToolCount; ++i) {
        const auto tool = static_cast<EDetailingTool>(i);
        const std::string& selected = State().GetSelectedId(tool);
        // A stored selection stays if the registry still knows its id. An empty id, or one whose
        // skin is gone from the registry, is replaced by the tool's default.
        if (!selected.empty() && _registry->TryGet(selected)) continue;
        const ToolSkinDefinition* fallback = _registry->DefaultSkins().FirstOf(tool);
        if (!fallback) {
            Engine::Log::Error("The default tool skins pack has no skin for " + ToString(tool));
            continue;
        }
        State().SetSelectedId(tool, fallback->Id);
        SetDirty();
    }
}

bool ToolsSkinsManager::IsSkinUnlocked(const std::string& id) const { return State().IsUnlocked(id); }

bool ToolsSkinsManager::IsBundleUnlocked(EToolSkinBundle bundle) const { return State().IsBundleUnlocked(bundle); }

bool ToolsSkinsManager::IsThereAnyNewSkinUnlocked() const { return !State().NewSkinsIds.empty(); }

bool ToolsSkinsManager::IsThereAnyNewSkinUnlocked(EDetailingTool tool) const
{
    const std::vector<std::string>& ids = State().NewSkinsIds;
    return std::any_of(ids.begin(), ids.end(), [&](const std::string& id) {
        const ToolSkinDefinition* skin = _registry->TryGet(id);
        // Ids the registry does not know are skipped, so the overload without a tool can return
        // true while this one returns false for every tool.
        return skin && skin->Tool == tool;
    });
}

bool ToolsSkinsManager::ShouldShowIndicatorForSkin(const std::string& id) const
{
    const std::vector<std::string>& ids = State().NewSkinsIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void ToolsSkinsManager::Unlock(const std::string& id)
{
    if (!_registry->TryGet(id)) {
        Engine::Log::Error("Tool skin with given id doesn't exists: " + id);
        return;
    }
    // State is changed and marked dirty before the signal goes out, so listeners that query the
    // manager find the skin already owned. Unlocking an owned skin fires the signal again.
    State().Unlock(id, true);
    SetDirty();
    _signalBus->Fire(ToolSkinUnlockedSignal(id));
}

const ToolSkinDefinition* ToolsSkinsManager::UnlockRandom()
{
    // Two lists are gathered in one pass: locked ones are drawn from first, and the full list
    // serves when nothing is left to unlock. The pointers refer to the registry's own definitions.
    std::vector<const ToolSkinDefinition*> standard;
    std::vector<const ToolSkinDefinition*> locked;
    for (const ToolSkinDefinition& skin : _registry->Values()) {
        if (skin.Bundle != EToolSkinBundle::Standard) continue;
        standard.push_back(&skin);
        if (!IsSkinUnlocked(skin.Id)) locked.push_back(&skin);
    }
    if (!locked.empty()) {
        // The list size is the upper bound, so the index relies on Range excluding it: with three
        // locked skins it must give 0, 1 or 2.
        const ToolSkinDefinition* pick = locked[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(locked.size())))];
        Unlock(pick->Id);
        return pick;
    }
    if (standard.empty()) return nullptr;
    // This path changes no state and fires no signal, and the return value alone does not tell the
    // caller whether the skin was just unlocked.
    return standard[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(standard.size())))];
}

void ToolsSkinsManager::UnlockBundle(EToolSkinBundle bundle, bool addToNewSkinsList)
{
    // Marks the bundle and fires its signal before the skins are added; the skins themselves get
    // no signal of their own.
    UnlockBundleOnly(bundle);
    for (const ToolSkinDefinition& skin : _registry->Values())
        if (skin.Bundle == bundle) State().Unlock(skin.Id, addToNewSkinsList);
    SetDirty();
}

void ToolsSkinsManager::UnlockBundleOnly(EToolSkinBundle bundle)
{
    State().UnlockBundle(bundle);
    SetDirty();
    _signalBus->Fire(ToolSkinsBundleUnlockedSignal(bundle));
}

void ToolsSkinsManager::Select(const std::string& id)
{
    const ToolSkinDefinition* skin = _registry->TryGet(id);
    if (!skin) {
        Engine::Log::Error("Couldn't select skin, id: " + id);
        return;
    }
    std::vector<std::string>& newIds = State().NewSkinsIds;
    // Removes every occurrence of the id and does nothing if it is not in the list, so selecting a
    // skin that is not new works the same way.
    newIds.erase(std::remove(newIds.begin(), newIds.end(), id), newIds.end());
    State().SetSelectedId(skin->Tool, id);
    SetDirty();
    _signalBus->Fire(ToolSkinSelected(skin->Tool, skin->Id));
}

const std::string& ToolsSkinsManager::GetSelectedId(EDetailingTool tool) const { return State().GetSelectedId(tool); }

bool ToolsSkinsManager::IsPartnerJob() const
{
    std::shared_ptr<Career::GameJob> job;
    // The checks run from left to right, so the job is read only once the jobs system has supplied
    // one. The garage id counts only when the job's override flag is set.
    return _jobs && _jobs->TryGetCurrentJob(job) && job && job->OverrideGarage && job->OverrideGarageId == PartnerGarageId;
}

const ToolSkinDefinition* ToolsSkinsManager::GetSkinDefinition(EDetailingTool tool) const
{
    if (IsPartnerJob()) {
        if (const ToolSkinDefinition* partner = _registry->VexmorPackSkins().FirstOf(tool)) return partner;
        // A partner job must still show a tool the partner pack does not dress.
        Engine::Log::Warning("The partner tool skins pack has no skin for " + ToString(tool) + ", using the default skin");
        // Falls back to the default skin and skips the player's selection, which is not used at
        // all during a partner job.
        return _registry->DefaultSkins().FirstOf(tool);
    }
    // The selected id is looked up on each call, so an id the registry no longer knows leads to
    // the default skin.
    if (const ToolSkinDefinition* selected = _registry->TryGet(State().GetSelectedId(tool))) return selected;
    return _registry->DefaultSkins().FirstOf(tool);
}

ADetailingToolVisuals* ToolsSkinsManager::Get(EDetailingTool tool, ESkinVariantKey variantKey)
{
    const ToolSkinDefinition* skin = GetSkinDefinition(tool);
    if (!skin) {
        Engine::Log::Error("No tool skin to build a model for " + ToString(tool));
        return nullptr;
    }
    Engine::AssetHandle<Engine::GameObject> handle =
        Engine::Assets::Of(*world()).InstantiateAsync(skin->GetSkinAssetReference(variantKey), transform());
    // Waits for the asynchronous load to finish, so the checks below see the final result and the
    // caller gets a finished model. A missing asset can therefore be reported as null straight
    // away.
    handle.WaitForCompletion();
    if (!handle.Succeeded() || !handle.Result()) return nullptr;
    Engine::GameObject* model = handle.Result();
    auto* visuals = model->GetComponent<ADetailingToolVisuals>();
    if (!visuals)
        throw Engine::NullReferenceException("The model of the " + ToString(tool) +
                                             " tool skin has no ADetailingToolVisuals component");
    // The visuals receive a pointer to the registry's definition, so the registry must keep it in
    // place while they use it.
    visuals->SetSkinDefinition(skin);
    return visuals;
}

void ToolsSkinsManager::Release(ADetailingToolVisuals* visuals)
{
    if (!visuals) return;
    // Goes through the asset system that created the instance in Get, so creation and release stay
    // paired. Null is accepted, which lets callers pass on the result of a failed Get.
    Engine::Assets::Of(*world()).ReleaseInstance(visuals->gameObject());
}

} // namespace Detailing::Tools
