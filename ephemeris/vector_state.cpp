#include "vector_state.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

namespace {

// Compiled for AVX but run only where the processor has it, so the library
// still runs on any x86-64 processor.
__attribute__((target("avx"))) void ZeroUpperHalves() {
    _mm256_zeroupper();
}

bool DetectAvx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
}

// Read once at start; before that (a static initialiser elsewhere computing)
// it is false and nothing is cleared, which changes no result.
const bool kHasAvx = DetectAvx();

} // namespace

void ClearUpperVectorState() {
    if (kHasAvx) {
        ZeroUpperHalves();
    }
}

#else

void ClearUpperVectorState() {}

#endif
