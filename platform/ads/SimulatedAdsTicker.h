#pragma once
// Moves the simulated ad networks along with the frame's unscaled time (ads play on while the
// game is paused).
#include "engine/core/WorldSystem.h"
#include "platform/ads/SimulatedAdNetwork.h"

#include <memory>

namespace Platform::Ads {

class SimulatedAdsTicker : public Engine::IWorldSystem {
public:
    explicit SimulatedAdsTicker(std::weak_ptr<SimulatedAdNetwork> network) : _network(std::move(network)) {}
    void OnAfterUpdate() override;

private:
    std::weak_ptr<SimulatedAdNetwork> _network;
};

} // namespace Platform::Ads
