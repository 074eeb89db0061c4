/*
 * Gives the SDK tests their common base and the pieces of a configuration document. A test queues
 * answers on transport(), steps frames until the SDK has reacted, and reads the outcome from the
 * SDK or from its log lines through SdkLines and HasSdkLine. Network and Meta each return one JSON
 * object; the caller joins them with commas inside brackets and puts the array into a
 * ConfigDocument.
 */
#pragma once
// A fresh run of the service SDK in a test world: temporary persistent folder, scripted HTTP,
// the SDK's run ended before and after.
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/Http.h"
#include "engine/io/ScriptedHttpTransport.h"
#include "services/kestro/Ads/AdsManager.h"
#include "services/kestro/Ads/AdsNetworkMediation.h"
#include "services/kestro/Ads/AdsNetworkVendor.h"
#include "services/kestro/Kestro.h"
#include "services/kestro/KestroAdsManager.h"
#include "services/kestro/KestroSettings.h"
#include "tests/support/FrameDriver.h"

#include <string>
#include <vector>

namespace KestroTesting {

inline void ResetSdk() { kestro::Kestro::Reset(); }

class KestroFixture : public Engine::Testing::FrameDriver {
protected:
    KestroFixture()
    {
        Engine::Application::SetPersistentDataPath(dataPath());
        auto transport = std::make_unique<Engine::ScriptedHttpTransport>();
        // The pointer is taken before the move below gives ownership to Http, so it stays valid
        // only while that system keeps the transport.
        _transport = transport.get();
        world().AddSystem(std::make_unique<Engine::Http>(std::move(transport)));
        ResetSdk();
    }
    ~KestroFixture() override
    {
        // Derived destructors run first, so the SDK ends its run while the world of the base class
        // still exists.
        ResetSdk();
        Engine::Application::SetPersistentDataPath("");
    }

    Engine::ScriptedHttpTransport& transport() { return *_transport; }

    static std::string ConfigUrl(const std::string& appKey = "key")
    {
        return "https://config.invalid/" + appKey + "/config.json";
    }
    static std::string ContentUrl(const std::string& file) { return "http://content.invalid/" + file; }

    // Lines written with the SDK prefix, without it.
    std::vector<std::string> SdkLines(Engine::LogLevel level)
    {
        const std::string prefix = "<color=white>kestro</color>: ";
        std::vector<std::string> lines;
        for (const auto& line : log().Lines(level))
            if (line.starts_with(prefix))
                lines.push_back(line.substr(prefix.size()));
        return lines;
    }
    bool HasSdkLine(Engine::LogLevel level, const std::string& text)
    {
        // The whole line after the prefix must be equal; part of a message does not match.
        for (const auto& line : SdkLines(level))
            if (line == text)
                return true;
        return false;
    }

private:
    Engine::ScriptedHttpTransport* _transport = nullptr;
};

// A configuration document; every scalar a string as the host writes them.
struct ConfigDocument {
    // Inserted as raw JSON, so the text must bring its own brackets.
    std::string networks = "[]";
    std::string meta = "[]";
    std::string content; // empty: no content list
    std::string configTs = "1";

    std::string Text() const
    {
        // The closing brace is added last, which lets the optional content list go in before it.
        std::string text = R"({"app_id":"app","config_ts":")" + configTs + R"(","adn_ts":"1","cdn_ts":"1","meta_ts":"1","networks":)" +
                           networks + R"(,"meta":)" + meta;
        if (!content.empty())
            text += R"(,"content":)" + content;
        return text + "}";
    }
};

// Network(1, 2, "vendorads", "video", "1") gives
// {"network_id":"1","type_id":"2","network_iid":"vendorads","type_iid":"video","weight":"1"}.
// Nothing is escaped, so a quote inside an argument would break the document.
inline std::string Network(int id, int typeId, const std::string& name, const std::string& typeName, const std::string& weight)
{
    return R"({"network_id":")" + std::to_string(id) + R"(","type_id":")" + std::to_string(typeId) + R"(","network_iid":")" + name +
           R"(","type_iid":")" + typeName + R"(","weight":")" + weight + R"("})";
}

inline std::string Meta(const std::string& key, const std::string& value)
{
    return R"({"key":")" + key + R"(","value":")" + value + R"("})";
}

} // namespace KestroTesting
