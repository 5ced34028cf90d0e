/*
 * Runs the character select one frame at a time. Select_Screen first lets Sel_PL_Control refresh
 * Select_Status and advance the screen, the sliding face layer, the widgets and the plates, then
 * lets Switch_Work redirect the pad in training, and last runs Sel_PL for each human side. The
 * parts meet mainly in shared flags: Sel_PL_Complete and Sel_Arts_Complete are 0 while a side
 * chooses, 1 once it has chosen and negative once that is settled. S_No, Face_No, SO_No and SP_No
 * hold how far each part has come. A break-in skips the whole frame.
 */
#include "Source/Game/frontend/select.h"

#include <cstring>
#include <iterator>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/front_log.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/resources/MMTMCNT.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/rules/defense.h"
#include "Source/Game/rules/grade_work.h"
#include "Source/Game/screen_effects/eff58.h"
#include "Source/Game/screen_effects/select_widgets.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_etc.h"
#include "Source/Game/stages/bg_work.h"

// Row 1 fills all eight columns, row 0 only 1 to 6 and row 2 only 0 to 5. The steps in
// select_choice.cpp wrap at just these edges, so moving a -1 cell means changing stepRight,
// stepLeft, stepUp and stepDown too.
const s8 Face_Cursor_Data[kGridRows][kGridColumns] = {
    {-1, 1, 12, 7, 5, 13, 14, -1},
    {10, 18, 16, 15, 17, 19, 3, 0},
    {11, 6, 8, 4, 9, 2, -1, -1},
};
s8 ID_of_Face[kGridRows][kGridColumns];
// The chosen art lands in row 0: for art 1 the entries 2, 0, 1 put plate 1 at row 0, plate 2 at
// row 1 and plate 0 at row 2.
const u8 Arts_Y_Data[3][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
const s16 Cursor_Y_Data[6] = {80, 104, 128, 80, 104, 128};
// The first row serves VS_Index below 9, the second 9 and up. The column is the number of
// continues, capped at 15; column 0 goes unread because Correct_Control_Time returns when there
// were none.
const s16 Correct_Cont_Time_Data[2][16] = {
    {0, 90, 65, 85, 65, 70, 70, 70, 75, 75, 75, 85, 85, 85, 85, 85},
    {0, 85, 55, 80, 55, 60, 60, 60, 65, 65, 65, 70, 70, 70, 70, 70},
};
// The first set is ours: the same voices the other way round.
const u8 Voice_Random_Data[2][4][3] = {
    {{0x95, 0x97, 0x95}, {0x97, 0x95, 0x97}, {0x95, 0x97, 0x95}, {0x97, 0x95, 0x97}},
    {{0x94, 0x96, 0x94}, {0x96, 0x94, 0x96}, {0x94, 0x96, 0x94}, {0x96, 0x94, 0x96}},
};
const u8 Repeat_Time_Data[3] = {26, 9, 7};
const u8 Repeat_Time_Data_Wife[3] = {1, 1, 1};

namespace {
// The scripts' words: a wait of n frames, the directions and buttons.
constexpr u16 W(u16 n) { return static_cast<u16>(0x8000 | n); }
constexpr u16 kUp = 0x1, kDown = 0x2, kLeft = 0x4, kRight = 0x8, kHP = 0x40, kLK = 0x100, kMK = 0x200;
// clang-format off
constexpr u16 Sel_PL_Data_00[] = {
    W(32), kRight, W(31), kRight, W(50), kUp, W(12), kRight, W(10), kRight, W(14), kRight, W(10),
    kUp, W(7), kRight, W(22), kLeft, W(23), kLeft, W(21), kDown, W(5), kLeft, W(46), 0x80, kHP,
    W(12), 0x80, W(68), kUp, W(90), kUp, W(19), kDown, W(82), kDown, W(53), kMK, W(93), 0x80, W(15),
    0x80, W(23), 0x80, W(23), 0x80, W(23), 0x80, W(23), 0x80, W(31), 0x80, W(15), 0x80, W(23), 0x80,
    W(55), 0x80, W(39), 0x80, W(15), 0x80, W(7)};
constexpr u16 Sel_PL_Data_01[] = {
    W(28), kDown, W(39), kRight, W(25), kRight, W(12), kDown, W(12), kDown, W(11), kRight, W(17),
    kRight, W(19), kLeft, W(60), kMK, W(58), kDown, W(17), kDown, W(15), kDown, W(21), kUp, W(39),
    0x80 | kLK, W(77), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80,
    W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80,
    W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80,
    W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80, W(7), 0x80,
    W(7), 0x80, W(7), 0x80, W(7), 0x80, W(15), 0x80, W(23), 0x80, W(39), 0x80, W(39), 0x80, W(71),
    0x80, W(63), 0x80, W(39)};
constexpr u16 Sel_PL_Data_02[] = {
    W(29), kRight, W(19), kUp, W(50), kLeft, W(26), kUp, W(19), kRight, W(15), kLeft, W(20), kRight,
    W(103), 0x80, W(79), kDown, W(132), kMK, W(18), 0x80, W(63), 0x80, W(31), 0x80, W(15), 0x80,
    W(239), 0x80, W(63), 0x80, W(87)};
constexpr u16 Sel_PL_Data_03[] = {
    W(23), kLeft, W(12), kLeft, W(11), kLeft, W(42), kDown, W(24), kLeft, W(26), kDown, W(9), kDown,
    W(7), kUp, W(19), kMK, W(33), kMK, W(24), kDown, W(13), kDown, W(21), kMK, W(3), 0x80, W(15),
    0x80, W(31), 0x80, W(31), 0x80, W(63), 0x80, W(79), 0x80, W(111), 0x80, W(47), 0x80, W(63),
    0x80, W(63), 0x80, W(47), 0x80, W(31), 0x80, W(39), 0x80, W(111)};
// clang-format on

// A script's length in frames: a wait word counts its frames, any other
// word one frame.
template <std::size_t N>
constexpr u32 scriptFrames(const u16 (&words)[N]) {
    // Worked on the opening W(32), kRight: 0x8020 is masked to 32, 0x8 has bit 15 clear and counts
    // 1, so the two words take 33 frames.
    u32 frames = 0;
    for (u16 w : words) frames += (w & 0x8000) ? (w & 0x7FFFu) : 1u;
    return frames;
}
// Every script must add up to this, so a wait made longer has to be balanced within the same
// script or the build stops. The asserts fix the word counts as well.
constexpr u32 kScriptFrames = 1024;
static_assert(std::size(Sel_PL_Data_00) == 64 && scriptFrames(Sel_PL_Data_00) == kScriptFrames);
static_assert(std::size(Sel_PL_Data_01) == 109 && scriptFrames(Sel_PL_Data_01) == kScriptFrames);
static_assert(std::size(Sel_PL_Data_02) == 33 && scriptFrames(Sel_PL_Data_02) == kScriptFrames);
static_assert(std::size(Sel_PL_Data_03) == 53 && scriptFrames(Sel_PL_Data_03) == kScriptFrames);
}  // namespace

const SelectScript Sel_PL_Data_Address[4] = {
    {Sel_PL_Data_00, static_cast<u16>(std::size(Sel_PL_Data_00))},
    {Sel_PL_Data_01, static_cast<u16>(std::size(Sel_PL_Data_01))},
    {Sel_PL_Data_02, static_cast<u16>(std::size(Sel_PL_Data_02))},
    {Sel_PL_Data_03, static_cast<u16>(std::size(Sel_PL_Data_03))},
};

u8 Face_No[2];
u8 SO_No[2];
u8 SP_No[2][4];
s8 Select_Status;
u8 Aborigine;
s16 Play_Type_1st;
s8 Face_MV_Request;
s8 Face_MV_Time;
s8 Appear_Cursor;
s16 ID;
s8 ID2;
u8 SEL_PL_X;
s8 Stop_Cursor[2];
s8 Cursor_Timer[2];
s8 Cursor_Move[2];
s8 Auto_No[2];
s8 Auto_Cursor[2];
s8 Auto_Timer[2];
s8 Auto_Index[2];
u16 Color7[2];
const u8* Free_Ptr[2];

namespace {
// The value is odd, so Aborigine & 1 gives side 1 when both sides were human at the start. Code
// that wants the lone first human must run only after a one-human start.
constexpr u8 kBothHuman = 153;
constexpr s16 kTwoPlayers = 99;
// Player_Select_Control compares with exactly this value at a side's first step to recognise a
// carried-over pick, while Sel_PL tests only the sign.
constexpr s16 kConfirmed = -32768;
constexpr s16 kSelectBackground = 2;
constexpr s16 kFaceLayer = 1, kPlateLayer = 2;
constexpr u8 kTimerStart = 0x30, kTrainingTimerStart = 0x20;
constexpr s16 kUnitFrames = 50;
// Characters 1 to 19. Character 0 has a cell in the grid too but lies outside this count, so the
// effect_70_init loop leaves it out.
constexpr s16 kFaces = 19;
constexpr s16 kStartSound = 157, kStartSoundDelay = 20;
// Frames the choice of a character without super arts takes to close.
constexpr s8 kNoArtsClose = 40;
// The plates' delay for a carried-over pick and for a new one.
constexpr s16 kCarriedPlates = 85, kNewPlates = 1;

bool human(s16 side) { return plw[side].wu.operator_ != 0; }
bool trainingSet() { return Present_Mode == 4 || Present_Mode == 5; }

// The widgets of the choreography and a row of it: the widget, its slot
// (plus the first human's side where `plus_a`), the side it belongs to (-1
// the first human's), its kind argument, the command, delay and direction.
// The position plates and the timer exist already: their rows only command.
enum Widget : u8 { kNone, kName, kNameDisplay, kCover, kPattern, kPanel, kTimer };
// The field order is not the call order: a row holds command, delay, dir, while Order_Command
// takes dir before delay. The row {kNone, 0, false, 0, 0, 1, 40, 4} becomes Order_Command(0, 1, 4,
// 40).
struct WidgetRow {
    Widget widget;
    u8 slot;
    bool plus_a;
    s8 side;
    s16 arg;
    u8 command, delay, dir;
};
constexpr s8 kSideA = -1;

// One human (A the side).
constexpr WidgetRow kOneHumanRows[] = {
    {kName, 11, true, kSideA, 0, 1, 35, 0},
    {kPattern, 37, false, kSideA, 0, 1, 30, 0},
    {kCover, 31, true, kSideA, 31, 1, 35, 0},
    {kCover, 25, true, kSideA, 25, 1, 35, 0},
    {kNone, 0, false, 0, 0, 1, 40, 4},
    {kNone, 1, false, 0, 0, 1, 45, 4},
    {kNone, 3, false, 0, 0, 1, 45, 4},
    {kNameDisplay, 13, true, kSideA, 1, 1, 35, 0},
    {kTimer, 5, false, 0, 5, 1, 45, 4},
    {kTimer, 6, false, 0, 6, 1, 45, 4},
};
// Two humans from the start.
constexpr WidgetRow kTwoHumanRows[] = {
    {kPanel, 42, false, 0, 3, 3, 1, 3},
    {kName, 11, false, 0, 1, 1, 86, 0},
    {kName, 12, false, 1, 1, 1, 86, 0},
    {kCover, 33, false, 0, 31, 1, 86, 0},
    {kCover, 34, false, 1, 31, 1, 86, 0},
    {kPattern, 38, false, 0, 0, 3, 30, 0},
    {kPattern, 39, false, 1, 0, 3, 30, 0},
    {kCover, 27, false, 0, 25, 3, 86, 0},
    {kCover, 28, false, 1, 25, 3, 86, 0},
    {kNameDisplay, 15, false, 0, 0, 1, 86, 0},
    {kNameDisplay, 16, false, 1, 0, 1, 86, 0},
    {kNone, 4, false, 0, 0, 3, 86, 255},
    {kTimer, 7, false, 0, 7, 0, 86, 0},
    {kTimer, 8, false, 0, 8, 0, 86, 0},
};
// A second human joins a one-human screen: the first human's widgets
// change or go, and the two-human set follows, all one frame on.
constexpr WidgetRow kJoinRows[] = {
    {kPanel, 42, false, 0, 3, 3, 1, 3},
    {kNone, 11, true, 0, 0, 4, 1, 0},
    {kNone, 31, true, 0, 0, 5, 1, 0},
    {kNone, 19, true, 0, 0, 5, 1, 0},
    {kNone, 25, true, 0, 0, 5, 1, 0},
    {kNone, 13, true, 0, 0, 5, 1, 0},
    {kNone, 37, false, 0, 0, 4, 1, 0},
    {kCover, 33, false, 0, 31, 1, 1, 0},
    {kCover, 27, false, 0, 25, 1, 1, 0},
    {kNameDisplay, 15, false, 0, 0, 1, 1, 0},
    {kCover, 34, false, 1, 31, 1, 1, 0},
    {kCover, 28, false, 1, 25, 1, 1, 0},
    {kNameDisplay, 16, false, 1, 0, 1, 1, 0},
    {kNone, 4, false, 0, 0, 3, 1, 255},
    {kTimer, 7, false, 0, 7, 0, 1, 0},
    {kTimer, 8, false, 0, 8, 0, 1, 0},
};

// Creates each row's widget, if it names one, and then commands its slot, in table order.
// Aborigine has to be set beforehand, because it resolves both kSideA and plus_a.
void playRows(const WidgetRow* rows, u32 n) {
    const s16 a = Aborigine & 1;
    for (u32 i = 0; i < n; ++i) {
        const WidgetRow& r = rows[i];
        const s16 side = r.side == kSideA ? a : r.side;
        // With the first human on side 1 the name row gives 11 + 1 = 12, the slot the two-human
        // table also uses for side 1. The join rows use the same sum to reach the widgets that a
        // one-human start created.
        const s16 slot = static_cast<s16>(r.slot + (r.plus_a ? a : 0));
        switch (r.widget) {
            case kName: effect_38_init(side, slot, Face_Under_Cursor(side), r.arg, kPlateLayer); break;
            // effect_39_init takes the layer before the row's argument, effect_38_init after it.
            // Both values are s16, so swapping them would still compile.
            case kNameDisplay: effect_39_init(side, slot, Face_Under_Cursor(side), kPlateLayer, r.arg); break;
            case kCover: effect_K6_init(side, slot, r.arg, kPlateLayer); break;
            case kPattern: effect_52_init(side, slot); break;
            case kPanel: effect_75_init(slot, r.arg, kPlateLayer); break;
            // In the kTimer rows arg repeats the slot number, so a changed row needs both numbers
            // changed.
            case kTimer: effect_42_init(r.arg); break;
            case kNone: break;
        }
        Order_Command(static_cast<u8>(slot), r.command, r.dir, r.delay);
    }
}

// The value 3 is the test for two humans throughout. A join shows up as a change from 1 or 2 to 3,
// which Face_Control and OBJ_Control watch for.
void Setup_Select_Status() {
    Select_Status = static_cast<s8>((human(0) ? 1 : 0) | (human(1) ? 2 : 0));
}

// Runs only at setup, so a later join leaves Aborigine naming the side that was there first.
void Setup_Aborigine() {
    Aborigine = Select_Status == 3 ? kBothHuman : static_cast<u8>(Select_Status == 2 ? 1 : 0);
}

// The face layer's place: two players in the middle, one on the side
// away from the human.
void Setup_Face_BG() {
    s16 x = 512, y = -24;
    // Play_Type is tested first because Aborigine is nonzero for two humans as well: 153 would
    // otherwise take the x of 696 meant for side 1.
    if (Play_Type == 1) {
        x = 604;
        y = 0;
    } else if (Aborigine != 0) {
        x = 696;
        y = 0;
    }
    Setup_BG(kFaceLayer, x, y);
}

// Gives both sides the same three values in reverse: index 0 takes entry 2 and index 2 takes entry
// 0.
void Setup_Cursor_Y() {
    for (s16 side = 0; side < 2; ++side)
        for (s16 i = 0; i < 3; ++i) Cursor_Y_Pos[side][i] = static_cast<char>(Cursor_Y_Data[2 - i]);
}

// Builds the screen once. Setup_Aborigine needs the Select_Status that Sel_PL_Control has just
// computed, and Setup_Face_BG and Play_Type_1st need Aborigine, so this order must stay. Clearing
// Face_No, SO_No and SP_No here makes the state machines that run later in the same frame begin at
// their step 0.
void Sel_PL_Cont_1st() {
    Switch_Screen(1);
    All_Clear_Suicide();
    SsBgmHalfVolume(0);
    std::memset(Face_No, 0, sizeof Face_No);
    std::memset(SO_No, 0, sizeof SO_No);
    std::memset(SP_No, 0, sizeof SP_No);
    Exit_No = 0;
    Fade_Flag = 0;
    judge_flag = 0;
    Game_pause = 0;
    Purge_mmtm_area(2);
    Make_texcash_of_list(2);
    bg_etc_write(kSelectBackground);
    Setup_Aborigine();
    bg_w.bgw[0].old_pos_x = bg_w.bgw[0].xy[0].disp.pos;
    Setup_BG(2, 512, 0);
    Setup_BG(3, 704, 0);
    Setup_Face_BG();
    Setup_Cursor_Y();
    Select_Timer = trainingSet() ? kTrainingTimerStart : kTimerStart;
    Unit_Of_Timer = kUnitFrames;
    // Face_Under_Cursor reads this copy and OBJ_Control calls it later in this same frame, so the
    // copy cannot wait.
    std::memcpy(ID_of_Face, Face_Cursor_Data, sizeof ID_of_Face);
    Play_Type_1st = Aborigine == kBothHuman ? kTwoPlayers : Aborigine;
    Complete_Face = kFaces;
    for (s16 c = 1; c <= kFaces; ++c) effect_70_init(c);
    Time_Stop = 1;
    effect_A5_init();
    Appear_Cursor = 0;
    Face_MV_Request = 0;
    Break_Into_CPU = 0;
    Time_Over = 0;
    std::memset(Move_Super_Arts, 0, sizeof Move_Super_Arts);
    std::memset(Cursor_Move, 0, sizeof Cursor_Move);
    // Settles whether character 0 is permitted before a cursor can walk to it.
    Check_Use_Torv();
    pulpul_stop();
    pp_operator_check_flag(1);
    effect_58_init(kSceneSound, kStartSoundDelay, kStartSound);
    Front_Log("screen select status %d", Select_Status);
    S_No[0] = 1;
}

// Opens the screen over steps 0 to 2, one step a frame at most. From step 3 on it does nothing,
// and the choice goes on in the other state machines.
void Sel_PL_Control_Step() {
    switch (S_No[0]) {
        case 0: Sel_PL_Cont_1st(); break;
        case 1:
            Switch_Screen(1);
            Switch_Screen_Init();
            Request_E_No = 1;
            Clear_Flash_No();
            S_No[0] = 2;
            break;
        case 2:
            // Forbid_Break is cleared only after Switch_Screen_Revival has returned nonzero; until
            // then this step repeats each frame.
            if (Switch_Screen_Revival(0) == 0) break;
            Forbid_Break = 0;
            S_No[0] = 3;
            break;
        default: break;
    }
}

// A face-layer slide: its request, time and speed (px per frame, the
// acceleration 0.5 the same way).
void requestSlide(s8 request, s8 time, s32 speed) {
    Face_MV_Request = request;
    Face_MV_Time = time;
    // The speed sits in the upper 16 bits: 12 px becomes 0xC0000, and on that scale 0x8000 is half
    // a pixel.
    bg_mvxy.a[0].sp = speed * 0x10000;
    bg_mvxy.d[0].sp = speed > 0 ? 0x8000 : -0x8000;
}

// The second human's slide: to the middle from the side.
void joinSlide(s32 speed) {
    // No case leaves step 3, so a join moves the layer only once.
    Face_No[0] = 3;
    if (Aborigine == 1)
        requestSlide(2, 1, -speed);
    else
        requestSlide(1, 1, speed);
}

// Face_No[0] tells which slide is due, Face_No[1] whether one is running. A one-human screen waits
// at 1 for the pick, requests a slide and rests at 2; a join from 1 or 2 requests the way back and
// ends at 3. A two-human start goes to 3 with no slide.
void Face_Control() {
    switch (Face_No[0]) {
        case 0:
            Face_No[0] = Select_Status == 3 ? 3 : 1;
            Appear_Cursor = 1;
            break;
        case 1:
            if (Select_Status == 3 && Face_MV_Request == 0) {
                joinSlide(9);
                break;
            }
            if (Sel_PL_Complete[Aborigine & 1] == 0) break;
            Face_No[0] = 2;
            if (Aborigine == 1)
                requestSlide(3, 5, 12);
            else
                requestSlide(4, 5, -12);
            break;
        case 2:
            // A join during the pick's slide waits until Face_MV_Request is back to 0. The speed
            // is that of the pick's slide with the opposite sign.
            if (Select_Status == 3 && Face_MV_Request == 0) joinSlide(12);
            break;
        default: break;
    }
    // Move_Face_BG: a running slide ends when its widget clears Face_Move.
    if (Face_No[1]) {
        // Copying Face_Move back keeps Face_MV_Request nonzero for as long as the slide runs,
        // which is what holds back a join above. The return also means that the frame ending a
        // slide never starts another.
        Face_MV_Request = Face_Move;
        if (Face_Move == 0) Face_No[1] = 0;
        return;
    }
    if (Face_MV_Request == 0) return;
    Face_No[1] = 1;
    Face_Move = Face_MV_Request;
    // Requests count from 1 because 0 means none, so 1 to 4 reach the effect as 0 to 3.
    effect_93_init(static_cast<s16>(Face_MV_Request - 1), Face_MV_Time);
}

// Step 0 lays out the widgets for the humans present, step 1 waits for a join and step 2 has
// nothing left to do, so a two-human start goes straight there.
void OBJ_Control() {
    switch (SO_No[0]) {
        case 0:
            for (s16 slot = 0; slot < 5; ++slot) {
                effect_69_init(slot);
                Order[slot] = 0;
            }
            if (Select_Status == 3) {
                playRows(kTwoHumanRows, std::size(kTwoHumanRows));
                SO_No[0] = 2;
            } else {
                playRows(kOneHumanRows, std::size(kOneHumanRows));
                SO_No[0] = 1;
            }
            break;
        case 1: {
            if (Select_Status != 3) break;
            SO_No[0] = 2;
            const s16 a = Aborigine & 1;
            const s16 newcomer = New_Challenger & 1;
            Select_Start[a] = 2;
            // The first human's name widget stays and is only commanded by the join rows. The
            // newcomer has none yet, so one is made here in its own side's slot.
            effect_38_init(newcomer, static_cast<s16>(11 + newcomer), Face_Under_Cursor(newcomer), 1, kPlateLayer);
            Order_Command(static_cast<u8>(11 + newcomer), 1, 0, 1);
            Go_Away_Red_Lines();
            playRows(kJoinRows, std::size(kJoinRows));
            Front_Log("join %d", newcomer);
            break;
        }
        default: break;
    }
}

// Character 0 gets no plates whatever the two checks return.
bool artsChosen(s16 side) { return check_use_all_SA() == 0 && check_without_SA() == 0 && My_char[side] != 0; }

// Arts 1 and 2 in both modes make four widgets a side; art 0 gets none.
void plateLamps(s16 side) {
    for (s16 art = 1; art <= 2; ++art)
        for (s16 mode = 0; mode <= 1; ++mode) effect_50_init(side, art, mode);
}

// The side's old texture is purged before the new load is queued. A carried-over pick is queued by
// Player_Select_Control, a new one by Sel_PL once it is confirmed, so neither is queued twice.
void queueFighter(s16 side) {
    purge_player_texture(side);
    Push_LDREQ_Queue_Player(side, My_char[side]);
}

// A side's choice is over: the flow's record of whom it played.
void artsTaken(s16 side) {
    Setup_ID();
    // The comparison must come before the assignment below; the other way round the two would be
    // equal and Last_Player_id would not change.
    if (Used_char[side] != My_char[side]) Last_Player_id = static_cast<u8>(side);
    Used_char[side] = My_char[side];
}

// Runs the plates' part of a choice in SP_No[side][1], beside Sel_PL, which keeps its step in [0].
// Step 0 sorts carried-over picks from new ones, 1 answers the pick, 2 waits for a negative
// Sel_Arts_Complete and 3 is the end. It runs before Sel_PL in a frame, so it sees a new pick one
// frame later.
void Player_Select_Control(s16 side) {
    ID2 = static_cast<s8>(side);
    u8* sp = SP_No[side];
    switch (sp[1]) {
        case 0:
            if (Sel_PL_Complete[side] != kConfirmed) {
                sp[1] = 1;
                break;
            }
            sp[1] = 2;
            queueFighter(side);
            if (!artsChosen(side)) break;
            Sel_Arts_Complete[side] = 0;
            Setup_Plates(static_cast<s8>(side), kCarriedPlates);
            plateLamps(side);
            break;
        case 1:
            if (sp[3] == 0) {
                if (Sel_PL_Complete[side] == 0) break;
                // The plates are set up as soon as the pick is made; only the fighter's load waits
                // for the confirmation.
                if (artsChosen(side)) {
                    sp[1] = 2;
                    Setup_Plates(static_cast<s8>(side), kNewPlates);
                    plateLamps(side);
                    break;
                }
                sp[3] = 1;
                // Cursor_Timer can count this as well, because Sel_PL_Sub returns before touching
                // it once the side has picked. The first decrement comes on the next frame, so the
                // choice closes 40 frames from here.
                Cursor_Timer[side] = kNoArtsClose;
                Go_Away_Red_Lines();
                if (Training_Mode()) S_No[3] = 1;
                break;
            }
            if (--Cursor_Timer[side] != 0) break;
            // With no plates Sel_Arts_Sub has nothing to take, so its results are produced here:
            // the flag goes straight to -1 without passing 1, and artsTaken records the character.
            Sel_Arts_Complete[side] = -1;
            sp[1] = 2;
            sp[3] = 0;
            artsTaken(side);
            Front_Log("art %d none", side);
            break;
        case 2:
            if (Sel_Arts_Complete[side] < 0) sp[1] = 3;
            break;
        default: break;
    }
}

// Select_Status comes first because the steps below read it. Check_Exit sees this frame's plate
// steps, but what Sel_PL does in this frame only on the next one.
void Sel_PL_Control() {
    Setup_Select_Status();
    Sel_PL_Control_Step();
    Face_Control();
    OBJ_Control();
    for (s16 side = 0; side < 2; ++side)
        if (human(side)) Player_Select_Control(side);
    Check_Exit();
}

// The training dummy is chosen with the human's pad.
void Switch_Work() {
    if (!Training_Mode()) return;
    // The dummy is the side that is not the Champion's. S_No[3] at 0 keeps its pad silent, 1
    // prepares the handover once a choice is over, and after that the human's pad is mirrored
    // every frame.
    const s16 player = Champion & 1, dummy = player ^ 1;
    switch (S_No[3]) {
        case 0: PLsw[dummy][0] = 0; break;
        case 1:
            S_No[3] = 2;
            Default_Training_Data(0);
            Record_Data_Tr = 0;
            Training_Cursor = 0;
            Training_Disp_Work_Clear();
            Menu_Cursor_X[0] = 0;
            // Current and previous words are both set, so a button still held from the human's own
            // choice is no new press for the dummy: 0x10 & ~0x10 is 0. With only the current word
            // set, that button could pick for the dummy at once.
            PLsw[dummy][0] = PLsw[dummy][1] = PLsw[player][0];
            break;
        default: PLsw[dummy][0] = PLsw[player][0]; break;
    }
}

// A newly started run: no opponents beaten, no grades, new candidates.
void newRun(s16 side) {
    Clear_Break_Com(side);
    grade_check_work_1st_init(side, 0);
    grade_check_work_1st_init(side, 1);
    Initialize_EM_Candidate(side);
    Best_Grade[side] = -1;
    Result_Timer[side] = 180;
    for (s8& r : Request_Disp_Rank[side]) r = -1;
}

void clearParry(s16 side) { paring_ctr_vs[0][side] = paring_ctr_vs[1][side] = 0; }

// The delayed press in real play, the script's word in the attract loop.
u16 sideWord(s16 side, bool newPresses) {
    // Demo_Flag is 0 in the attract loop and nonzero in real play. The grid needs Deley_Shot_Sub
    // because the colour depends on which buttons come together; on the plates any attack button
    // confirms, so plain new presses do.
    if (Demo_Flag == 0) return Check_Demo_Data(side);
    return newPresses ? static_cast<u16>(PLsw[side][0] & ~PLsw[side][1]) : Deley_Shot_Sub(side);
}

// A cursor on a cell without a face (a bad save) starts where the side's
// cursor starts.
void checkCursorCell(s16 side) {
    // Face_Under_Cursor also gives -1 outside the grid, so this catches bad coordinates before
    // permitted() uses them as an index without a range test.
    if (Face_Under_Cursor(side) >= 0) return;
    const _CURSOR_INFOR& start = permission_player[Present_Mode].cursor_infor[side];
    Cursor_X[side] = static_cast<s8>(start.first_x);
    Cursor_Y[side] = static_cast<s8>(start.first_y);
}

// Leads one side through its choice in SP_No[side][0]: 0 resets it, 1 waits for Select_Start, 2 is
// the grid, 3 waits for the plates, 4 is the plates and 5 the end. A side that joins later still
// stands at step 0 and starts the same way.
void Sel_PL(s16 side) {
    ID = side;
    u8& step = SP_No[side][0];
    switch (step) {
        case 0:
            // No side may start once the exit has begun.
            if (Exit_No != 0) break;
            Stop_Cursor[side] = 1;
            Auto_No[side] = Auto_Cursor[side] = Auto_Timer[side] = Auto_Index[side] = 0;
            Moving_Plate[side] = Moving_Plate_Counter[side] = OK_Priority[side] = 0;
            std::memset(Plate_Disposal_No[side], 0, sizeof Plate_Disposal_No[side]);
            Select_Start[side] = 2;
            // -1 is not the 0 that step 3 waits for, so that step cannot pass until Setup_Plates
            // has raised the value to 3 and it has come down again.
            Select_Arts[side] = -1;
            effect_D8_init(side, side);
            effect_D8_init(side, static_cast<s16>(side + 2));
            Free_Ptr[side] = Voice_Random_Data[1][random_16() & 3];
            checkCursorCell(side);
            // A carried-over pick skips the grid and waits for its plates at step 3.
            if (Sel_PL_Complete[side] != 0) {
                step = 3;
                Select_Start[side] = 3;
                Select_Arts[side] = 3;
                clearParry(side);
                break;
            }
            step = 1;
            // Offers the last art again; pick sets it back to 0 if the character differs from the
            // last one.
            Super_Arts[side] = Last_Super_Arts[side];
            Arts_Y[side] = Last_Super_Arts[side];
            break;
        case 1:
            if (Select_Start[side] >= 1) break;
            step = 2;
            Stop_Cursor[side] = 0;
            Deley_Shot_No[side] = Deley_Shot_Timer[side] = 0;
            Color7[side] = 0;
            // The first Sel_PL_Sub call counts this down to 0, so the cursor answers without a
            // wait.
            Cursor_Timer[side] = 1;
            if (Demo_Flag == 0) {
                const SelectScript& s = Sel_PL_Data_Address[Select_Demo_Index & 3];
                Demo_Timer[side] = 0;
                Demo_Ptr[side] = s.words;
                Demo_End[side] = s.words + s.length;
            }
            break;
        case 2:
            // Input is dropped while the face layer slides, here and on the plates.
            if (Stop_Cursor[side] == 0 && Face_No[1] == 0) Sel_PL_Sub(side, sideWord(side, false));
            // 1 means only that a face was picked; the fighter is loaded once the value has turned
            // negative.
            if (Sel_PL_Complete[side] >= 0) break;
            queueFighter(side);
            step = 3;
            Stop_Cursor[side] = 1;
            // The plates' repeat uses the same Auto_ fields, so a direction held on the grid must
            // not carry over.
            Auto_No[side] = 0;
            clearParry(side);
            // No continue coin means a new run, which resets grades and opponents. After a
            // continue those stay and Check_Same_CPU runs instead.
            if (Continue_Coin[side] == 0)
                newRun(side);
            else
                Check_Same_CPU(side);
            Front_Log("confirm %d", side);
            break;
        case 3:
            if (Select_Arts[side] != 0) break;
            Stop_Cursor[side] = 0;
            step = 4;
            break;
        case 4:
            if (Stop_Cursor[side] == 0 && Face_No[1] == 0) Sel_Arts_Sub(side, sideWord(side, true));
            if (Sel_Arts_Complete[side] == 0) break;
            step = 5;
            if (Training_Mode()) S_No[3] = 1;
            if (Select_Status != 3) Check_Boss(side);
            break;
        default: break;
    }
}
}  // namespace

// Slot 4 is left out; it is commanded by the two-human and join rows.
void Go_Away_Red_Lines() {
    constexpr u8 kRedLineSlots[] = {0, 1, 2, 3, 5, 6};
    constexpr u8 kAway = 8;
    for (u8 slot : kRedLineSlots) Order_Command(slot, 2, kAway, 1);
}

// Gives -1 outside the grid as well as on an empty cell, so callers need one test. The row is the
// first index: X 7, Y 1 is character 0.
s8 Face_Under_Cursor(s16 pl_id) {
    const s8 x = Cursor_X[pl_id & 1], y = Cursor_Y[pl_id & 1];
    if (x < 0 || x >= kGridColumns || y < 0 || y >= kGridRows) return -1;
    return ID_of_Face[y][x];
}

void Setup_Plates(s8 pl_id, s16 time) {
    const s16 side = pl_id & 1;
    // Super_Arts must be final before this call, as the layout is read from it. For a new
    // character pick has already reset it.
    Move_Super_Arts[side] = 3;
    Select_Arts[side] = 3;
    // An art outside 0-2 places the plates as art 0 does.
    const s8 art = Super_Arts[side] >= 0 && Super_Arts[side] <= 2 ? Super_Arts[side] : 0;
    for (s16 p = 0; p < 3; ++p) effect_79_init(side, p, Arts_Y_Data[art][p], time, kPlateLayer);
}

// One zero among characters 1 to 19 withholds character 0. A 0 is written as readily as a 1, so an
// earlier permission is taken back.
void Check_Use_Torv() {
    constexpr u8 kSets[] = {1, 4, 5};
    bool all = true;
    for (s16 c = 1; c < 20; ++c) all = all && save_w[1].PL_Color[0][c] != 0;
    for (u8 set : kSets) permission_player[set].ok[0] = all ? 1 : 0;
}

// Takes time off the clock for the continues used. With VS_Index 3, two continues and a time of
// 100 the result is 100 - 65 = 35; after one continue a time of 50 would give -40 and is held at
// 0.
void Correct_Control_Time(s16 pl_id) {
    const s16 side = pl_id & 1;
    if (Play_Type != 0 || Stage_Continue[side] == 0) return;
    const s16 n = Stage_Continue[side] < 15 ? Stage_Continue[side] : 15;
    const s16 row = VS_Index[side] >= 9 ? 1 : 0;
    const s16 t = static_cast<s16>(SC_Personal_Time[side] - Correct_Cont_Time_Data[row][n]);
    Control_Time = t < 0 ? 0 : t;
    SC_Personal_Time[side] = Control_Time;
}

// Break_Into_CPU is written on both paths, so a call that finds no boss also clears an earlier 1.
s32 Check_Boss(s16 pl_id) {
    const s16 p = Player_id & 1;
    if (VS_Index[p] >= 9 && Introduce_Boss[p][1] == 0) {
        Control_Time = Limit_Time;
        SC_Personal_Time[pl_id & 1] = Control_Time;
        Break_Into_CPU = 1;
        return 1;
    }
    Break_Into_CPU = 0;
    return 0;
}

// Each call moves Free_Ptr on by one and a row holds three voices, so at most three calls may
// follow one reset in Sel_PL. The pick and the art choice take one each.
void Select_Announce(s16 side) {
    Sound_SE(static_cast<s16>(98 + side));
    if (Free_Ptr[side] != nullptr) Sound_SE(*Free_Ptr[side]++);
}

// Lets select_choice.cpp reach artsTaken, which is local to this file.
void Select_Arts_Taken(s16 side) { artsTaken(side); }

s32 Select_Screen() {
    SEL_PL_X = 0;
    if (Break_Into) return 0;
    Scene_Cut = static_cast<u8>(Cut_Cut_Cut());
    Sel_PL_Control();
    // Has to stand before Sel_PL, which reads the pad words rewritten here.
    Switch_Work();
    for (s16 side = 0; side < 2; ++side)
        if (human(side)) Sel_PL(side);
    // Cleared only after both sides have run, so one expiry forces both. Left set, it would also
    // force the next choice on the following frame.
    Time_Over = 0;
    return SEL_PL_X;
}
