/*
 * Runs the screens on which a one-player run picks its next opponent and shows the versus panel,
 * one step per frame. Select_CPU_First and Next_CPU dispatch on SC_No[0], the steps keep their own
 * sub-step in SC_No[1], and a screen is over when a step leaves SEL_CPU_X non-zero. The set-up
 * step fills EM_List, Sel_CPU_Sub turns a press into EM_id, and Setup_Next_Fighter derives stage,
 * art and colour from it and queues the stage files. S_Timer is shared by the fades and holds, so
 * a step sets it before handing over. Next_Step is cleared before a slide or speech starts and
 * then polled for its end.
 */
#include "Source/Game/frontend/next_opponent.h"

#include <algorithm>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/SysDir.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/frontend/front_log.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/frontend/select.h"
#include "Source/Game/frontend/select_exit.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/rules/grade.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/screen_effects/eff58.h"
#include "Source/Game/screen_effects/eff76.h"
#include "Source/Game/screen_effects/name_rule.h"
#include "Source/Game/screen_effects/pending_widgets.h"
#include "Source/Game/screen_effects/slide_targets.h"
#include "Source/Game/screen_effects/widget_channel.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/sound/sound_se.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_texture.h"
#include "Source/Game/stages/bg_work.h"

u8 EM_List[2][2];
s8 Temporary_EM[2];
s16 Com_Color_Shot;
s8 Cut_Scroll;
u8 SEL_CPU_X;
s16 Start_X;

// Characters 14 and 17 get no speech in either fight, and no row has both bytes set, so a run has
// at most one of the two speeches.
const u8 Boss_Speech_Data[20][2] = {
    {0, 1}, {1, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0},
    {1, 0}, {1, 0}, {1, 0}, {0, 1}, {0, 0}, {1, 0}, {1, 0}, {0, 0}, {1, 0}, {1, 0},
};
// Indexed with a random number 0-7: arts 0 and 1 come up three times in eight, art 2 twice.
const u8 Arts_Rnd_Data[8] = {0, 0, 0, 1, 1, 1, 2, 2};
// The first voice is listed twice, so it is played half the time and the other two a quarter each.
const u16 EM_Select_Voice_Data[4] = {0xA2, 0xA3, 0xA4, 0xA2};
// Five voices repeated over sixteen entries; 0x93 has four of them and the others three.
const u8 Voice_EM_Random_Data[16] = {0x93, 0x94, 0x95, 0x96, 0x97, 0x93, 0x94, 0x95,
                                     0x96, 0x97, 0x93, 0x94, 0x95, 0x96, 0x97, 0x93};

namespace {
constexpr u16 kAttack = 0xFF0;
constexpr u16 kDown = 2, kUp = 1;
// Lies inside kAttack and has neither direction bit, so Sel_CPU_Sub goes straight to the selection
// with it.
constexpr u16 kForcedPress = 0x10;
// Fights 9 and 10 (VS_Index 8 and 9) have a single opponent.
constexpr s16 kBossFights = 8;
constexpr u16 kChoiceTune = 57;
constexpr u8 kSharedLoad = 9;
constexpr s16 kCharacters = 20;
constexpr s32 kPx = 0x10000;

s16 pl() { return Player_id & 1; }
s16 com() { return COM_id & 1; }
// The clamp keeps the result usable as an index into the ten-entry candidate lists, whatever
// VS_Index holds.
s16 fight() { return std::clamp<s16>(VS_Index[pl()], 0, 9); }

void appear(u8 slot, u8 dir = 0) { Order_Command(slot, kOrderSuddenly, dir, 1); }

// Bits set now and clear the frame before, so a held button counts once: 0x12 now after 0x02 gives
// 0x10.
u16 newPresses(s16 side) { return static_cast<u16>(PLsw[side][0] & ~PLsw[side][1]); }

// The next step relies on finding SC_No[1] at 0. SC_No[2] is left alone here; chosen() clears it
// for the fade.
void nextIndex() {
    ++SC_No[0];
    SC_No[1] = 0;
}


// Called on the frame Sel_CPU_Sub completes, when My_char of the computer's side is already set.
// An ordinary fight goes on to sub-step 1 with 50 frames, a boss fight to sub-step 2 with 100.
// SC_No[2] must be 0 here or Choice_Fade_Count would neither fade the music nor honour a skip.
void chosen() {
    SC_No[1] = 1;
    SC_No[2] = 0;
    Push_LDREQ_Queue_Player(com(), My_char[com()]);
    Setup_Next_Fighter();
    if (VS_Index[pl()] >= kBossFights) {
        SC_No[1] = 2;
        S_Timer = 100;
    } else {
        S_Timer = 50;
    }
    Front_Log("opponent %d art %d colour %d", EM_id, Super_Arts[com()], Player_Color[com()]);
}

// The stored layer positions of the versus panel, then the layers placed;
// layer 1 of the panel also 512 to the right.
void versusLayers(s16 layer1_dx) {
    // The positions are changed in place, so a second call would move layers 0 and 3 another 512.
    // layer1_dx goes only to Setup_BG and is not stored in the layer.
    BG_LAYER* l = bg_w.bgw;
    l[0].xy[0].disp.pos = static_cast<s16>(l[0].xy[0].disp.pos + 512);
    l[1].xy[1].disp.pos = 512;
    l[3].xy[1].disp.pos = static_cast<s16>(l[3].xy[1].disp.pos + 512);
    Setup_BG(0, l[0].xy[0].disp.pos, l[0].xy[1].disp.pos);
    Setup_BG(3, l[3].xy[0].disp.pos, l[3].xy[1].disp.pos);
    Setup_BG(1, static_cast<s16>(l[1].xy[0].disp.pos + layer1_dx), l[1].xy[1].disp.pos);
}

void speechObjects() {
    Result_Object(67, kOrderSlideIn, 8, 10);
    Result_Object(68, kOrderSlideIn, 4, 10);
}

// Gives a reference, so callers can set bit 0 once the speech is over; Check_EM_Speech reads that
// bit and does not ask for the same speech again.
s8& introduction() { return Introduce_Boss[pl()][fight() >= 9 ? 1 : 0]; }

// Polled once per frame by the load waits. init_omop runs only after the loads are in, and the
// callers change SC_No[0] at once on true.
bool loadsReady() {
    const SelectLoads loads = Select_Loads_Open(bg_w.stage);
    if (!Loads_Ready(loads)) return false;
    init_omop();
    return true;
}

// Steps 1 to 4 of the choice's set-up, the first opponent's (`first`) or
// a later one's: the candidates, layer 3's slide, the history row or the
// first fight's label, and the plates.
void choiceSetup(bool first) {
    // The order matters: Setup_EM_List comes before Setup_Regular_OBJ, which draws from EM_List,
    // and Slide_Layer_3 before Setup_History_OBJ, which adds to the layer offset the slide has
    // just set to 0.
    ++SC_No[0];
    const s16 p = pl();
    Sel_EM_Complete[p] = 0;
    Temporary_EM[p] = static_cast<s8>(Last_Selected_EM[p]);
    Select_Timer = 0x20;
    Setup_EM_List();
    if (first && VS_Index[p] == 0)
        Slide_Layer_3(458, 10 * kPx, kPx + kPx / 2);
    else
        Slide_Layer_3(458, 4 * kPx, 0);
    if (VS_Index[p]) {
        Setup_History_OBJ(p);
        Setup_Next_Stage(VS_Index[p] >= 9 ? 59 : 58);
        if (first) Result_Object(66, kOrderSuddenly, 0, 1);
    } else {
        effect_A9_init(32, 0, 0, first ? 1 : 0);
    }
    Setup_Regular_OBJ(p);
    // Sel_CPU_Sub ignores input while this is non-zero, so a value left from an earlier choice
    // would lock the cursor.
    Moving_Plate[p] = 0;
    Start_Load_Wait();
    Front_Log("screen next-opponent");
}

void Select_CPU_1st() {
    choiceSetup(true);
    // Requested this early because sub-step 2 of Select_CPU_3rd waits for it before the boss is
    // shown.
    if (VS_Index[pl()] >= kBossFights) Push_LDREQ_Queue_Direct(kSharedLoad, 2);
}

void Select_CPU_2nd() {
    if (SC_No[1] == 0) {
        SC_No[1] = 1;
        for (u8 base : {u8{13}, u8{31}, u8{25}}) Order_Command(static_cast<u8>(base + Aborigine), 5, 0, 1);
        Order_Command(37, kOrderKill, 0, 1);
        Choice_Announcer();
        Cut_Scroll = 2;
        // Next_CPU_2nd leaves as soon as this is non-zero, so an old value would end the slide's
        // wait on the next frame.
        Next_Step = 0;
        effect_58_init(kScenePlace, 1, 3);
        return;
    }
    Next_CPU_2nd();
}

// With Demo_Flag at 0 the choice is driven by the demo's data instead of the player's buttons.
u16 firstChoiceWord() { return Demo_Flag == 0 ? Check_Demo_Data(pl()) : newPresses(pl()); }

void Select_CPU_3rd() {
    const s16 p = pl(), c = com();
    // An ordinary fight takes sub-steps 0, 1, 4, 6, 7. A boss fight takes 0, 2, 3, 4 and then 5 if
    // a speech is due or 6 if not, before 7.
    switch (SC_No[1]) {
        case 0:
            Sel_CPU_Sub(p, firstChoiceWord());
            if (Sel_EM_Complete[p]) chosen();
            break;
        case 1:
            if (--S_Timer <= 0) SC_No[1] = 4;
            break;
        case 2:
            --S_Timer;
            // The first 50 of the 100 frames always pass; then the load is tested once a frame. If
            // it is ready at 50, sub-step 3 holds for the other 50.
            if (S_Timer > 50) break;
            if (Check_LDREQ_Queue_Direct(kSharedLoad))
                SC_No[1] = 3;
            else
                S_Timer = 1;
            break;
        case 3:
            if (Panel_Hold_Done()) SC_No[1] = 4;
            break;
        case 4:
            SC_No[1] = 6;
            Order_Command(static_cast<u8>(11 + p), kOrderKill, 0, 5);
            effect_38_init(c, static_cast<s16>(11 + c), My_char[c], 1, 2);
            Order_Command(static_cast<u8>(11 + c), kOrderSlideIn, 0, 1);
            if (check_use_all_SA() == 0 && check_without_SA() == 0 && My_char[c] != 0) {
                effect_98_init(c, static_cast<s16>(40 + c), Super_Arts[c], 2);
                Order_Command(static_cast<u8>(40 + c), kOrderSlideIn, 0, 1);
            }
            effect_75_init(42, 3, 2);
            Order_Command(42, kOrderSuddenly, 3, 1);
            Slide_Layer_3(480, 32 * kPx, kPx + kPx / 2);
            effect_58_init(kScenePlace, 1, 3);
            // Cleared before sub-steps 5 and 6 wait on it: the speech ends with a negative value,
            // the plain slide with bit 0 set.
            Next_Step = 0;
            Cut_Scroll = 2;
            if (VS_Index[p] >= kBossFights && Check_EM_Speech()) {
                SC_No[1] = 5;
                speechObjects();
                Front_Log("boss-speech");
            }
            break;
        case 5:
            if (Next_Step >= 0) break;
            SC_No[1] = 7;
            S_Timer = 20;
            introduction() |= 1;
            break;
        case 6:
            if ((Next_Step & 1) == 0) break;
            SC_No[1] = 7;
            S_Timer = 20;
            break;
        default:
            if (Choice_Fade_Count(Scene_Cut != 0)) nextIndex();
            break;
    }
}

void Select_CPU_4th() {
    SEL_CPU_X = 1;
    Next_Step = 1;
    init_omop();
}

// The way to the fight when a boss speaks, entered from Next_CPU_3rd in place of Next_CPU_4th. The
// screen is covered, the panel is built behind the cover and uncovered for the speech, and then
// the versus fade and hold follow.
void Next_CPU_5th() {
    switch (SC_No[1]) {
        case 0:
            Switch_Screen_Init();
            SC_No[1] = 1;
            break;
        case 1:
            if (!Switch_Screen(1)) break;
            // The new panel is made while the cover is up, and Switch_Screen is still called on
            // those frames until this count has run out.
            Cover_Timer = 9;
            SC_No[1] = 2;
            break;
        case 2:
            Switch_Screen(1);
            bgPalCodeOffset[0] = kVersusPaletteOffset;
            versusLayers(0);
            // Option 1 leaves out effect_43, which sub-step 6 makes once the speech is over.
            Setup_VS_OBJ(1);
            Suicide[0] = 1;
            Next_Step = 0;
            speechObjects();
            SC_No[1] = 3;
            Front_Log("boss-speech");
            break;
        case 3:
            Switch_Screen(1);
            if (--Cover_Timer > 0) break;
            Switch_Screen_Init();
            SC_No[1] = 4;
            break;
        case 4:
            if (!Switch_Screen_Revival(1)) break;
            Forbid_Break = 0;
            SC_No[1] = 5;
            break;
        case 5:
            if (Next_Step >= 0) break;
            S_Timer = 8;
            SsBgmFadeOut(4096);
            SC_No[1] = 6;
            break;
        case 6:
            if (--S_Timer > 0) break;
            FadeInit();
            FadeIn(0, 4, 8);
            Forbid_Break = 0;
            Suicide[3] = 1;
            effect_43_init(1, 0);
            BGM_Request(kVersusTune);
            // Covers fade and hold together: sub-step 7 counts it during the fade and
            // Panel_Hold_Done uses up what is left.
            S_Timer = 178;
            SC_No[1] = 7;
            break;
        case 7:
            --S_Timer;
            if (!FadeIn(0, 4, 8)) break;
            introduction() |= 1;
            SC_No[1] = 8;
            break;
        default:
            if (!Panel_Hold_Done()) break;
            // In Next_CPU, index 10 is the load wait, which then finishes the screen.
            SC_No[0] = 10;
            SC_No[1] = 0;
            break;
    }
}

// One screen's step and the frame's common work.
s32 screenFrame(void (*step)()) {
    // A break-in freezes the screen: no step runs, so the indices and timers stay as they are.
    if (Break_Into) return 0;
    // Cleared before the step, so a result counts only on a frame whose step sets it.
    SEL_CPU_X = 0;
    step();
    // Cleared after the step, since Sel_CPU_Sub has to see it to force the selection.
    Time_Over = 0;
    return SEL_CPU_X;
}
}  // namespace

// The target is relative to where the layer is now: from 512, a dx of 458 gives 970. Zeroing the
// offset also gives Setup_History_OBJ its starting column.
void Slide_Layer_3(s16 dx, s32 speed, s32 accel) {
    Start_X = bg_w.bgw[3].wxy[0].disp.pos;
    Target_BG_X[3] = static_cast<s16>(Start_X + dx);
    Offset_BG_X[3] = 0;
    bg_mvxy.a[0].sp = speed;
    bg_mvxy.d[0].sp = accel;
}

void Choice_Announcer() { effect_58_init(kSceneSound, 10, static_cast<s16>(EM_Select_Voice_Data[random_16() & 3])); }

// SC_No[2] makes the fade start once; without it S_Timer would be put back to 9 on each call and
// never reach 0. From 20 with no skip it takes 20 calls, with the fade asked for when 9 are left;
// a skip on the first call cuts that to 9.
bool Choice_Fade_Count(bool skip) {
    if ((S_Timer < 10 || skip) && SC_No[2] == 0) {
        SC_No[2] = 1;
        S_Timer = 9;
        SsBgmFadeOut(4096);
    }
    return --S_Timer <= 0;
}

bool Versus_Fade_Done() {
    --S_Timer;
    if (!FadeIn(0, 4, 8)) return false;
    // Panel_Hold_Done takes over this count; 1 lets it end on its next call.
    if (S_Timer < 0) S_Timer = 1;
    return true;
}

bool Panel_Hold_Done() {
    // Set to 1 and then counted down below, so a skip ends the hold in the same call. Next_CPU
    // refreshes Scene_Cut before its step; Select_CPU_First uses it as it stands.
    if (Scene_Cut) S_Timer = 1;
    return --S_Timer <= 0;
}

void Result_Object(u8 slot, u8 order, u8 dir, u8 timer) {
    effect_76_init(slot);
    Order_Command(slot, order, dir, timer);
}

void Setup_EM_List() {
    const s16 p = pl();
    // The tenth opponent is character 0, or character 1 when the player is character 0. Both lists
    // get it, so the cursor makes no difference there.
    const u8 last = My_char[p] == 0 ? 1 : 0;
    EM_Candidate[p][0][9] = EM_Candidate[p][1][9] = last;
    EM_List[p][0] = EM_Candidate[p][0][fight()];
    EM_List[p][1] = EM_Candidate[p][1][fight()];
}

s32 Auto_Cut_Sub() {
    for (s16 side = 0; side < 2; ++side)
        if (plw[side].wu.operator_ && (newPresses(side) & kAttack)) return 1;
    return 0;
}

// Two presses take Cut_Scroll from 2 to 0, where it stays; later presses still return 1.
s32 Check_Auto_Cut() {
    if (!Auto_Cut_Sub()) return 0;
    if (Cut_Scroll > 0) --Cut_Scroll;
    return 1;
}

s32 Check_EM_Speech() {
    const s16 p = pl(), f = VS_Index[p] - kBossFights;
    // Only the last two fights have a boss speech.
    if (f < 0 || f > 1) return 0;
    const u8 c = My_char[p];
    // Keeps the index inside the table's twenty rows.
    if (c >= kCharacters) return 0;
    return (Introduce_Boss[p][f] & 1) == 0 && Boss_Speech_Data[c][f] == 1 ? 1 : 0;
}

// Down is tested before up, and up before attack, and a direction ends the call even when the
// cursor is already there, so an attack pressed together with a direction is not taken on that
// frame.
void Sel_CPU_Sub(s16 pl_id, u16 sw) {
    const s16 p = pl_id & 1;
    if (Sel_EM_Complete[p] || Moving_Plate[p]) return;
    // Replaces the word outright, so a time-out or a boss fight selects at the present cursor,
    // whatever is pressed.
    if (Time_Over || VS_Index[p] >= kBossFights) sw = kForcedPress;
    const auto move = [&](s8 to) {
        Sound_SE(static_cast<s16>(96 + p));
        Moving_Plate[p] = to;
        Moving_Plate_Counter[p] = 2;
        Temporary_EM[p] = to;
    };
    if (sw & kDown) {
        if (Temporary_EM[p] == 2) return;
        move(2);
    }
    if (sw & kUp) {
        if (Temporary_EM[p] == 1) return;
        move(1);
    }
    if ((sw & kAttack) == 0) return;
    Sel_EM_Complete[p] = 1;
    // A cursor of 2 takes the second candidate and other values the first. Boss fights go by the
    // cursor too, while Setup_Regular_OBJ shows the second entry, so the two entries need to agree
    // there.
    EM_id = static_cast<s8>(EM_List[Player_id & 1][Temporary_EM[p] == 2 ? 1 : 0]);
    My_char[com()] = static_cast<u8>(EM_id);
    Time_Stop = 2;
    if (VS_Index[p] < kBossFights) {
        Sound_SE(static_cast<s16>(98 + p));
        Sound_SE(Voice_EM_Random_Data[random_16() & 15]);
    }
    // choiceSetup starts the next choice's cursor from this.
    Last_Selected_EM[p] = static_cast<u8>(Temporary_EM[p]);
}

void Setup_Next_Fighter() {
    const s16 p = pl(), c = com();
    paring_counter[c] = 0;
    paring_bonus_r[c] = 0;
    My_char[c] = static_cast<u8>(EM_id);
    // The stage normally has the opponent's own number, so EM_id 5 gives stage 5. The exceptions
    // are opponent 17, and opponent 1 against a player using character 0, who fights on stage 0.
    s16 stage = EM_id;
    if (EM_id == 17)
        stage = Kv_Country;
    else if (My_char[p] == 0 && EM_id == 1)
        stage = 0;
    Battle_Country = stage;
    bg_w.stage = static_cast<s8>(stage);
    bg_w.area = 0;
    // Has to follow the write to bg_w.stage, which it passes on; the arts and colour below
    // likewise need EM_id and My_char in place.
    queue_stage_files_open(bg_w.stage);
    Setup_Com_Arts();
    Setup_Com_Color();
}

// -1 in Stock_Com_Arts means no art is held. The result is stored, so a repeated call keeps the
// same art until the stock is reset; opponent 0 has art 1 regardless and overwrites the stock with
// it.
void Setup_Com_Arts() {
    const s16 p = pl();
    s8 art;
    if (EM_id == 0)
        art = 1;
    else if (Stock_Com_Arts[p] != -1)
        art = Stock_Com_Arts[p];
    else
        art = static_cast<s8>(Arts_Rnd_Data[random_16() & 7]);
    Stock_Com_Arts[p] = art;
    Super_Arts[com()] = art;
}

void Setup_Com_Color() {
    // The range test comes first so that Break_Com is not read with such a number.
    const u8 c = My_char[com()];
    // A bonus stage's number in the computer's place is no character.
    Com_Color_Shot = c < kCharacters && Break_Com[pl()][c] ? 0x400 : 0x10;
    Setup_PL_Color(com(), static_cast<u16>(Com_Color_Shot));
}

// Offset_BG_X[3] serves as a pen: it moves 88, then 80, then 88 per entry, and back 40 at the end.
// From 0 with two past fights and no extra entry, that is 88 + 80 + 176 - 40 = 304.
void Setup_History_OBJ(s16 pl_id) {
    const s16 p = pl_id & 1;
    s16& off = Offset_BG_X[3];
    effect_A9_init(79, 12, 11, 0);
    off = static_cast<s16>(off + 88);
    effect_A9_init(79, 13, 12, 0);
    off = static_cast<s16>(off + 80);
    const JUDGE_FINAL& run = judge_final[p][0];
    const auto entry = [&](s16 number, s16 c, s16 grade) {
        effect_A9_init(79, 13, 12, 0);
        effect_A9_init(79, number, 13, 0);
        effect_A9_init(79, 10, 14, 0);
        effect_A9_init(81, static_cast<s16>(c + chkNameNokta(c, 6)), 15, 0);
        effect_A9_init(12, c, 16, 0);
        effect_A9_init(80, std::max<s16>(grade, 0), 17, 0);
        off = static_cast<s16>(off + 88);
    };
    for (s16 f = 0; f < fight(); ++f) {
        entry(f, EM_History[p][f], run.vs_cpu_grade[f]);
        // Break_Com holds a fight number counted from 1, so 3 adds an entry for character 17 right
        // after index 2 and 0 adds none. Its grade is kept apart, in slot 15.
        if (Break_Com[p][17] == f + 1) entry(f, 17, run.vs_cpu_grade[15]);
    }
    off = static_cast<s16>(off - 40);
}

void Setup_Regular_OBJ(s16 pl_id) {
    const s16 p = pl_id & 1;
    if (VS_Index[p] < kBossFights) {
        // k matches the cursor values 1 and 2. Adding 3, 5 and 7 gives the first candidate 4, 6
        // and 8 and the second 5, 7 and 9, so no number is used twice.
        for (s16 k = 1; k <= 2; ++k) {
            const s16 c = EM_List[p][k - 1];
            effect_A9_init(33, c, static_cast<s16>(k + 3), 0);
            effect_A9_init(34, static_cast<s16>(c + chkNameNokta(c, 9)), static_cast<s16>(k + 5), 0);
            effect_A9_init(12, c, static_cast<s16>(k + 7), 0);
            effect_E0_init(k, 0, 0);
            effect_E0_init(k, 1, 0);
        }
        effect_A9_init(16, 5, 10, 0);
        for (u8 kind : {u8{9}, u8{10}}) {
            effect_42_init(kind);
            Order_Command(kind, 0, 0, 1);
        }
        Front_Log("candidates %d %d", EM_List[p][0], EM_List[p][1]);
        return;
    }
    const s16 c = EM_List[p][1];
    effect_A9_init(33, c, 5, 0);
    effect_A9_init(12, c, 21, 0);
    effect_A9_init(57, 0, 22, 0);
    effect_A9_init(34, chkNameNokta(c, 23) ? 23 : c, 20, 0);
    Front_Log("candidates %d %d", c, c);
}

void Setup_Next_Stage(s16 dir_step) {
    for (s16 i = 0; i < 4; ++i) effect_A9_init(dir_step, i, static_cast<s16>(23 + i), 0);
}

void Setup_VS_Names() {
    for (s16 s = 0; s < 2; ++s) {
        const u8 side = static_cast<u8>(s);
        effect_38_init(s, static_cast<s16>(11 + s), My_char[s], 1, 0);
        appear(static_cast<u8>(11 + side));
        effect_K6_init(s, static_cast<s16>(35 + s), 35, 0);
        appear(static_cast<u8>(35 + side));
        effect_39_init(s, static_cast<s16>(17 + s), My_char[s], 0, 0);
        appear(static_cast<u8>(17 + side));
        effect_K6_init(s, static_cast<s16>(29 + s), 29, 0);
        appear(static_cast<u8>(29 + side));
    }
}

void Setup_VS_OBJ(s16 option) {
    Setup_VS_Names();
    if (My_char[0] != 20) {
        effect_75_init(42, 3, 0);
        appear(42, 5);
    }
    if (option == 0) effect_43_init(1, 0);
}

void Next_CPU_1st() {
    choiceSetup(false);
    if (G_No[1] == 5) {
        BGM_Request(kChoiceTune);
        Result_Object(56, kOrderSuddenly, 0, 1);
    }
    // Stays 1 during the slide; Next_CPU_2nd sets it to 0 when the choice opens, and Sel_CPU_Sub
    // to 2 when an opponent is taken.
    Time_Stop = 1;
    Unit_Of_Timer = 50;
    effect_A5_init();
    Choice_Slide_Commands();
}

void Choice_Slide_Commands() {
    Choice_Announcer();
    Next_Step = 0;
    Suicide[2] = 1;
    Cut_Scroll = 2;
    effect_58_init(kScenePlaceToo, 1, 3);
    effect_58_init(kSceneLowerLayer, 5, 2);
}

// Also the waiting half of Select_CPU_2nd. The result of Check_Auto_Cut is not needed, only its
// effect on Cut_Scroll; the step ends when Next_Step becomes non-zero.
void Next_CPU_2nd() {
    Check_Auto_Cut();
    if (Next_Step == 0) return;
    nextIndex();
    Time_Stop = 0;
}

void Next_CPU_3rd() {
    const s16 p = pl();
    switch (SC_No[1]) {
        case 0:
            Sel_CPU_Sub(p, newPresses(p));
            if (Sel_EM_Complete[p]) chosen();
            break;
        case 1:
            if (Choice_Fade_Count(false)) nextIndex();
            break;
        case 2:
            // From 100 this passes on the 30th frame. Without a speech the remaining 70 run in the
            // last sub-step, where a skip is allowed.
            if (--S_Timer > 70) break;
            SC_No[2] = 0;
            if (Check_EM_Speech()) {
                // Jumps over index 3, because Next_CPU_5th shows its own versus panel after the
                // speech.
                SC_No[0] = 4;
                SC_No[1] = 0;
            } else {
                SC_No[1] = 3;
            }
            break;
        default:
            if (Choice_Fade_Count(Scene_Cut != 0)) nextIndex();
            break;
    }
}

void Next_CPU_4th() {
    switch (SC_No[1]) {
        case 0:
            FadeInit();
            FadeIn(0, 4, 8);
            Forbid_Break = 0;
            bgPalCodeOffset[0] = kVersusPaletteOffset;
            BGM_Request(kVersusTune);
            S_Timer = 178;
            // Two frames of fade before S_Timer starts counting, so 178 still covers the rest of
            // the fade and the hold.
            Exit_Timer = 2;
            versusLayers(512);
            Setup_VS_OBJ(0);
            Suicide[0] = 1;
            FadeInit();
            SC_No[1] = 1;
            Front_Log("screen versus");
            break;
        case 1:
            FadeIn(0, 4, 8);
            if (--Exit_Timer <= 0) SC_No[1] = 2;
            break;
        case 2:
            if (Versus_Fade_Done()) SC_No[1] = 3;
            break;
        default:
            if (!Panel_Hold_Done()) break;
            SC_No[0] = 10;
            SC_No[1] = 0;
            break;
    }
}

void Next_CPU_6th() { SEL_CPU_X = 1; }
void Next_Bonus_End() { SEL_CPU_X = 2; }

// Until the loads are in, SEL_CPU_X keeps the 0 from screenFrame and the same index runs again.
// Index 5 is Next_CPU_6th, which gives 1 again if the screen is called once more.
void Wait_Load_Complete() {
    if (!loadsReady()) return;
    SEL_CPU_X = 1;
    SC_No[0] = 5;
}

void Wait_Load_Complete2() {
    if (!loadsReady()) return;
    SEL_CPU_X = 2;
    SC_No[0] = 10;
}

void Wait_Load_Complete3() {
    if (!loadsReady()) return;
    SEL_CPU_X = 2;
    SC_No[0] = 7;
}

s32 Select_CPU_First() {
    return screenFrame([] {
        switch (SC_No[0]) {
            case 0: Select_CPU_1st(); break;
            case 1: Select_CPU_2nd(); break;
            case 2: Select_CPU_3rd(); break;
            default: Select_CPU_4th(); break;
        }
    });
}

s32 Next_CPU() {
    // Tested here as well as in screenFrame so that Cut_Cut_Cut is not called and Scene_Cut keeps
    // its value during a break-in.
    if (Break_Into) return 0;
    Scene_Cut = static_cast<u8>(Cut_Cut_Cut());
    return screenFrame([] {
        // The choice runs 0, 1, 2 and then 3, or 4 when a boss speaks; both of those jump to 10,
        // which ends at 5. The bonus steps have 6 to 9.
        switch (SC_No[0]) {
            case 0: Next_CPU_1st(); break;
            case 1: Next_CPU_2nd(); break;
            case 2: Next_CPU_3rd(); break;
            case 3: Next_CPU_4th(); break;
            case 4: Next_CPU_5th(); break;
            case 5: Next_CPU_6th(); break;
            case 6: Next_Bonus_1st(); break;
            case 7: Next_Bonus_2nd(); break;
            case 8: Next_Bonus_3rd(); break;
            case 9: Next_Bonus_End(); break;
            case 10: Wait_Load_Complete(); break;
            default: Wait_Load_Complete2(); break;
        }
    });
}
