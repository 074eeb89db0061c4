/*
 * Declares the adapter through which reward code reaches the tool skins: it keeps no skin data,
 * just a pointer to the manager that does the work.
 */
#pragma once
// Tool-skin payouts of rewards, answered by the skins manager.
#include "career/rewards/IToolSkinsRewards.h"
#include "engine/di/Injectable.h"

namespace Detailing::Tools {

class ToolsSkinsManager;

class ToolSkinsRewards final : public Career::IToolSkinsRewards, public Engine::IInjectable {
public:
    ToolSkinsRewards() = default;
    // Sets the manager directly, without a container; the manager must outlive this object.
    explicit ToolSkinsRewards(ToolsSkinsManager& skins) : _skins(&skins) {}

    void Inject(Engine::DiContainer& container) override;

    void UnlockRandom() override;
    void Unlock(const std::string& skinId) override;
    std::vector<std::string> RandomDrawCandidates(int maxPrice) const override;

private:
    // Not owned; null after default construction until Inject runs.
    ToolsSkinsManager* _skins = nullptr;
};

} // namespace Detailing::Tools
