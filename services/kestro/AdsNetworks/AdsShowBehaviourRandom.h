/*
 * Declares the show behaviour that leaves each choice to a weighted random picker, whatever
 * happened to earlier picks.
 */
#pragma once
// Weighted random choice; reports are ignored.
#include "services/kestro/AdsNetworks/IAdsShowBehaviour.h"
#include "services/kestro/Utils/RandomWeightedPicker.h"

#include <memory>

namespace kestro::AdsNetworks {

class AdsShowBehaviourRandom : public IAdsShowBehaviour {
public:
    void Initialize(const std::vector<Config::AdsNetworkInfo>& networks) override;
    // Success and failure have no effect, so a network that has just failed can be picked again.
    void ReportNetworkSuccess(const Config::AdsNetworkInfo&) override {}
    void ReportNetworkFail(const Config::AdsNetworkInfo&) override {}
    std::optional<Config::AdsNetworkInfo> Next() override;

private:
    // Declared before the picker built from it, so it is destroyed after the picker.
    std::vector<Config::AdsNetworkInfo> _networks;
    std::unique_ptr<Utils::RandomWeightedPicker<Config::AdsNetworkInfo>> _randomPicker;
};

} // namespace kestro::AdsNetworks
