#include "engine/VectorState.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace {

// VZEROUPPER faults on a CPU without AVX: the run-time check decides, and the
// instruction lives in a function of its own built for AVX, never inlined
// into code that runs without it. __builtin_cpu_supports also asks whether
// the system saves the wide registers.
__attribute__((target("avx"), noinline)) void ZeroUpper() {
    _mm256_zeroupper();
}

const bool hasAvx = [] {
    __builtin_cpu_init(); // may run before the library's own initializer
    return __builtin_cpu_supports("avx") != 0;
}();

} // namespace

void ClearUpperVectorState() {
    if (hasAvx)
        ZeroUpper();
}
#else
void ClearUpperVectorState() {}
#endif
