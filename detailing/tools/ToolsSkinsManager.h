#pragma once
// Owned, new and selected tool skins (GameState.ToolsSkins), bundle unlocks, and the
// synchronous build of a tool's model from the skin that applies now: a job for the partner
// garage shows the partner bundle's skins whatever the player selected. The models it builds
// are its children.
#include "detailing/tools/EDetailingTool.h"
#include "detailing/tools/ESkinVariantKey.h"
#include "detailing/tools/EToolSkinBundle.h"
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

#include <string>

namespace Engine {
class SignalBus;
}
namespace Persistent {
class IPersistentManager;
}
namespace Career {
class GameJobsSystem;
}

namespace Detailing::Tools {

class ADetailingToolVisuals;
class ToolsSkinsRegistry;
struct ToolSkinDefinition;
struct ToolsSkinsState;

class ToolsSkinsManager : public Engine::Component, public Engine::IInjectable {
public:
    static constexpr const char* PartnerGarageId = "garage_vexmor";

    void Inject(Engine::DiContainer& container) override;
    // The jobs system is optional: without it no job is ever current.
    void Construct(Persistent::IPersistentManager& persistent, Career::GameJobsSystem* jobs,
                   const ToolsSkinsRegistry& registry, Engine::SignalBus& signalBus);

    // Start-up unlocks and the repair of each tool kind's selection.
    void Initialize();

    bool IsSkinUnlocked(const std::string& id) const;
    bool IsBundleUnlocked(EToolSkinBundle bundle) const;
    bool IsThereAnyNewSkinUnlocked() const;
    bool IsThereAnyNewSkinUnlocked(EDetailingTool tool) const;
    bool ShouldShowIndicatorForSkin(const std::string& id) const;

    // Owned with a new mark; an unknown id is logged and changes nothing.
    void Unlock(const std::string& id);
    // A random Standard skin not yet owned, now owned; an owned one (nothing unlocked) when
    // all are; null without Standard skins.
    const ToolSkinDefinition* UnlockRandom();
    void UnlockBundle(EToolSkinBundle bundle, bool addToNewSkinsList);
    void UnlockBundleOnly(EToolSkinBundle bundle);
    // Clears the skin's new mark and selects it for its tool kind.
    void Select(const std::string& id);
    const std::string& GetSelectedId(EDetailingTool tool) const;

    // The partner pack's skin during a partner-garage job, else the selected one, else the
    // tool kind's default; null when even the default is missing.
    const ToolSkinDefinition* GetSkinDefinition(EDetailingTool tool) const;
    // Builds the model at once as a child of the manager; null (logged) when the skin or its
    // model cannot be had. Throws NullReferenceException for a model without visuals.
    ADetailingToolVisuals* Get(EDetailingTool tool, ESkinVariantKey variantKey = ESkinVariantKey::Default);
    void Release(ADetailingToolVisuals* visuals);

    const ToolsSkinsRegistry& Registry() const { return *_registry; }

private:
    ToolsSkinsState& State() const;
    void SetDirty() const;
    bool IsPartnerJob() const;

    Persistent::IPersistentManager* _persistent = nullptr;
    Career::GameJobsSystem* _jobs = nullptr;
    const ToolsSkinsRegistry* _registry = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
};

} // namespace Detailing::Tools
