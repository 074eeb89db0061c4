#pragma once
// The system share sheet: offers files to other apps and reports how it ended.
#include <functional>
#include <string>
#include <vector>

namespace Platform::Share {

enum class EShareResult {
    Unknown = 0,
    Shared = 1,
    NotShared = 2,
};

const char* ToString(EShareResult result);

class IShareSheet {
public:
    // result and the app the player chose ("" when none).
    using Callback = std::function<void(EShareResult, const std::string&)>;

    virtual ~IShareSheet() = default;
    virtual void Share(const std::vector<std::string>& files, Callback onResult) = 0;
};

} // namespace Platform::Share
