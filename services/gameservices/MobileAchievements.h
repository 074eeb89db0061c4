#pragma once
// The platform's achievements for the game: its own screen and progress reports.
#include "engine/core/Component.h"
#include "engine/di/Injectable.h"

#include <functional>
#include <string>

namespace Platform::GameServices {
class IGameServicesPlatform;
} // namespace Platform::GameServices

namespace Services::GameServices {

class MobileAchievements : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::DiContainer& container) override;
    void Construct(Platform::GameServices::IGameServicesPlatform& platform) { _platform = &platform; }

    void ShowNativeUI();
    void ReportProgress(const std::string& id, float progress, std::function<void(bool)> callback);

private:
    Platform::GameServices::IGameServicesPlatform* _platform = nullptr;
};

} // namespace Services::GameServices
