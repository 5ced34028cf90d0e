#pragma once
// Vector unit 0, as plain float code.
typedef float sceVu0FMATRIX[4][4] __attribute__((aligned(16)));
typedef float sceVu0FVECTOR[4] __attribute__((aligned(16)));

void sceVpu0Reset();
void sceVu0UnitMatrix(sceVu0FMATRIX m);
void sceVu0CopyMatrix(sceVu0FMATRIX dst, const sceVu0FMATRIX src);
