#include "Source/Game/sound/sound.h"

#include "Host/middleware/adx.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound_stop.h"
#include "Source/PS2/vseDataFiles/vseDataTable.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlMemMap.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"
#include "UlmSDK/MiddleWare/PS2/flAdx.h"

s32 system_init_level;
s16 se_level;
s16 bgm_level;
u32 sdbd[3];
u8 gSeqStatus;

// The music player first, then the driver link. No master volume is sent:
// the driver's own holds until a save or the options set the level.
void Init_sound_system() {
    se_level = bgm_level = 15;
    bgm_half_down = current_bgm = bgm_seamless_always = 0;
    sys_w.sound_mode = 0;
    sys_w.bgm_type = 0;
    flAdxInitialize(nullptr, "\\KOVAL\\");
    ADXT_Init();
    adxt = ADXT_Create(2, adx_stm_work, kAdxStmWorkBytes);
    system_init_level |= 2;
    vseInitSndDrv();
    system_init_level |= 1;
}

void Exit_sound_system() {
    if (system_init_level & 2) {
        ADXT_Destroy(adxt);
        adxt = nullptr;
        ADXT_Finish();
        system_init_level &= ~2;
    }
    if (system_init_level & 1) {
        spu_all_off();
        system_init_level &= ~1;
    }
}

s32 sndCheckVTransStatus(s32 mode) {
    if (mode != 0 && mode != 1) return 0;
    return vseCheckVTransStatus(mode) >= 0;
}

void Init_bgm_work() {
    work_init_zero(&bgm_exe, sizeof bgm_exe);
    work_init_zero(&bgm_req, sizeof bgm_req);
}

// The map, bank 0's tables, then its waves: colour-file row 109 reads the
// system bank into a key of kind 20 and waits for its transfer.
void sndInitialLoad() {
    vseMemMapInit(SpuMap, sizeof SpuMap);
    vseMemMapSetPhdAddr(0, vsePHDDataTable[0]);
    vseTsbSetBankAddr(0, vseTSBDataTable[0], vseTSBDataRecords[0]);
    load_any_color(109, 20);
}

void setSeVolume() {
    // The level times 8.466666 truncated: 126, not 127, at the top.
    static const u8 kMasterVolume[16] = {0, 8, 16, 25, 33, 42, 50, 59, 67, 76, 84, 93, 101, 110, 118, 126};
    if (!(system_init_level & 2)) return;
    // A save's level is not trusted to be in range.
    const s32 level = se_level < 0 ? 0 : se_level > 15 ? 15 : se_level;
    vseSysSetMasterVolume(kMasterVolume[level]);
}

void setupSoundMode() {
    if (!(system_init_level & 2)) return;
    vseSysSetMono(sys_w.sound_mode);
    ADXT_SetOutputMono(sys_w.sound_mode);
}
