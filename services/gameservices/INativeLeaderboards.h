#pragma once
// The platform's leaderboards: its own screen, and score reports by board id.
#include <cstdint>
#include <functional>
#include <string>

namespace Services::GameServices {

class INativeLeaderboards {
public:
    virtual ~INativeLeaderboards() = default;
    virtual void ShowNativeUI() = 0;
    virtual void Report(std::int64_t score, const std::string& board, std::function<void(bool)> callback) = 0;
};

} // namespace Services::GameServices
