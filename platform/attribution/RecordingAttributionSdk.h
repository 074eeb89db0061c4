/*
 * Hands out connections that write their calls as text into one list owned by the SDK object.
 * Calls on different keys therefore share a single sequence, and the key prefix tells them apart.
 */
#pragma once
// The attribution SDK played locally: one recording connection per key; every call is kept,
// in order, as "key: call".
#include "platform/attribution/IAttributionSdk.h"

#include <map>

namespace Platform::Attribution {

class RecordingAttributionSdk : public IAttributionSdk {
public:
    std::shared_ptr<IAttributionConnection> GetConnection(const std::string& key) override
    {
        auto& connection = _connections[key];
        // For a new key operator[] has just made an empty pointer; a known key keeps its
        // connection.
        if (!connection) connection = std::make_shared<Connection>(key, _calls);
        return connection;
    }
    const std::vector<std::string>& calls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }

private:
    class Connection : public IAttributionConnection {
    public:
        Connection(std::string key, std::vector<std::string>& calls) : _key(std::move(key)), _calls(calls) {}
        void OptIn() override { Record("OptIn"); }
        void OptOut() override { Record("OptOut"); }
        void SetAppStoreType(int storeType) override { Record("AppStoreType=" + std::to_string(storeType)); }
        void OptOutParams(const std::vector<std::string>& params) override
        {
            std::string joined;
            // The comma goes in only once something is joined: "a" and "b" give "a,b", and an
            // empty list records "OptOutParams=".
            for (const auto& p : params) joined += (joined.empty() ? "" : ",") + p;
            Record("OptOutParams=" + joined);
        }
        void Connect() override { Record("Connect"); }

    private:
        void Record(const std::string& call) { _calls.push_back(_key + ": " + call); }
        std::string _key;
        // Refers to the SDK's list, so holding a connection does not make it usable after the SDK
        // is gone.
        std::vector<std::string>& _calls;
    };

    std::map<std::string, std::shared_ptr<Connection>> _connections;
    std::vector<std::string> _calls;
};

} // namespace Platform::Attribution
