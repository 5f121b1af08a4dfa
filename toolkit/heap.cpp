// The process's heap policy.
#include "toolkit/heap.h"

#include <cstdlib>  // defines __GLIBC__ with the C library's other headers
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tk {

void useTightHeap() {
#if defined(__GLIBC__)
  // Setting the threshold also stops the library from moving it.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace tk
