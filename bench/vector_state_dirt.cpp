#include "vector_state_dirt.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

namespace {

// Naked, so that the compiler adds no vzeroupper of its own before the return.
__attribute__((naked, target("avx"))) void WriteUpperHalf() {
    __asm__("vpcmpeqd %xmm0, %xmm0, %xmm0\n\t"
            "vinsertf128 $1, %xmm0, %ymm0, %ymm0\n\t"
            "ret");
}

const bool kHasAvx = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
}();

} // namespace

void DirtyUpperVectorState() {
    if (kHasAvx) {
        WriteUpperHalf();
    }
}

#else

void DirtyUpperVectorState() {}

#endif
