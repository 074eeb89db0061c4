/*
 * Holds one initializer in a shared slot and has it set the keys and connect. Start and
 * OnApplicationPause can each claim an empty slot, so either may come first.
 */
#include "services/platform/AttributionInit.h"

#include "engine/core/GameObject.h"
#include "services/consent/AttributionConsent.h"

namespace Services {

void AttributionInit::Start()
{
    if (!Instance()) {
        _instance = this;
        Begin();
        return;
    }
    if (Instance() != this) RemoveSelf();
}

void AttributionInit::OnApplicationPause(bool paused)
{
    if (Instance() && Instance() != this) {
        RemoveSelf();
        return;
    }
    if (!Instance()) _instance = this;
    if (!paused) Begin();
}

void AttributionInit::OnDestroy()
{
    // Only the holder empties the slot; a duplicate being removed must leave the live instance in
    // place.
    if (Instance() == this) _instance.Reset();
}

void AttributionInit::Begin()
{
    Consent::AttributionConsent::SetKeys(AndroidKey, IosKey);
    Consent::AttributionConsent::AttributionConnect({});
}

void AttributionInit::RemoveSelf()
{
    SetEnabled(false);
    Engine::Destroy(gameObject());
}

} // namespace Services
