#include "engine/core/HeapMemory.h"

#include <cstdlib> // names the C library (__GLIBC__)
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine::HeapMemory {

namespace {
constexpr int LargeBlockBytes = 128 * 1024;
} // namespace

void KeepLargeBlocksSeparate()
{
#if defined(__GLIBC__)
    // Setting it turns off the threshold's growth; the trim threshold follows suit.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

bool ReturnFreePages()
{
#if defined(__GLIBC__)
    return malloc_trim(0) != 0;
#else
    return false;
#endif
}

} // namespace Engine::HeapMemory
