#pragma once
// Shared by the harnesses: the log stays quiet (a line per input would dominate the run) and a
// broken promise aborts, so libFuzzer keeps the input that showed it.
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace Fuzz {

inline void QuietLog()
{
    static const bool quiet = [] {
        Engine::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)quiet;
}

inline void Require(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
    std::abort();
}

} // namespace Fuzz
