/*
 * Starts the program once and then loops for good, with one screen flip per pass. Each pass reads
 * the pads, applies the debug frame keys, latches the button words, runs the task list and then
 * draws what was queued. The latched words keep this frame in p1sw_0 and its kin and the frame
 * before in p1sw_1, so reading, latching and running must stay in that order. mpp_w carries the
 * viewport and the screen scale between the stages of a pass.
 */
#include "Source/Game/flow/UlmMain.h"

#include "Host/kernel/ee_memory.h"
#include "Source/Common/MemMan.h"
#include "Source/Common/PPGFile.h"
#include "Source/Common/PPGWork.h"
#include "Source/Compress/zlibApp.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/FileLoad.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/SYS_sub2.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_script.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_disp.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/boot.h"
#include "Source/Game/flow/boot_probe.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/key_convert.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/task.h"
#include "Source/Game/sound/sound.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/resources/texcash.h"
#include "Source/PS2/mc/memcard.h"
#include "Source/PS2/ps2Draw.h"
#include "Source/PS2/vseDataFiles/vseDataTable.h"
#include "UlmSDK/common/mlPAD.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2disp.h"
#include "UlmSDK/ps2/flps2render.h"

_SYSTEM_W sys_w;
MPP_WORK mpp_w;

u16 p1sw_buff, p2sw_buff, p3sw_buff, p4sw_buff;
u16 p1sw_0, p2sw_0, p3sw_0, p4sw_0;
u16 p1sw_1, p2sw_1, p3sw_1, p4sw_1;
u16 PLsw[2][2];

u32 Interrupt_Timer;
u32 Record_Timer;
s8 sysFF;

u8 Disp_Size_H = 100;
u8 Disp_Size_V = 100;

namespace {

// Pad-layer bits of the standard pad.
constexpr u32 kPadL2 = 0x80;
constexpr u32 kPadL1 = 0x800;
constexpr u32 kPadR3 = 0x2000;

// A debug rate of 0 counts as 1, so neither Slow_Timer nor sysFF is loaded with 0 from here.
s8 rateOf(s8 v) { return v == 0 ? 1 : v; }

// Stop, single step, slow and fast forward from the second pad.
void debugFrameKeys() {
    const IO_PAD& pad = io_w.data[1];
    // While the game runs, only a new press of kPadR3 matters; the other frame keys work from the
    // next frame, once sysStop is set.
    if (mpp_w.sysStop == 0) {
        if (pad.sw_new & kPadR3) mpp_w.sysStop = 1;
        return;
    }
    sysSLOW = 1;
    // The comparison is exact: a step needs kPadL2 as the only new button. If another one goes
    // down in the same frame, the held-button tests below decide instead.
    if (pad.sw_new == kPadL2) {
        Slow_Timer = 1;
    } else if (pad.sw_new == kPadR3) {
        mpp_w.sysStop = 0;
        Slow_Timer = 1;
    } else if ((pad.sw & (kPadL1 | kPadL2)) == kPadL1) {
        // Reloaded only at 0, so holding the button does not restart a count that is still
        // running.
        if (Slow_Timer == 0) Slow_Timer = rateOf(Debug_w[0]);
        sysFF = 1;
    } else if ((pad.sw & (kPadL1 | kPadL2)) == (kPadL1 | kPadL2)) {
        sysFF = rateOf(Debug_w[1]);
        sysSLOW = 1;
        Slow_Timer = 1;
    } else {
        Slow_Timer = 2;
    }
}

void inputLatch() {
    // In these play modes a pause freezes the current and the previous words together, so nothing
    // pressed during it is latched.
    bool paused_replay = (Play_Mode == 1 || Play_Mode == 3) && Game_pause == kGamePaused;
    if (!paused_replay) {
        p1sw_1 = p1sw_0;
        p2sw_1 = p2sw_0;
        p3sw_1 = p3sw_0;
        p4sw_1 = p4sw_0;
        p1sw_0 = p1sw_buff;
        p2sw_0 = p2sw_buff;
        p3sw_0 = p3sw_buff;
        p4sw_0 = p4sw_buff;
    }
    // Parry training records the dummy from the first pad.
    if (task[kMenuSlot].condition == TASK_RUNNING && Mode_Type == 4 && Play_Mode == 1) {
        u16 w = p1sw_0;
        p1sw_0 = p2sw_0;
        p2sw_0 = w;
    }
}

// Stores the rectangle in mpp_w.vprm besides applying it, because MaskScreenEdge takes the corners
// of its bars from there.
void setViewport(f32 x1, f32 y1) {
    mpp_w.vprm = VIEW_PARAM{0.0f, 0.0f, x1, y1, -1.0f, 1.0f};
    appViewSetItems(&mpp_w.vprm);
    appViewMatrix();
}

}  // namespace

void* mppMalloc(u32 size) { return flAllocMemory(static_cast<s32>(size)); }

// Splits the PS2's 16 KB scratchpad at 0x70000000 by fixed addresses: 2 KB from 0x800, 4 KB from
// 0x1000 and the last 8 KB from 0x2000. Nothing checks the sizes, so a buffer that outgrows its
// share runs into the next.
void distributeScratchPadAddress() {
    dctex_linear = eePtrT<u8>(0x70000800);
    texcash_melt_buffer = eePtrT<u8>(0x70001000);
    tpu_free = eePtrT<u8>(0x70002000);
}

void njUserInit() {
    sysFF = 1;
    mpp_w.sysStop = 0;
    mpp_w.inGame = 0;
    mpp_w.ctrDemo = 0;
    mpp_w.language = 0;
    mpp_w.pal50Hz = 0;
    mpp_w.langload = -1;
    setViewport(384.0f, 224.0f);

    mmSystemInitialize();
    flGetFrame(&mpp_w.fmsFrame);
    s32 chips = seqsGetUseMemorySize();
    seqsInitialize(mppMalloc(static_cast<u32>(chips)));
    ppg_Initialize(mppMalloc(0x60000), 0x60000);
    zlib_Initialize(mppMalloc(0x10000), 0x10000);
    // Must follow the fixed allocations above: the RAM control work gets all the space that is
    // left, so a new mppMalloc belongs before this line.
    u32 rest = flGetSpace();
    mpp_w.ramcntBuff = static_cast<u8*>(mppMalloc(rest));
    Init_ram_control_work(mpp_w.ramcntBuff, static_cast<s32>(rest));

    for (u8& n : mpp_w.useChar) n = 0;
    Interrupt_Timer = 0;
    SA_Zoom_X = SA_Zoom_Y = 0.0f;
    Disp_Size_H = Disp_Size_V = 100;
    mpp_w.ds_h[0] = mpp_w.ds_h[1] = 100;
    mpp_w.ds_v[0] = mpp_w.ds_v[1] = 100;

    Country = 4;
    Turbo_Timer = 1;
    Screen_Zoom_X = Screen_Zoom_Y = 1.0f;
    Setup_Disp_Size();
    for (int i = 0; i < 4; ++i) Correct_X[i] = Correct_Y[i] = 0;
    Frame_Zoom_X = Screen_Zoom_X + SA_Zoom_X;
    Frame_Zoom_Y = Screen_Zoom_Y + SA_Zoom_Y;
    Zoom_Base_Position_X = Zoom_Base_Position_Y = Zoom_Base_Position_Z = 0.0f;

    // Both start equal, so the first njUserMain runs the tasks instead of spending its frame on a
    // mode change.
    sys_w.disp.new_ = sys_w.disp.now = 1;
    sys_w.pause = 0;
    sys_w.reset = 0;

    Init_sound_system();
    Init_bgm_work();
    Setup_Directory_Record_Data();
    vseDataTableInstall();
    sndInitialLoad();
    cpu_install_game_tables();

    cpInitTask();
    cpReadyTask(kBootSlot, Probe_Wanted() ? Probe_Task : Init_Task);
}

s32 njUserMain() {
    // Cleared before the tasks run, since the recording loop below reads CPU_Rec to learn whether
    // a side's CPU wrote a word in this frame.
    CPU_Time_Lag[0] = CPU_Time_Lag[1] = 0;
    CPU_Rec[0] = CPU_Rec[1] = 0;
    Check_Replay_Status(0, Replay_Status[0]);
    Check_Replay_Status(1, Replay_Status[1]);
    Frame_Zoom_X = Screen_Zoom_X + SA_Zoom_X;
    Frame_Zoom_Y = Screen_Zoom_Y + SA_Zoom_Y;
    // A newly requested display mode is taken over in a frame of its own, in which no task runs.
    if (sys_w.disp.now != sys_w.disp.new_) {
        sys_w.disp.now = sys_w.disp.new_;
    } else {
        cpLoopTask();
    }
    // A computer side of a versus recording records a 0 word in the frames
    // its CPU wrote none. Its status is 0 (its CPU records it), so only a
    // full stream stops this; testing for 1 would drop all those frames.
    if (Game_pause != kGamePaused && Mode_Type == 1 && Play_Mode == 1) {
        for (s16 side = 0; side < 2; ++side) {
            if (plw[side].wu.operator_ == 0 && CPU_Rec[side] == 0 && Replay_Status[side] != 99) {
                (side == 0 ? p1sw_0 : p2sw_0) = 0;
                Check_Replay_Status(side, 1);
            }
        }
    }
    return sys_w.gd_error;
}

// Copies the unlatched words, so the freeze and the side swap of inputLatch do not show in PLsw.
void appCopyKeyData() {
    PLsw[0][1] = PLsw[0][0];
    PLsw[1][1] = PLsw[1][0];
    PLsw[0][0] = p1sw_buff;
    PLsw[1][0] = p2sw_buff;
}

// Covers what a shrunken viewport leaves free of the 384 x 224 picture with opaque black. At 50
// percent both ways the right bar spans x 192 to 384 and the bottom bar y 112 to 224.
void MaskScreenEdge() {
    VIEW_PARAM v;
    appViewGetItems(&v);
    const VIEW_PARAM& p = mpp_w.vprm;
    if (v.x1 < 384.0f) {
        const f32 pos[8] = {p.x1, p.y0, 384.0f, p.y0, p.x1, 224.0f, 384.0f, 224.0f};
        njdp2d_sort(pos, PrioBase[0], 0xFF000000, 0);
    }
    if (v.y1 < 224.0f) {
        const f32 pos[8] = {p.x0, p.y1, 384.0f, p.y1, p.x0, 224.0f, 384.0f, 224.0f};
        njdp2d_sort(pos, PrioBase[0], 0xFF000000, 0);
    }
}

s32 mppGetFavoritePlayerNumber() {
    s32 best = 1;
    s32 found = -1;
    for (s32 i = 0; i < 20; ++i) {
        // Starting best at 1 ignores characters never used, and >= gives a tie to the higher
        // index. With 3 fights each for indices 2 and 7 the result is 8; with no fights at all it
        // is 0.
        if (mpp_w.useChar[i] >= best) {
            best = mpp_w.useChar[i];
            found = i;
        }
    }
    return found + 1;
}

// flInitialize has to come first, as njUserInit allocates through the fl memory calls.
void UlmStartUp() {
    flInitialize();
    flSetRenderState(FLRENDER_BACKCOLOR, 0);
    flSetDebugMode(0);
    system_init_level = 0;
    ppgWorkInitializeApprication();
    distributeScratchPadAddress();
    njdp2d_init();
    njUserInit();
    palCreateGhost();
    ppgMakeConvTableTexDC();
    appSetupBasePriority();
    MemcardInit();
}

void UlmFrame() {
    initRenderState(0);
    // A scale asked for during one frame is used in the next and then falls back to 100, so a
    // lasting shrink must be requested every frame.
    mpp_w.ds_h[0] = mpp_w.ds_h[1];
    mpp_w.ds_v[0] = mpp_w.ds_v[1];
    mpp_w.ds_h[1] = mpp_w.ds_v[1] = 100;
    setViewport(static_cast<f32>(mpp_w.ds_h[0] * 384) / 100.0f, static_cast<f32>(mpp_w.ds_v[0] * 224) / 100.0f);
    flAdjustScreen(X_Adjust + Correct_X[0], Y_Adjust + Correct_Y[0]);
    setBackGroundColor(0xFF000000);
    appSetupTempPriority();
    flPADGetALL();
    keyConvert();
    debugFrameKeys();
    inputLatch();
    appCopyKeyData();
    render_start();
    // Cleared just before the tasks, so the flag has to be set again in each frame it should hold
    // for.
    mpp_w.inGame = 0;
    njUserMain();
    disp_effect_work();
    // Has to come before njdp2d_draw, because the bars are only queued by njdp2d_sort.
    MaskScreenEdge();
    seqsBeforeProcess();
    njdp2d_draw();
    seqsAfterProcess();
    VX9toPS2Draw();
    KnjFlush();
    render_end();
    flSetDebugMode(0);
    flFlip(0);
    // Both timers advance on every pass, even when njUserMain ran no task.
    Interrupt_Timer += 1;
    Record_Timer += 1;
    Scrn_Renew();
    Irl_Family();
    Irl_Scrn();
    BGM_Server();
}

void UlmMain() {
    UlmStartUp();
    for (;;) UlmFrame();
}
