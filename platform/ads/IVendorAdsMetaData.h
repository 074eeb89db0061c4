#pragma once
// The vendor ads SDK's metadata channel: named groups of values (privacy and consent flags).
#include "engine/serialize/JsonAdapter.h"

#include <map>
#include <string>

namespace Platform::Ads {

class IVendorAdsMetaData {
public:
    virtual ~IVendorAdsMetaData() = default;
    // values: an object of keys to texts or booleans.
    virtual void SetMetaData(const std::string& category, const Engine::Json::Value& values) = 0;
};

// Keeps the last values of each group.
class RecordingVendorAdsMetaData : public IVendorAdsMetaData {
public:
    void SetMetaData(const std::string& category, const Engine::Json::Value& values) override { _groups[category] = values; }
    const std::map<std::string, Engine::Json::Value>& groups() const { return _groups; }

private:
    std::map<std::string, Engine::Json::Value> _groups;
};

} // namespace Platform::Ads
