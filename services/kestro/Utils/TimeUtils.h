#pragma once
#include <cstdint>

namespace kestro::Utils {

class TimeUtils {
public:
    // Whole seconds since 1970-01-01 UTC from the engine's clock. 64-bit, so it keeps counting
    // after 2038.
    static std::int64_t NowSeconds();
};

} // namespace kestro::Utils
