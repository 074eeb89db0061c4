#pragma once
// Picks the show behaviour kind from the metadata "show_type"; every group gets its own.
#include "services/kestro/AdsNetworks/IAdsShowBehaviour.h"
#include "services/kestro/Config/MetadataView.h"

#include <memory>

namespace kestro::AdsNetworks {

class AdsShowBehaviourFactory {
public:
    static std::unique_ptr<IAdsShowBehaviour> Create(Config::MetadataView metadata);
};

} // namespace kestro::AdsNetworks
