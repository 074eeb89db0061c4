#pragma once
// Which vector instructions the paint hot loops use. The best path is picked once at run time,
// so a build for plain x86-64 still uses AVX2 where the processor has it; tests pick each path
// to check they agree.
// The vector paths are built for x86-64 with GCC or Clang; DETAILER_PAINT_NO_SIMD builds only
// the plain path, as other processors get it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(DETAILER_PAINT_NO_SIMD)
#define DETAILER_PAINT_X86 1
#endif

namespace Engine {

enum class SimdPath {
    Scalar, // plain C++ (any processor)
    Sse2,   // four lanes (every x86-64 processor)
    Avx2,   // eight lanes, chosen at run time
};

// True when this processor and build can run the path.
bool SimdPathSupported(SimdPath path);
// The widest supported path.
SimdPath BestSimdPath();

} // namespace Engine
