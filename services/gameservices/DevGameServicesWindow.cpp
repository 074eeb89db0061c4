/*
 * Opens one of the platform's own screens once, after sign-in or a timeout. Parse turns text into
 * a screen, Start begins the wait if a platform was resolved, and the routine polls once a frame
 * before it opens the screen and sets the opened flag.
 */
#include "services/gameservices/DevGameServicesWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "platform/gameservices/IGameServicesPlatform.h"

namespace Services::GameServices {

std::optional<EGameServicesScreen> DevGameServicesWindow::Parse(const std::string& text)
{
    if (text == "achievements") return EGameServicesScreen::Achievements;
    if (text == "leaderboards") return EGameServicesScreen::Leaderboards;
    return std::nullopt;
}

void DevGameServicesWindow::Inject(Engine::DiContainer& container)
{
    _platform = container.TryResolve<Platform::GameServices::IGameServicesPlatform>();
}

void DevGameServicesWindow::Start()
{
    if (!_platform) {
        Engine::Log::Error("[DevGameServicesWindow] no game services to open");
        return;
    }
    StartRoutine(Co_OpenAfterSignIn());
}

Engine::Routine DevGameServicesWindow::Co_OpenAfterSignIn()
{
    // With MaxWait at 2, a wait begun at 10.0 ends at 12.0 at the latest, and the screen is then
    // opened even if sign-in has not succeeded.
    const float until = Engine::Time::time() + MaxWait;
    while (!_platform->IsSignedIn() && Engine::Time::time() < until) co_await Engine::NextFrame();
    // The results of sign-in land a frame after the answer.
    co_await Engine::NextFrame();
    if (_screen == EGameServicesScreen::Achievements) _platform->ShowAchievementsUI();
    else _platform->ShowLeaderboardUI();
    _opened = true;
}

} // namespace Services::GameServices
