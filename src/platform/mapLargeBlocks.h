#pragma once

// Any header of the C library says whether it is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mirea {

/// Has every block of 128 kB or more mapped on its own, so that it goes back to the system as soon as it is freed. By
/// default glibc raises that threshold to the size of each mapped block that is freed, up to 32 MB; after the first
/// large picture, pictures and textures come from the heap instead, and the holes that they leave there stay resident:
/// some 60 MB of them, more or fewer from one screen to the next.
inline void mapLargeBlocks() {
#if defined(__GLIBC__)
    constexpr int THRESHOLD_BYTES = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, THRESHOLD_BYTES);
#endif
}

}  // namespace mirea
