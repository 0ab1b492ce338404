// Puts the processor in the state Qt's code leaves behind, for the dirty-state
// variants of the computation benchmarks.
#pragma once

// Writes all ones into the whole of ymm0 and returns without vzeroupper, so
// the upper vector state stays dirty (XINUSE bit 2). Does nothing on
// processors without AVX and on other architectures and compilers.
void DirtyUpperVectorState();
