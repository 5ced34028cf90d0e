/*
 * Takes its three values from macros the build must define.
 */
#include "test_paths.h"

const char* const kTestDisc = KOVAL_TEST_DISC;
const char* const kTestManifest = KOVAL_MANIFEST;
const char* const kPngProbe = KOVAL_PNG_PROBE;
