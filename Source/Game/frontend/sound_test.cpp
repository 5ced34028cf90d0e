/*
 * Runs the sound options page with its music test. Sound_Test picks the phase from task->r_no[2]:
 * setup, the two shared menu phases, then input on each later frame. The rows' values live as
 * signed bytes in one line of Convert_Buff; the cursor functions change only those cells, and
 * apply then compares them with the live settings and passes on the differences. The page's own
 * decide and cancel handling comes after that, so it acts on settings that are already in force.
 */
#include "Source/Game/frontend/sound_test.h"

#include <algorithm>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/screen_effects/eff57.h"
#include "Source/Game/screen_effects/eff61.h"
#include "Source/Game/screen_effects/value_letters.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound.h"
#include "Source/Game/sound/sound_code.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/sound/sound_stop.h"

// The outer rows decide what happens at the ends. The levels stop there, since 15 is followed by
// 15, while the two-way switches and the track wrap: left from track 0 gives 66.
const u8 Sound_Data_Max[3][6] = {
    {1, 0, 0, 1, 0, 66},
    {1, 15, 15, 1, 0, 66},
    {0, 15, 15, 0, 0, 0},
};

namespace {

constexpr u8 kTitleSlot = 114;
constexpr u8 kFirstValueSlot = 87;
constexpr u8 kTrackSlot = 123;
constexpr s16 kOwner = 2;
constexpr s16 kRows = 7;
constexpr s8 kSlidingLabels = 5;
constexpr u16 kMenuTune = 65;
constexpr u16 kDecide = 0x100, kCancel = 0x200, kStart = 0x4000;
enum Row : s8 { kAudio, kBgmLevel, kSeLevel, kBgmSelect, kDefault, kBgmTest, kExit };
// This cell lies just past the seven rows and serves as a flag, not as a menu value.
constexpr s8 kPlaying = 7;
constexpr s16 kValueKinds[4] = {11, 12, 12, 13};
constexpr s8 kDefaults[4] = {0, 15, 15, 0};

s8* cells() { return Convert_Buff[3][1]; }
s8& track() { return cells()[kBgmTest]; }

void spawnTrackWidget(s16 id, u8 slot, s16 pos) {
    effect_A8_init(id, slot, 0, kOwner, kBgmTest, 28839, pos);
}

void setup(_TASK* task) {
    Menu_Sub_Page_In(task);
    // START held on either pad while the page is being built turns the seamless flag on for this
    // visit; leaving clears it.
    const bool start_held = ((plsw_00[0] | plsw_00[1]) & kStart) != 0;
    setupAlwaysSeamlessFlag(start_held ? 1 : 0);
    Clear_Flash_Init(4);
    Menu_Cursor_Y[0] = 0;
    track() = 0;
    cells()[kAudio] = sys_w.sound_mode != 0 ? 1 : 0;
    cells()[kBgmSelect] = sys_w.bgm_type != 0 ? 1 : 0;
    // Starts at 1, so the first cancel on the test row stops the music instead of leaving the
    // page.
    cells()[kPlaying] = 1;
    Order_Command(79, 4, Order_Dir[79], 1);
    Order_Command(78, 2, 2, 1);
    effect_57_init(kTitleSlot, 4, 0, 63, 2);
    Order_Command(kTitleSlot, 1, 8, 1);
    effect_04_init(2, 6, 2, 72);
    for (s16 r = 0; r < 4; ++r) {
        const u8 slot = static_cast<u8>(kFirstValueSlot + r);
        effect_64_init(slot, 0, kOwner, kValueKinds[r], r, 28743, static_cast<s16>(r + 12), 3, 1);
        Order_Command(slot, 1, 4, static_cast<u8>(20 + r));
    }
    spawnTrackWidget(0, 120, 0);
    Order_Dir[120] = 0;
    spawnTrackWidget(0, 121, 1);
    Order_Dir[121] = 1;
    spawnTrackWidget(3, 122, 3);
    spawnTrackWidget(2, kTrackSlot, 2);
    // Fewer labels made must mean a smaller count, because a label that was never made cannot
    // count itself off.
    Order_Dir[kTrackSlot] = 0;
    Menu_Cursor_Move = std::min(kSlidingLabels, Spawn_Menu_Labels(59, kOwner, kRows));
}

// The levels, the soundtrack set and the title shown follow the rows. The
// music keeps one pending command: a changed soundtrack's menu tune goes
// after the volume re-applies, or they would replace it.
void apply(u8 old) {
    _SAVE_W& set = save_w[Present_Mode];
    if (bgm_level != cells()[kBgmLevel]) {
        bgm_level = cells()[kBgmLevel];
        set.BGM_Level = static_cast<u8>(bgm_level);
        SsBgmHalfVolume(0);
    }
    if (se_level != cells()[kSeLevel]) {
        se_level = cells()[kSeLevel];
        set.SE_Level = static_cast<u8>(se_level);
        setSeVolume();
    }
    set.BgmType = static_cast<u8>(cells()[kBgmSelect]);
    const bool new_set = sys_w.bgm_type != set.BgmType;
    if (new_set) {
        sys_w.bgm_type = set.BgmType;
        // The track starts again at 0 when the set changes; this comes before the title's
        // Order_Dir is written, so the title follows.
        track() = 0;
    }
    Order_Dir[kTrackSlot] = static_cast<u8>(track());
    Setup_Sound_Mode(old);
    if (new_set) BGM_Request_Code_Check(kMenuTune);
    Save_Game_Data();
}

void input(_TASK* task) {
    // Read before the cursor moves can change the cell, since Setup_Sound_Mode finds a new AUDIO
    // value only by comparing with it.
    const u8 old = static_cast<u8>(cells()[kAudio]);
    Sound_Cursor_Sub(0);
    // The second pad gets its turn only if the first left IO_Result at zero, so one pad acts per
    // frame.
    if (IO_Result == 0) Sound_Cursor_Sub(1);
    const s8 row = Menu_Cursor_Y[0];
    if (IO_Result == kDecide && row == kDefault) {
        SE_selected();
        // Covers only the first four rows; the chosen track and the playing flag stay. The apply
        // call below puts the values into force.
        std::copy(kDefaults, kDefaults + 4, cells());
    }
    apply(old);
    if (row == kBgmTest) {
        if (IO_Result == kDecide) {
            // Tracks count from 0 but tunes are requested from 1, so 0 to 66 become 1 to 67.
            SsRequest(static_cast<u16>(track() + 1));
            cells()[kPlaying] = 1;
            return;
        }
        // On the test row the first cancel only stops the music. With the flag cleared, the next
        // one falls through to the leave test.
        if (IO_Result == kCancel && cells()[kPlaying]) {
            cells()[kPlaying] = 0;
            BGM_Stop();
            return;
        }
    }
    const bool leave = IO_Result == kCancel || (row == kExit && (IO_Result == kDecide || IO_Result == kStart));
    if (!leave) return;
    SE_selected();
    Return_Option_Mode_Sub(task);
    setupAlwaysSeamlessFlag(0);
    Order[kTitleSlot] = 4;
    Order_Timer[kTitleSlot] = 4;
    // The test may have stopped or replaced the menu's music, so its tune is requested again on
    // the way out.
    BGM_Request_Code_Check(kMenuTune);
}

}  // namespace

void Sound_Test(_TASK* task) {
    Clear_Flash_Sub();
    switch (task->r_no[2]) {
        case 0: setup(task); break;
        case 1: Menu_Sub_case1(task); break;
        case 2: Menu_Fade_In_Sub(task); break;
        default: input(task); break;
    }
}

u16 Sound_Cursor_Sub(s16 side) {
    const u16 sw = Check_Menu_Lever(static_cast<u8>(side), 0);
    const u16 r = static_cast<u16>(MC_Move_Sub(sw, 0, kRows - 1, 0xFF) | SD_Move_Sub_LR(sw));
    // The mask keeps the four directions and cancel, and drops decide and START.
    return r & 0x20F;
}

namespace {

// A word of 4 steps down and anything else steps up, so callers must filter the word first.
s32 stepValue(s32 v, u16 sw, s8 row) {
    if (sw == 4) return v - 1 < 0 ? Sound_Data_Max[0][row] : v - 1;
    return v + 1 > Sound_Data_Max[1][row] ? Sound_Data_Max[2][row] : v + 1;
}

}  // namespace

s8 Next_Track(s8 from, u16 sw, s32 (*missing)(s16)) {
    // A set without any of its tracks would skip for ever: after one try
    // per track the value stays.
    s32 v = from;
    // The 67 tries cover each track once and end on the starting one. The test takes the request
    // number, one above the track: stepping right from 0 with 2 and 3 refused gives track 3.
    for (s32 tried = 0; tried <= Sound_Data_Max[1][kBgmTest]; ++tried) {
        v = stepValue(v, sw, kBgmTest);
        if (!missing(static_cast<s16>(v + 1))) return static_cast<s8>(v);
    }
    return from;
}

u16 SD_Move_Sub_LR(u16 sw) {
    const s8 row = Menu_Cursor_Y[0];
    // DEFAULT and EXIT have no value to change. The row check also keeps the index inside the
    // limit table's six columns.
    if (row < 0 || row == kDefault || row >= kExit || (sw != 4 && sw != 8)) return 0;
    s8& cell = cells()[row];
    const s8 old = cell;
    cell = row == kBgmTest ? Next_Track(old, sw, bgmSkipCheck) : static_cast<s8>(stepValue(old, sw, row));
    // A level pushed against its end gives 0 and no sound, as if nothing had been pressed.
    if (cell == old) return 0;
    SE_dir_cursor_move();
    return sw;
}

void Setup_Sound_Mode(u8 old) {
    if (static_cast<u8>(cells()[kAudio]) == old) return;
    sys_w.sound_mode = static_cast<u8>(cells()[kAudio]);
    setupSoundMode();
    SsBgmHalfVolume(0);
}
