#pragma once
// The attribution SDK as the game sees it: a connection object per SDK key that opts the user
// in or out, excludes parameters from collection and reports the install or opening.
#include <memory>
#include <string>
#include <vector>

namespace Platform::Attribution {

class IAttributionConnection {
public:
    virtual ~IAttributionConnection() = default;
    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
    virtual void SetAppStoreType(int storeType) = 0; // 1 the Android store, 3 another store
    virtual void OptOutParams(const std::vector<std::string>& params) = 0;
    virtual void Connect() = 0;
};

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual std::shared_ptr<IAttributionConnection> GetConnection(const std::string& key) = 0;
};

} // namespace Platform::Attribution
