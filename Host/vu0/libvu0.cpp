/*
 * Fills and copies 4x4 float matrices on the host; the copy allows overlapping arguments, and the
 * reset just traces.
 */
#include "Host/vu0/libvu0.h"

#include <cstring>

#include "Host/kernel/host_trace.h"

void sceVpu0Reset() { hostTrace("sceVpu0Reset"); }

void sceVu0UnitMatrix(sceVu0FMATRIX m) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m[r][c] = r == c ? 1.0f : 0.0f;
}

void sceVu0CopyMatrix(sceVu0FMATRIX dst, const sceVu0FMATRIX src) { std::memmove(dst, src, sizeof(sceVu0FMATRIX)); }

