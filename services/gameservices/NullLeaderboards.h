#pragma once
// Leaderboards where the platform has none: reports succeed at once and nothing is shown.
#include "services/gameservices/INativeLeaderboards.h"

namespace Services::GameServices {

class NullLeaderboards final : public INativeLeaderboards {
public:
    void ShowNativeUI() override;
    void Report(std::int64_t score, const std::string& board, std::function<void(bool)> callback) override;
};

} // namespace Services::GameServices
