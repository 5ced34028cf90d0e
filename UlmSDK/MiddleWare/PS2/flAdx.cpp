/*
 * Loads the ADX streaming module on the I/O processor and sets up its file access, from the host,
 * the disc or both. flAdxModuleInit does the loading and flAdxInitialize the file systems, their
 * caches and then the middleware's threads. flmwVSyncCallback drives the middleware afterwards
 * with mode 0.
 */
#include "UlmSDK/MiddleWare/PS2/flAdx.h"

#include <cstring>

#include "Host/kernel/eekernel.h"
#include "Host/middleware/adx.h"
#include "UlmSDK/ps2/flps2.h"

namespace {

// Static storage keeps these blocks and cache buffers valid after flAdxInitialize returns.
ADXPS2_SPRM_HOST ht_sprm;
ADXPS2_FCPRM ht_fcprm;
u8 ht_fc_buff[533];
ADXPS2_SPRM_DVD dv_sprm;
ADXPS2_FCPRM dv_fcprm;
u8 dv_fc_buff[1640];

// Three NUL-terminated strings in a 40-byte block, the rest zero.
constexpr char kAdxModuleArgs[40] = "thpri=40\0spucore=0\0sdinit=0";

void fillFileCache(ADXPS2_FCPRM* prm, u8* buff, s32 size) {
    std::memset(prm, 0, sizeof *prm);
    prm->flist = "0flist.dir";
    prm->maxflen = 32;
    prm->fcbuf = buff;
    prm->fcsize = size;
}

}  // namespace

void flAdxModuleInit() {
    ADXPS2_SetupVoice(2, 2);
    // The size is that of the whole array: a string length would stop at the first NUL and lose
    // the second and third arguments.
    flPS2IopModuleLoad("cdrom0:\\KOVAL\\IOP\\MOD_MW\\CRI_ADXI.IRX;1", sizeof kAdxModuleArgs, kAdxModuleArgs, 0);
}

void flAdxInitialize(const char* host_root, const char* disc_root) {
    // A null root skips that file system along with its cache.
    if (host_root) {
        scePrintf("Setup HOST file system.\n");
        std::memset(&ht_sprm, 0, sizeof ht_sprm);
        ht_sprm.rtdir = host_root;
        ADXPS2_SetupHostFs(&ht_sprm);
        fillFileCache(&ht_fcprm, ht_fc_buff, sizeof ht_fc_buff);
        ADXPS2_LoadFcacheHost(&ht_fcprm);
    }
    if (disc_root) {
        scePrintf("Setup CD/DVD file system.\n");
        std::memset(&dv_sprm, 0, sizeof dv_sprm);
        dv_sprm.rtdir = disc_root;
        ADXPS2_SetupDvdFs(&dv_sprm);
        scePrintf("Setup CD/DVD cache system.\n");
        fillFileCache(&dv_fcprm, dv_fc_buff, sizeof dv_fc_buff);
        ADXPS2_LoadFcacheDvd(&dv_fcprm);
    }
    ADXPS2_SetupThrd(nullptr);
}

void flAdxControll(s32 mode) { ADXPS2_ExecVint(mode); }

void flmwVSyncCallback() { flAdxControll(0); }
