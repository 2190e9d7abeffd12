#pragma once

// Clears the upper halves of the wide (AVX) vector registers, on a CPU that
// has them. Code that leaves them dirty (a GUI toolkit's drawing, for one)
// makes every later SSE instruction wait on the one before on many cores,
// and the engine's arithmetic is all SSE: its hot entry points call this
// first. Changes no value the engine computes (the low halves stay).
void ClearUpperVectorState();
