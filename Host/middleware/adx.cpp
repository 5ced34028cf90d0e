#include "Host/middleware/adx.h"

#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_trace.h"

namespace {
HostAdxState g_adx;
}

void ADXPS2_SetupVoice(s32 max_voices, s32 stereo) { hostTrace("ADXPS2_SetupVoice(%d, %d)", max_voices, stereo); }

void ADXPS2_SetupHostFs(ADXPS2_SPRM_HOST* sprm) {
    g_adx.host_root = sprm && sprm->rtdir ? sprm->rtdir : "";
    hostTrace("ADXPS2_SetupHostFs(%s)", g_adx.host_root.c_str());
}

void ADXPS2_LoadFcacheHost(ADXPS2_FCPRM* fcprm) {
    hostTrace("ADXPS2_LoadFcacheHost(%s, %d, %d)", fcprm ? fcprm->flist : "0", fcprm ? fcprm->maxflen : 0,
              fcprm ? fcprm->fcsize : 0);
}

void ADXPS2_SetupDvdFs(ADXPS2_SPRM_DVD* sprm) {
    g_adx.dvd_root = sprm && sprm->rtdir ? sprm->rtdir : "";
    hostTrace("ADXPS2_SetupDvdFs(%s)", g_adx.dvd_root.c_str());
}

void ADXPS2_LoadFcacheDvd(ADXPS2_FCPRM* fcprm) {
    if (fcprm) {
        g_adx.fcache_list = fcprm->flist ? fcprm->flist : "";
        g_adx.fcache_maxflen = fcprm->maxflen;
        g_adx.fcache_size = fcprm->fcsize;
        hostTrace("ADXPS2_LoadFcacheDvd(%s, %d, %d)", g_adx.fcache_list.c_str(), fcprm->maxflen, fcprm->fcsize);
    } else {
        g_adx.fcache_list.clear();
        g_adx.fcache_size = 0;
        hostTrace("ADXPS2_LoadFcacheDvd(0)");
    }
}

void ADXPS2_SetupThrd(ADXPS2_TPRM*) {
    g_adx.threads = true;
    hostTrace("ADXPS2_SetupThrd");
}

void ADXPS2_ExecVint(s32) { ++g_adx.exec_vint; }

void ADXM_Lock() { ++g_adx.lock_depth; }

void ADXM_Unlock() {
    if (g_adx.lock_depth == 0) hostFatal("host: middleware lock released while not held");
    --g_adx.lock_depth;
}

void ADXM_ExecMain() { ++g_adx.exec_main; }

void ADXM_ShutdownThrd() {
    g_adx.threads = false;
    hostTrace("ADXM_ShutdownThrd");
}

void ADXT_Finish() { hostTrace("ADXT_Finish"); }

const HostAdxState& hostAdx() { return g_adx; }
void hostAdxReset() { g_adx = HostAdxState{}; }
