/*
 * Adapts the platform's game services to the leaderboard interface, keeping no state beyond a
 * reference to the platform.
 */
#pragma once
// Leaderboards of the platform's game services.
#include "services/gameservices/INativeLeaderboards.h"

namespace Platform::GameServices {
class IGameServicesPlatform;
} // namespace Platform::GameServices

namespace Services::GameServices {

class PlatformSocialLeaderboards final : public INativeLeaderboards {
public:
    explicit PlatformSocialLeaderboards(Platform::GameServices::IGameServicesPlatform& platform) : _platform(platform) {}
    void ShowNativeUI() override;
    void Report(std::int64_t score, const std::string& board, std::function<void(bool)> callback) override;

private:
    // Not owned: the platform must outlive this object, and as a reference it can't be swapped
    // later.
    Platform::GameServices::IGameServicesPlatform& _platform;
};

} // namespace Services::GameServices
