#include "engine/core/freed_memory.hpp"

#include <cstdlib>  // Says which C library this is.
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qm {

void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 2 * kMegabyte);
#endif
}

void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace qm
