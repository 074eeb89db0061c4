/*
 * Gates the store's review prompt behind a waiting time that outlives a restart, since the last
 * attempt is kept in the preferences as decimal text. Co_AskForReview reads that time, stops while
 * the interval is still running, writes the new time and then takes two platform steps in order,
 * request and launch. Each step is awaited and has its own error check.
 */
#include "core/facade/AskForReviewManager.h"

#include "core/AppConstants.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "engine/io/Prefs.h"
#include "platform/review/IReviewService.h"

#include <charconv>
#include <cstdio>
#include <memory>

namespace Core {

std::int64_t AskForReviewManager::LastAskTicks() const
{
    const std::string text = _prefs.GetString(LastAskTimeKey, "0");
    std::int64_t ticks = 0;
    // from_chars stops at the first character it cannot read, so the end check turns "12x" into 0
    // instead of accepting 12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    return error == std::errc() && end == text.data() + text.size() ? ticks : 0;
}

void AskForReviewManager::SetLastAskTicks(std::int64_t ticks) { _prefs.SetString(LastAskTimeKey, std::to_string(ticks)); }

std::string AskForReviewManager::FormatRemaining(std::int64_t ticks)
{
    // 3725 seconds print as "01:02:05": 3725 / 3600 is 1, 62 % 60 is 2 and 3725 % 60 is 5. Hours
    // do not wrap into days.
    const std::int64_t seconds = ticks > 0 ? ticks / Engine::TimeSpan::TicksPerSecond : 0;
    char text[32];
    std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

Engine::Routine AskForReviewManager::Co_AskForReview()
{
    Engine::Log::Info("Asking for review");
    const std::int64_t now = Engine::Clock::Now().Ticks();
    const std::int64_t allowedFrom =
        LastAskTicks() + AppConstants::ASK_FOR_REVIEW_INTERVAL_SECONDS * Engine::TimeSpan::TicksPerSecond;
    if (now < allowedFrom) {
        Engine::Log::Info("Cannot ask for review! You have to wait atleast " + FormatRemaining(allowedFrom - now));
        co_return;
    }
    Engine::Log::Info("Attempting to ask for review.");
    SetLastAskTicks(now);

    std::shared_ptr<Platform::Review::ReviewOperation> request = _reviewService.RequestReviewFlow();
    co_await *request;
    if (request->Error != Platform::Review::EReviewErrorCode::NoError) {
        Engine::Log::Info(std::string("Review flow failed: ") + Platform::Review::ToString(request->Error));
        co_return;
    }
    // The launch needs the Info that the finished request carries, so it cannot start before the
    // check above.
    std::shared_ptr<Platform::Review::ReviewOperation> launch = _reviewService.LaunchReviewFlow(request->Info);
    co_await *launch;
    if (launch->Error != Platform::Review::EReviewErrorCode::NoError)
        Engine::Log::Info(std::string("Review flow failed: ") + Platform::Review::ToString(launch->Error));
}

} // namespace Core
