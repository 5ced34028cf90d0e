/*
 * Fixes the demo disc path at compile time.
 */
#include "fuzz/fuzz_support.h"

// The header's extern gives this const external linkage.
const char* const fuzz::kDemoDisc = KOVAL_FUZZ_DISC;
