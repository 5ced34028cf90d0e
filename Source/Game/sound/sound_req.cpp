/*
 * Turns the game flow's music decisions into sound codes and stop calls. Stage_BGM adds a round
 * step to the stage's first tune and passes the sum to SsRequest, or calls Go_BGM for a tune
 * already prepared. sound_bgm_off stops music only when it plays, while BGM_Stop asks without
 * checking.
 */
#include "Source/Game/sound/sound_req.h"

#include "Host/kernel/host_trace.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound.h"
#include "Source/Game/sound/sound_stop.h"
#include "UlmSDK/ps2/flps2file.h"

void sound_bgm_off() {
    // The bit is tested first, so the player's status is read only while a player exists.
    if ((system_init_level & 2) && adx_now_playing()) SsBgmOff();
}
void sound_all_off() {
    sound_bgm_off();
    spu_all_off();
}
void SsAllNoteOff() { sound_all_off(); }

// The wrappers leave a trace line so the fight's music decisions can be
// checked.
void BGM_Request(u16 code) {
    hostTrace("BGM_Request(%d)", code);
    SsRequest(code);
}
void BGM_Request_Code_Check(u16 code) { SsRequest_CC(code); }
void BGM_Stop() {
    hostTrace("BGM_Stop");
    SsBgmOff();
}

const u16 BGM_Stage_Data[kBgmStages] = {46, 1, 13, 34, 31, 4, 7, 16, 25, 28, 34,
                                        1,  28, 43, 22, 10, 19, 40, 4, 37, 61, 62};

namespace {

constexpr s32 kRoundSteps = 8;
// Set 0's stages have three tunes, set 1's two.
const u8 bgm_selectorDC[kRoundSteps] = {0, 1, 2, 1, 2, 1, 2, 1};
const u8 bgm_selectorAC[kRoundSteps] = {0, 1, 0, 1, 0, 1, 0, 1};
constexpr u8 kChallenger = 17;
constexpr u16 kBossTune = 46;

}  // namespace

const u8* const bgm_selector[2] = {bgm_selectorDC, bgm_selectorAC};

void Stage_BGM(u16 stage, u16 round) {
    hostTrace("Stage_BGM(%d, %d)", stage, round);
    // The COM_id range test must stay ahead of My_char[COM_id], which it guards.
    const bool challenger = Mode_Type == 0 && Play_Type == 0 && (COM_id == 0 || COM_id == 1) &&
                            My_char[COM_id] == kChallenger && Bonus_Game_Flag == 0;
    if (!challenger && stage >= kBgmStages) {
        flLogOut("data error: Stage_BGM: stage %d is outside 0-%d\n", stage, kBgmStages - 1);
        return;
    }
    // The mask wraps the round at 8. Stage 1 in round 2 plays 1 + 2 = 3 with set 0, and 1 + 0 = 1
    // with set 1.
    const u16 step = bgm_selector[sys_w.bgm_type != 0][round & (kRoundSteps - 1)];
    const u16 tune = static_cast<u16>(BGM_Stage_Data[challenger ? kChallenger : stage] + step);
    gSeqStatus = 0;
    // Tune 46 comes only from stage 0 at step 0.
    if (tune == kBossTune && torv_appear_check() == 0) Go_BGM();
    else SsRequest(tune);
}
