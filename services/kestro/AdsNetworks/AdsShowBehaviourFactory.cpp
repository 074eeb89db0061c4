/*
 * Chooses the rule by which a group picks its networks, from one integer in the metadata.
 */
#include "services/kestro/AdsNetworks/AdsShowBehaviourFactory.h"

#include "services/kestro/AdsNetworks/AdsShowBehaviourRandom.h"
#include "services/kestro/AdsNetworks/AdsShowBehaviourWeightIsPriority.h"
#include "services/kestro/AdsNetworks/AdsShowBehaviourWeightIsPriorityAndForce.h"
#include "services/kestro/AdsNetworks/AdsShowBehaviourWeightIsPriorityAndSpecified.h"
#include "services/kestro/KestroSettings.h"

namespace kestro::AdsNetworks {

std::unique_ptr<IAdsShowBehaviour> AdsShowBehaviourFactory::Create(Config::MetadataView metadata)
{
    // Without the key the choice is random, and so it is for 0 or any value other than 1, 2 and 3.
    if (!metadata.HasKey(KestroSettings::AdsBehaviourKey))
        return std::make_unique<AdsShowBehaviourRandom>();
    switch (metadata.GetValue<int>(KestroSettings::AdsBehaviourKey, 0)) {
    case 1: return std::make_unique<AdsShowBehaviourWeightIsPriority>();
    // Only this kind receives the metadata, because it reads a try count for each network from it
    // later.
    case 2: return std::make_unique<AdsShowBehaviourWeightIsPriorityAndSpecified>(metadata);
    case 3: return std::make_unique<AdsShowBehaviourWeightIsPriorityAndForce>();
    default: return std::make_unique<AdsShowBehaviourRandom>();
    }
}

} // namespace kestro::AdsNetworks
