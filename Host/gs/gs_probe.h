#pragma once
// What the host program and the tests read of the chip: the shown picture,
// any pixel of local memory and the last value of each drawing register.
#include <vector>

#include "UlmSDK/common/types.h"

constexpr u32 kGsShownWidth = 512;
constexpr u32 kGsShownHeight = 448;

// The shown picture: the 512 x 448 region of the buffer DISPFB2 names,
// as 0xAABBGGRR words, row by row (raw: no two-line blend), moved as far
// as DISPLAY2 moves the display from its start-up place, black where the
// region does not reach.
void hostGsShownPicture(std::vector<u32>* out);

u8* hostGsLocalMemory();
u64 hostGsRegister(u32 addr);  // last value written to a drawing register

// One pixel of a buffer, read as the chip stores it: `bp` base block,
// `bw` width in units of 64 pixels, `psm` format; returns the raw value
// (32-bit colour as 0xAABBGGRR, 16-bit values in the low bits, indices).
u32 hostGsReadPixel(u32 bp, u32 bw, u32 psm, u32 x, u32 y);
void hostGsWritePixel(u32 bp, u32 bw, u32 psm, u32 x, u32 y, u32 value);
