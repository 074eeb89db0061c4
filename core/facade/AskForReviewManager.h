#pragma once
// Asks the store for a review at most once a day. The time of the last request is kept in the
// preferences, stored before the store is asked, so a failed attempt also waits a day.
#include "engine/routines/Routine.h"

#include <cstdint>
#include <string>

namespace Engine {
class Prefs;
} // namespace Engine
namespace Platform::Review {
class IReviewService;
} // namespace Platform::Review

namespace Core {

class AskForReviewManager {
public:
    static constexpr const char* LastAskTimeKey = "_qzv_lastreviewask_time";

    AskForReviewManager(Platform::Review::IReviewService& reviewService, Engine::Prefs& prefs)
        : _reviewService(reviewService), _prefs(prefs)
    {
    }

    // Local ticks; 0 when never asked or when the stored text is not a number.
    std::int64_t LastAskTicks() const;
    void SetLastAskTicks(std::int64_t ticks);

    Engine::Routine Co_AskForReview();

    // "hh:mm:ss" of a span in ticks (negative reads as zero).
    static std::string FormatRemaining(std::int64_t ticks);

private:
    Platform::Review::IReviewService& _reviewService;
    Engine::Prefs& _prefs;
};

} // namespace Core
