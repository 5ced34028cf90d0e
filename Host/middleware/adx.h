#pragma once
// Stand-in for the streaming middleware: console set-up, main service and
// lock. The calls record what they were given; streaming comes later.
#include <string>
#include "UlmSDK/common/types.h"

struct ADXPS2_SPRM_HOST {
    const char* rtdir;
    s32 rdmode, fsmode, lkmode;
};
struct ADXPS2_SPRM_DVD {
    const char* rtdir;
    s32 rdmode, nrtry, speed, dtype;
};
struct ADXPS2_FCPRM {
    const char* flist;
    s32 maxflen;
    void* fcbuf;
    s32 fcsize;
};
struct ADXPS2_TPRM;

void ADXPS2_SetupVoice(s32 max_voices, s32 stereo);
void ADXPS2_SetupHostFs(ADXPS2_SPRM_HOST* sprm);
void ADXPS2_LoadFcacheHost(ADXPS2_FCPRM* fcprm);
void ADXPS2_SetupDvdFs(ADXPS2_SPRM_DVD* sprm);
void ADXPS2_LoadFcacheDvd(ADXPS2_FCPRM* fcprm);
void ADXPS2_SetupThrd(ADXPS2_TPRM* tprm);
void ADXPS2_ExecVint(s32 mode);
void ADXM_Lock();
void ADXM_Unlock();
void ADXM_ExecMain();
void ADXM_ShutdownThrd();
void ADXT_Finish();

struct HostAdxState {
    std::string dvd_root;
    std::string host_root;
    std::string fcache_list;
    s32 fcache_maxflen = 0;
    s32 fcache_size = 0;
    bool threads = false;
    int lock_depth = 0;
    u64 exec_main = 0;
    u64 exec_vint = 0;
};
const HostAdxState& hostAdx();
void hostAdxReset();
