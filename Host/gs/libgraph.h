#pragma once
// Stand-in for the graphics library calls of start-up and the VSync wait.
#include <vector>
#include "UlmSDK/common/types.h"

// Describes one host-to-video-memory image transfer.
struct sceGsLoadImage {
    u32 dbp, dbw, dpsm;
    u32 x, y, w, h;
};

int sceGsResetGraph(int mode, int inter, int omode, int ffmode);
void sceGsResetPath();
// Waits for the next VSync (time moves here); returns the new field.
int sceGsSyncV(int mode);
// Installs the VSync handler (0 removes it); returns the previous one.
int (*sceGsSyncVCallback(int (*func)(int)))(int);
int sceGsSyncPath(int mode, u16 timeout);
int sceGsSetDefLoadImage(sceGsLoadImage* lp, short dbp, short dbw, short dpsm, short x, short y, short w,
                         short h);
int sceGsExecLoadImage(sceGsLoadImage* lp, const u128* src);

// What the stand-in was asked to do, for tests.
struct HostGsImageLoad {
    sceGsLoadImage desc;
    u32 src_phys;
    bool all_zero;
};
const std::vector<HostGsImageLoad>& hostGsImageLoads();
void hostGsReset();
