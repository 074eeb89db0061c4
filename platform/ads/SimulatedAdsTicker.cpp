/*
 * Holds the network weakly: once its owners release it, updates quietly do nothing.
 */
#include "platform/ads/SimulatedAdsTicker.h"

#include "engine/core/Time.h"

namespace Platform::Ads {

void SimulatedAdsTicker::OnAfterUpdate()
{
    if (auto network = _network.lock())
        network->Advance(Engine::Time::unscaledDeltaTime());
}

} // namespace Platform::Ads
