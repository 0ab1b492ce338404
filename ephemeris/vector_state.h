// The processor's upper vector state, which code outside the ephemeris may
// leave dirty.
#pragma once

// Clears the upper halves of the vector registers (vzeroupper) where the
// processor has AVX; does nothing elsewhere. After code that used 256- or
// 512-bit registers without clearing them (Qt's GUI and string code does), every
// legacy SSE instruction of the computation can pay a state-transition or
// false-dependency penalty on some x86-64 processors; the computation's entry
// points call this first. It changes no value.
void ClearUpperVectorState();
