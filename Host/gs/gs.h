#pragma once
// Stand-in for the graphics chip: 4 MiB of local memory, the GIF that
// takes packets (PACKED, REGLIST, IMAGE), the drawing registers of both
// contexts, the rasteriser, image transfers and the privileged display
// registers. The chip's own entry points, for the other stand-ins and the
// chip's tests; the game and the platform layer see only libgraph.h.
#include <vector>

#include "Host/gs/gs_probe.h"
#include "Host/gs/libgraph.h"
#include "UlmSDK/common/types.h"

// The GIF: takes `qwc` quadwords of the path that feeds it. Its state (an
// open tag, an image transfer in progress) carries over between calls.
void hostGsGifWrite(const u128* data, u32 qwc);
// Local-to-host transfer (TRXDIR 1): reads `qwc` quadwords of the
// transfer set up by the last TRXDIR into `dst`.
void hostGsReadImage(u128* dst, u32 qwc);

// Called when the chip raises its interrupt (FINISH with the event
// unmasked in IMR); the kernel stand-in dispatches it.
void hostGsSetInterruptHook(void (*hook)());

void hostGsChipReset();

// Draws with the per-pixel reference rasteriser instead of the span
// kernels (until the next chip reset), for the tests that compare them.
void hostGsUseReference(bool on);

// Off: primitives and image transfers leave local memory as it is, for a
// run that shows, dumps and hashes no picture (the registers, the vertex
// queue, the palette loads and the FINISH event go on as ever). The
// program reads no pixels back; a local-to-host transfer while off is a
// fatal stop, and so is a probe's read of the picture, a pixel or local
// memory. On at start; a chip reset keeps the setting.
void hostGsSetPixelWork(bool on);
