/*
 * Forwards to the engine's clock and keeps no state.
 */
#include "services/kestro/Utils/TimeUtils.h"

#include "engine/core/Clock.h"

namespace kestro::Utils {

std::int64_t TimeUtils::NowSeconds() { return Engine::Clock::UnixSeconds(); }

} // namespace kestro::Utils
