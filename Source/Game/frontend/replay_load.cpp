/*
 * Takes a replay from the card page to a running fight. Load_Replay steps the page on r_no[2] and,
 * once a replay is in Replay_w, hands over to Load_Replay_Sub, which steps on r_no[3] and is also
 * called by After_Replay for a restart. That part copies the recorded settings, shows the versus
 * screen, queues the fight's files and waits for them, then enters the fight behind a wipe. It
 * ends by closing the menu task.
 */
#include "Source/Game/frontend/replay_load.h"

#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_test_options.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/key_convert.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/card_pages.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/next_opponent.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/frontend/select_exit.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/screen_effects/pending_widgets.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/stages/bg_etc.h"
#include "Source/Game/stages/bg_texture.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/PS2/mc/save_screen.h"

namespace {
constexpr u8 kReplaySet = 3;
constexpr u8 kReplayTitleSlot = 110;
constexpr s16 kReplayTitle = 9;
constexpr u8 kFighterTextureKind = 12;
constexpr s16 kVersusBackground = 2;
constexpr s16 kVersusHold = 10;

// The card screen's answer: a replay in Replay_w starts its playback, a
// cancel or failure goes back to the mode menu.
void replayCard(_TASK* task) {
    const s32 r = SaveMove();
    if (r > 0) return;
    if (r == 0) {
        // The pad that works the playback's menus: the first, or the
        // second when the first port is empty.
        Decide_ID = Interface_Type[0] == 0 ? 1 : 0;
        // Sub-step 4 falls to the default branch of Load_Replay, and r_no[3] has to be 0 for
        // Load_Replay_Sub to begin at its first step.
        task->r_no[2] = 4;
        task->r_no[3] = 0;
        return;
    }
    // With this test option set to "replay", a missing replay stops the program instead of going
    // back to the menu.
    if (hostTestOption("mode-menu").value_or("") == "replay")
        hostFatalStop("mode menu: no whole replay file on the card to play back");
    // The same value that the replay's end menus test for cancel, so a failure goes back as a
    // cancel press would.
    IO_Result = 0x200;
    Load_Replay_MC_Sub(task, 0);
}

// The recorded match's fighters, stage, rule options and rule set into
// settings set 3.
void takeReplaySettings() {
    const _REP_GAME_INFOR& g = Replay_w.game_infor;
    Play_Type = 1;
    Mode_Type = 5;
    // The writes below go to set 3 and Present_Mode is pointed at it, so they leave the other
    // settings sets as they were.
    Present_Mode = kReplaySet;
    Bonus_Game_Flag = 0;
    for (s16 side = 0; side < 2; ++side) {
        const _PLAYER_INFOR& pi = g.player_infor[side];
        Set_Operator(side, pi.player_type);
        My_char[side] = pi.my_char;
        Super_Arts[side] = pi.sa;
        Player_Color[side] = pi.color;
        Vital_Handicap[kReplaySet][side] = g.Vital_Handicap[side];
    }
    Direction_Working[kReplaySet] = g.Direction_Working;
    bg_w.stage = g.stage;
    bg_w.area = 0;
    Copy_Mini_Save(save_w[kReplaySet], Replay_w.mini_save_w);
    // Comes after Copy_Mini_Save, so that no vibration setting brought in by the recording stays
    // on.
    for (PAD_INFOR& pad : save_w[kReplaySet].Pad_Infor) pad.Vibration = 0;
    system_dir[kReplaySet] = Replay_w.system_dir;
}

void appearAtOnce(u8 slot) {
    Order[slot] = 3;
    Order_Timer[slot] = 1;
}

// The versus screen: its background with layer 0 moved on by 512, and its
// widgets shown at once.
void versusScreen() {
    bg_etc_write(kVersusBackground);
    BG_LAYER& l0 = bg_w.bgw[0];
    Setup_BG(0, static_cast<s16>(l0.wxy[0].disp.pos + 512), l0.wxy[1].disp.pos);
    Setup_VS_Names();
    effect_43_init(2, 0);
    effect_75_init(42, 3, 0);
    appearAtOnce(42);
    Order_Dir[42] = 5;
}

// The recorded fighters' and stage's files, as character select and the
// versus screen queue them for any fight.
void queueFightFiles() {
    Purge_memory_of_kind_of_key(kFighterTextureKind);
    for (s16 side = 0; side < 2; ++side) {
        purge_player_texture(side);
        // A character number of 20 or more queues nothing, so a bad number in the recording does
        // not reach the load queue here.
        if (My_char[side] < 20) Push_LDREQ_Queue_Player(side, My_char[side]);
    }
    queue_stage_files_open(bg_w.stage);
}

bool fightReady() {
    // The checks stop at the first one that fails, so the later ones are not called until the
    // earlier ones pass. Step 5 repeats the test each frame.
    return Check_PL_Load() && Check_LDREQ_Queue_BG(bg_w.stage) && bgm_tune_over() && sndCheckVTransStatus(0);
}

void enterFight() {
    Fight_Entry_Setup();
    Set_G_No(2, 0, 0);
    Set_E_No(4);
    for (s16 side = 0; side < 2; ++side)
        if (plw[side].wu.operator_) Sel_Arts_Complete[side] = -1;
}
}  // namespace

void Load_Replay(_TASK* task) {
    // Repeated every frame before the step runs, so the second cursor keeps following the first.
    Menu_Cursor_X[1] = Menu_Cursor_X[0];
    Clear_Flash_Sub();
    switch (task->r_no[2]) {
    case 0:
        Menu_in_Sub(task);
        Card_Page_Open(kReplayTitleSlot, kReplayTitle, 1);
        break;
    case 1: Card_Page_Hold(task, 2, 0); break;
    case 2: Card_Page_Fade_In(task, 0); break;
    case 3: replayCard(task); break;
    default: Load_Replay_Sub(task); break;
    }
}

void Load_Replay_Sub(_TASK* task) {
    switch (task->r_no[3]) {
    case 0:
        Rep_Game_Infor[10] = Replay_w.game_infor;
        cpExitTask(kEntrySlot);  // nobody breaks in during playback
        Play_Mode = 3;
        task->r_no[3] = 1;
        break;
    case 1:
        FadeInit();
        // The cover is asked for again in each frame of steps 1 to 3, which hides the change of
        // scene until step 4 fades in.
        FadeOut(0, 255, 8);
        takeReplaySettings();
        cpExitTask(kSaverSlot);
        task->r_no[3] = 2;
        break;
    case 2:
        FadeOut(0, 255, 8);
        task->timer = kVersusHold;
        // The old screen is cleared before versusScreen builds the new one; in the other order the
        // new pieces would be cleared too.
        System_all_clear_Level_B();
        pulpul_stop();
        init_pulpul_work();
        versusScreen();
        task->r_no[3] = 3;
        break;
    case 3:
        FadeOut(0, 255, 8);
        // From 10, nine frames pass and the tenth goes on to queue the files.
        if (--task->timer > 0) break;
        bgPalCodeOffset[0] = kVersusPaletteOffset;
        BGM_Request(kVersusTune);
        queueFightFiles();
        task->r_no[3] = 4;
        break;
    case 4:
        if (FadeIn(0, 4, 8)) task->r_no[3] = 5;
        break;
    case 5:
        // The versus screen stays up for as long as the files take; there is no time limit.
        if (!fightReady()) break;
        Switch_Screen_Init();
        init_omop();
        task->r_no[3] = 6;
        break;
    default:
        // Until the wipe reports complete, nothing of the fight is set up. The menu task is closed
        // last, once the fight's state is in place.
        if (!Switch_Screen(0)) break;
        enterFight();
        task->r_no[2] = 0;
        cpExitTask(kMenuSlot);
        break;
    }
}
