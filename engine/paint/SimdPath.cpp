#include "engine/paint/SimdPath.h"

namespace Engine {

namespace {

bool HasAvx2()
{
#if defined(DETAILER_PAINT_X86)
    // Detection may run from a static initialiser (a brush made at namespace scope) before the
    // runtime filled in the processor model, so fill it in first.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
#else
    return false;
#endif
}

} // namespace

bool SimdPathSupported(SimdPath path)
{
    switch (path) {
    case SimdPath::Scalar:
        return true;
    case SimdPath::Sse2:
#if defined(DETAILER_PAINT_X86)
        return true;
#else
        return false;
#endif
    case SimdPath::Avx2: {
        static const bool avx2 = HasAvx2();
        return avx2;
    }
    }
    return false;
}

SimdPath BestSimdPath()
{
    static const SimdPath best = SimdPathSupported(SimdPath::Avx2) ? SimdPath::Avx2
                                 : SimdPathSupported(SimdPath::Sse2) ? SimdPath::Sse2
                                                                     : SimdPath::Scalar;
    return best;
}

} // namespace Engine
