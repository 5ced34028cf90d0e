/*
 * Drives the panels and windows of the menus and the pause through slide, pulse, flash, show,
 * suspend and kill commands. effect_66_init decodes `option` once into shape, colour and clear
 * level, but keeps the raw value because placement and drawing test its bits again. effect_66_move
 * checks the kill group, runs the command, updates the position and draws. Pictures are written as
 * text, while see-through shapes are queued for sorted drawing, the pause ones by a separate
 * request.
 */
#include "Source/Game/screen_effects/eff66.h"

#include <cstdio>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/screen_effects/widget_channel.h"
#include "UlmSDK/ps2/flps2file.h"

// Indexed by the low 14 bits of `option`. effect_66_init copies columns 0 to 3 into shell_ix, and
// the rest into charset_id, my_clear_level and rl_waza.
const s16 EFF66_Half_OBJ_Data[kHalfObjShapes][7] = {
    {-192, 384, 16, 48, 0, 128, 1},  {-144, 144, 12, 156, 1, 42, 1}, {-64, 128, 0, 96, 0, 128, 1},
    {-184, 368, -40, 208, 1, 77, 1}, {120, 144, 40, 80, 1, 42, 2},   {128, 144, -26, 180, 0, 128, 1},
    {-168, 336, -16, 80, 0, 128, 1}, {0, 160, 0, 80, 0, 128, 1},     {-200, 400, 0, 256, 0, 179, 1},
    {-72, 144, 0, 96, 1, 93, 1},     {-72, 144, 0, 96, 0, 128, 1},   {200, 368, -40, 156, 1, 77, 1},
    {-184, 368, -40, 156, 1, 77, 1}, {-184, 368, -54, 160, 1, 64, 1}, {-176, 352, -32, 192, 1, 77, 1},
};

// Three peaks of 255, ending on 128, so a flashed window stays at that level and not at the one it
// was spawned with.
const u8 Flash_Data_66[14] = {0, 128, 255, 128, 0, 128, 255, 128, 0, 128, 255, 128, 0, 128};

namespace {
constexpr s16 kWindow = 66, kLetterColour = 428, kWindowSlot = 13;
constexpr u16 kHalfObj = 0x8000, kPauseObj = 0x4000, kShapeMask = 0x3FFF;
// Both flag bits plus a shape number: 0xC004 is shape 4, 0xC005 shape 5 and 0xC00A shape 10.
constexpr u16 kPauseWindow = 0xC004, kPauseWindowSide = 0xC005, kPauseWindowCorner = 0xC00A;
// The half-object colours: white for shapes 9, 10 and 13, else black.
constexpr s16 kBlackBox = 1, kWhiteBox = 3;
// The place of a sliding window (places 7 and 8): x, y, priority.
constexpr s16 Slide_Pos_Data_66[2][3] = {{-24, 12, 70}, {168, 12, 70}};
// Where a window shows by place is not known yet: each shows at its
// layer's camera, at the sliding windows' priority.
constexpr s16 kPlacePriority = 70;
constexpr s16 kPulseStep = 8, kPulseTop = 128, kFlashLast = 13;
// The rule and extra-option pages' page number (picture 64, the number in
// the second picture): the stand-in writes "PAGE n" at the title's line.
constexpr s16 kPageNumberPicture = 64;
constexpr u16 kPageColumn = 36, kPageRow = 1;

// The option is stored signed, so 0xC004 reads back as -16380. Without the cast it would never
// equal the unsigned constants.
u16 optionOf(const WORK* wk) { return static_cast<u16>(eff(wk).master_priority); }
bool halfObj(const WORK* wk) { return (optionOf(wk) & kHalfObj) != 0; }
bool pauseObj(const WORK* wk) { return (optionOf(wk) & (kHalfObj | kPauseObj)) == (kHalfObj | kPauseObj); }
// The pause windows keep the screen place their placement gives.
bool fixedPlace(const WORK* wk) {
    const u16 o = optionOf(wk);
    return o == kPauseWindow || o == kPauseWindowSide || o == kPauseWindowCorner;
}

// Counts the delay; on its last step shows and places the window. True then.
bool placement(WORK* wk) {
    // rl_waza carries the shape's display mode, 1 unless its table row says otherwise.
    if (!widget_act(wk, wk->rl_waza)) return false;
    widget_place(wk, widget_camera_x(wk), widget_camera_y(wk), kPlacePriority);
    const u16 o = optionOf(wk);
    if (pauseObj(wk)) {
        // Pause windows replace the camera place just set with a fixed screen place.
        wk->position_x = 0;
        wk->position_y = 40;
        // Shape 5 serves both sides: place 10 goes left to -96, any other place right to 80.
        if (o == kPauseWindowSide) wk->position_x = wk->type == 10 ? -96 : 80;
        if (o == kPauseWindowCorner) {
            wk->position_x = 192;
            wk->position_y = 76;
            wk->position_z = 3;
        }
    }
    return true;
}

void slideIn(WORK* wk) {
    if (wk->routine_no[1] == 0) {
        if (!widget_act(wk, wk->rl_waza)) return;
        // Place 8 stops 192 further right than place 7; any other place shares the stop of 7.
        const s16* p = wk->type == 8 ? Slide_Pos_Data_66[1] : Slide_Pos_Data_66[0];
        widget_slide_start(wk, static_cast<s16>(widget_camera_x(wk) + p[0]), static_cast<s16>(widget_camera_y(wk) + p[1]),
                           p[2]);
        return;
    }
    if (widget_slide_step(wk)) widget_finish(wk);
}

// Pulses the clear level and never finishes by itself, so it runs until another command replaces
// it. After the delay, phase 1 lowers the level by 8 a step and phase 2 raises it.
void bowan(WORK* wk) {
    if (wk->routine_no[1] == 0) {
        placement(wk);
        return;
    }
    if (wk->routine_no[1] == 1) {
        wk->my_clear_level = static_cast<s16>(wk->my_clear_level - kPulseStep);
        // The last step may overshoot: 127 falls in 16 steps to -1, which is held at 0 before the
        // climb starts.
        if (wk->my_clear_level < 0) {
            wk->my_clear_level = 0;
            wk->routine_no[1] = 2;
        }
        return;
    }
    wk->my_clear_level = static_cast<s16>(wk->my_clear_level + kPulseStep);
    if (wk->my_clear_level >= kPulseTop) {
        // Turning back at 127 keeps the level below 128; the climb from 0 also takes 16 steps.
        wk->my_clear_level = kPulseTop - 1;
        wk->routine_no[1] = 1;
    }
}

void suddenly(WORK* wk) {
    if (wk->routine_no[1] == 0) {
        placement(wk);
        return;
    }
    widget_finish(wk);
}

void flash(WORK* wk) {
    if (wk->routine_no[1] == 0) {
        placement(wk);
        // Runs on each step of the delay too, so the flash starts from entry 0 whatever an
        // interrupted one left behind.
        wk->old_rno[0] = 0;
        wk->my_clear_level = Flash_Data_66[0];
        return;
    }
    // The index moves before the read, so the first step after placement shows entry 1, and entry
    // 13 ends the command.
    wk->my_clear_level = Flash_Data_66[++wk->old_rno[0]];
    if (wk->old_rno[0] == kFlashLast) widget_finish(wk);
}

// The stand-in of the pictures that read: the rule pages' number, the
// versus result's heading and its win and lose plates (places 26 left, 27
// right; the dimmed plates read nothing).
constexpr s16 kMenuSprites = 71;
constexpr s16 kHeadingPicture = 9, kWinPicture = 12, kLosePicture = 13;
constexpr u16 kHeadingCell[2] = {17, 3};
constexpr u16 kPlateColumn[2] = {12, 30}, kPlateRow = 7;

void drawPictureText(const WORK* wk) {
    if (wk->char_index == kPageNumberPicture) {
        char heading[16];
        // Even the longest s16, "PAGE -32768", needs 12 bytes with its terminator.
        std::snprintf(heading, sizeof heading, "PAGE %d", wk->dir_step);
        widget_put_text(wk, kPageColumn, kPageRow, true, heading, "");
        return;
    }
    if (wk->char_index != kMenuSprites) return;
    if (wk->dir_step == kHeadingPicture) {
        widget_put_text(wk, kHeadingCell[0], kHeadingCell[1], true, "VERSUS RESULT", "");
        return;
    }
    // The place test also guards the column lookup below, which has entries just for places 26 and
    // 27.
    if ((wk->dir_step != kWinPicture && wk->dir_step != kLosePicture) || (wk->type != 26 && wk->type != 27)) return;
    widget_put_text(wk, kPlateColumn[wk->type - 26], kPlateRow, wk->dir_step == kWinPicture,
                    wk->dir_step == kWinPicture ? "WIN" : "LOSE", "");
}

void draw(WORK* wk) {
    if (!halfObj(wk)) {
        drawPictureText(wk);  // the pictures come with the window artwork
        return;
    }
    if (pauseObj(wk)) {
        // Outside a pause the window keeps its state and obeys commands, but nothing is queued.
        if (Pause_Down) sort_push_requestB(wk);
        return;
    }
    sort_push_requestA(wk);
}
}  // namespace

s16 effect_66_init(s16 slot, s16 kind, s16 owner, s16 layer, s16 picture, s16 picture2, s16 option) {
    const u16 o = static_cast<u16>(option);
    // Tested before a work is taken, so a refusal costs no pool entry. 0x800E, shape 14, is the
    // last one accepted.
    if ((o & kHalfObj) && (o & kShapeMask) >= kHalfObjShapes) {
        flLogOut("widget 66 refused: shape %d out of range\n", o & kShapeMask);
        return -1;
    }
    WORK* wk = take_widget_work(kWindow, slot, owner);
    if (wk == nullptr) return -1;
    wk->type = static_cast<u8>(kind);
    wk->char_index = picture;
    wk->dir_step = picture2;
    wk->my_family = static_cast<s16>(layer + 1);
    eff(wk).master_priority = option;
    // Defaults for pictures; a see-through shape overwrites the display mode, clear level and
    // colour below.
    wk->rl_waza = 1;
    wk->my_mts = kWindowSlot;
    wk->my_trans_mode = get_my_trans_mode(kWindowSlot);
    wk->my_col_code = kLetterColour;
    if (option == 1) wk->my_clear_level = 128;
    if (o & kHalfObj) {
        const s16 shape = static_cast<s16>(o & kShapeMask);
        const s16* row = EFF66_Half_OBJ_Data[shape];
        for (s16 i = 0; i < 4; ++i) wk->shell_ix[i] = row[i];
        wk->charset_id = static_cast<u8>(row[4]);
        wk->my_clear_level = row[5];
        wk->rl_waza = static_cast<s8>(row[6]);
        wk->my_col_code = shape == 9 || shape == 10 || shape == 13 ? kWhiteBox : kBlackBox;
    }
    return 0;
}

void effect_66_move(WORK* wk) {
    // The group flag ends the window whatever its slot commands, and ahead of any drawing.
    if (Check_Die_61(wk)) {
        push_effect_work(wk);
        return;
    }
    widget_follow_order(wk);
    switch (wk->routine_no[0]) {
    case kOrderSlideIn: slideIn(wk); break;
    case kOrderBowan: bowan(wk); break;
    case kOrderSuddenly: suddenly(wk); break;
    case kOrderKill:
        if (EFF57_KILL(wk)) return;
        break;
    // Hides the window but keeps its work, so a later command can show it again.
    case kOrderSuspend: wk->disp_flag = 0; break;
    case kOrderFlash: flash(wk); break;
    default: break;
    }
    // The three fixed windows skip this update, which would replace the place set by placement.
    if (!fixedPlace(wk)) {
        widget_take_position(wk);
    }
    draw(wk);
}
