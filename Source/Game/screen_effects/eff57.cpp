/*
 * Runs page titles and the translucent menu band through one command loop. effect_57_init fills a
 * pooled work, and effect_57_move then reads the slot's order, advances that command, takes the
 * position and draws. routine_no[0] picks the command and routine_no[1] its phase. dir_step is the
 * band's colour form, refreshed from Order_Dir when a change or wall command acts, while master_id
 * keeps the title's page.
 */
#include "Source/Game/screen_effects/eff57.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/screen_effects/widget_channel.h"

namespace {
constexpr s16 kTitleKind = 57;
// Titles and the frame follow no owner flag: owner 0 is never read.
constexpr s16 kNoOwner = 0;
constexpr s16 kWidgetPriority = 68;
constexpr u16 kTitleColumn = 10, kTitleRow = 1;

// By title id; 8 names no page.
constexpr const char* kTitles[] = {"MODE SELECT",  "OPTION",      "BUTTON CONFIG.", "SCREEN ADJUST",
                                   "SOUND",        "SAVE / LOAD", "EXTRA OPTION",   "GAME OPTION",
                                   nullptr,        "REPLAY",      "SYSTEM DIRECTION", "TRAINING"};
// The null entry counts too, so id 8 passes the range test and is caught by the null test in
// menu_title_name.
constexpr s16 kTitleCount = sizeof kTitles / sizeof kTitles[0];

// The band behind the labels, by form: screen rows 24..216, behind the
// labels' text.
constexpr u32 kFrameColours[] = {0x80203C78, 0x80206E3C, 0x80782828, 0x80645A1E, 0x805A2878};
constexpr s16 kFrameForms = sizeof kFrameColours / sizeof kFrameColours[0];
// Heights run up from the bottom edge: 8 + 192 = 200, which on 224 rows is row 24.
constexpr f32 kBandBottom = 8.0f, kBandHeight = 192.0f, kBandWidth = 384.0f;
constexpr s16 kBandPriority = 70;
constexpr s16 kOverlayFamily = 8;

// Shows the widget at its layer's camera on the step its delay ends;
// the next step finishes the command.
void appear(WORK* wk, bool newForm) {
    if (wk->routine_no[1] == 0) {
        if (!widget_act(wk, 1)) return;
        // Read when the delay ends, not when the command arrives, so a form written during the
        // delay still counts.
        if (newForm) wk->dir_step = Order_Dir[wk->dir_old];
        widget_place(wk, widget_camera_x(wk), widget_camera_y(wk), kWidgetPriority);
        return;
    }
    widget_finish(wk);
}

void slideIn(WORK* wk) {
    if (wk->routine_no[1] == 0) {
        if (widget_act(wk, 1)) widget_slide_start(wk, widget_camera_x(wk), widget_camera_y(wk), kWidgetPriority);
        return;
    }
    if (widget_slide_step(wk)) widget_finish(wk);
}

// Recolours the frame where it stands: no placement and no slide, but a hidden frame becomes
// visible.
void charChange(WORK* wk) {
    if (!widget_delay_done(wk)) return;
    wk->dir_step = Order_Dir[wk->dir_old];
    wk->disp_flag = 1;
    widget_finish(wk);
}

void drawBand(const WORK* wk) {
    if (No_Trans) return;
    njSetMatrix(nullptr, &BgMATRIX[kOverlayFamily]);
    draw_box(0.0, kBandBottom, kBandWidth, kBandHeight, menu_frame_colour(wk->dir_step), 0x60, kBandPriority);
}

void draw(const WORK* wk) {
    if (wk->disp_flag == 0) return;
    // The text sits in a fixed cell, so a slide moves the work's position but not the title.
    if (wk->char_index == kMenuTitle) SSPutStr2(kTitleColumn, kTitleRow, kWidgetLit, menu_title_name(eff(wk).master_id));
    if (wk->char_index == kMenuFrame) drawBand(wk);
}
}  // namespace

const char* menu_title_name(s16 id) {
    return id >= 0 && id < kTitleCount && kTitles[id] != nullptr ? kTitles[id] : "MENU ID";
}

// A form outside 0 to 4 falls back to the first colour.
u32 menu_frame_colour(s16 form) { return kFrameColours[form >= 0 && form < kFrameForms ? form : 0]; }

s32 effect_57_init(s16 dir_old, s16 id, s16 target_bg, s16 char_ix, s16 option) {
    WORK* wk = take_widget_work(kTitleKind, dir_old, kNoOwner);
    if (wk == nullptr) return -1;
    // The title's page, and the frame's first form.
    eff(wk).master_id = id;
    wk->dir_step = id;
    wk->my_family = static_cast<s16>(target_bg + 1);
    wk->char_index = char_ix;
    eff(wk).master_priority = option;
    return 0;
}

void effect_57_move(WORK* wk) {
    widget_follow_order(wk);
    switch (wk->routine_no[0]) {
    case kOrderSlideIn: slideIn(wk); break;
    case kOrderChange: charChange(wk); break;
    case kOrderSuddenly: appear(wk, false); break;
    case kOrderKill:
        // A finished kill must leave here, before the position and drawing steps use the work
        // again.
        if (EFF57_KILL(wk)) return;
        break;
    case kOrderWall: appear(wk, true); break;
    default: break;
    }
    widget_take_position(wk);
    draw(wk);
}
