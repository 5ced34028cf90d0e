/*
 * Spawns menu item labels and steps them through their slot's commands, and keeps an invisible
 * cursor work alive beside them. effect_61_init ties a label to a row, a cursor and a text index,
 * and lays out its glyphs. Each step effect_61_move first checks for the label's end, then runs
 * the command, takes the position, sets the dimming from the cursor and writes the text. Text and
 * resting place come from two tables sharing one index, so their entries must stay in the same
 * order.
 */
#include "Source/Game/screen_effects/eff61.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/screen_effects/widget_channel.h"

const char* const Menu_Letter_Data[kMenuLetters] = {
    "ARCADE", "VERSUS", "TRAINING", "SYSTEM DIRECTION", "REPLAY", "OPTION", "SELECT GAME",
    "GAME OPTION", "BUTTON CONFIG.", "SCREEN ADJUST", "SOUND", "SAVE#/#LOAD", "EXTRA OPTION", "EXIT",
    "X POSITION^^^", "Y POSITION^^^", "X RANGE^^^^^^", "Y RANGE^^^^^^", "FILTER^^^^^^^", "DEFAULT SETTING", "EXIT",
    "SAVE  DATA", "LOAD  DATA", "AUTO  SAVE", "EXIT",
    "DIFFICULTY^^^^^^ L         #H", "TIME LIMIT^^^^^^", "ROUNDS(1P)^^^^^^", "ROUNDS(VS)^^^^^^",
    "DAMAGE LEVEL^^^^ L     #H", "GUARD JUDGMENT^^", "ANALOG STICK^^^^", "HANDICAP(VS)^^^^", "PLAYER1(VS)^^^^^",
    "PLAYER2(VS)^^^^^", "DEFAULT SETTING", "EXIT",
    "CONTINUE", "REPLAY SAVE", "EXIT", "CONTINUE", "REPLAY SAVE", "EXIT",
    "DIRECTION", "SAVE", "LOAD", "EXIT",
    "GAME OPTION", "BUTTON CONFIG.", "SCREEN ADJUST", "SOUND", "SAVE#/#LOAD", "EXIT",
    "NORMAL TRAINING", "PARRYING TRAINING", "EXIT",
    "RESTART", "SAVE", "EXIT",
    "AUDIO", "BGM LEVEL", "SE LEVEL", "BGM SELECT", "DEFAULT SETTING", "BGM TEST", "EXIT",
};

// Pairs of x and y. Rows of a menu usually step right as they go down: labels 0 and 1 rest at
// -120, 156 and -104, 135.
const s16 Slide_Pos_Data_61[kMenuLetters][2] = {
    {-120, 156}, {-104, 135}, {-88, 114}, {-72, 93}, {-56, 72}, {-40, 51}, {-24, 30},
    {-120, 164}, {-104, 142}, {-88, 120}, {-72, 98}, {-56, 76}, {-40, 54}, {-24, 32},
    {-144, 164}, {-124, 142}, {-104, 120}, {-84, 98}, {-64, 76}, {-44, 54}, {-24, 32},
    {-104, 140}, {-88, 108}, {-72, 76}, {-24, 44},
    {-128, 169}, {-120, 156}, {-112, 143}, {-104, 130}, {-96, 117}, {-88, 104}, {-80, 91}, {-72, 78},
    {-64, 65}, {-56, 52}, {-48, 39}, {-40, 26},
    {-144, 88}, {-168, 64}, {-120, 40}, {48, 88}, {24, 64}, {72, 40},
    {-72, 124}, {-56, 92}, {-40, 60}, {-24, 28},
    {-104, 156}, {-88, 132}, {-72, 108}, {-56, 84}, {-40, 60}, {-24, 36},
    {-112, 132}, {-88, 92}, {-24, 52},
    {-40, 100}, {-19, 76}, {-19, 52},
    {-160, 163}, {-144, 145}, {-128, 127}, {-112, 109}, {-96, 91}, {-76, 68}, {-24, 28},
};

namespace {
constexpr s16 kLabel = 61, kCursor = 4;
constexpr s16 kLetterColour = 428, kLetterSlot = 13, kLabelPriority = 68, kPlatePriority = 20;
// Screen-font cell of row 0's text; each row two cells lower.
constexpr u16 kTextColumn = 10, kTextRow = 4;

// A label outside the table is still spawned and obeys commands, but it rests at the bare camera
// position and has no text.
bool validLabel(s16 n) { return n >= 0 && n < kMenuLetters; }
// The labels of the after-replay menu dim by brightness, not transparency.
bool replayPlate(s16 n) { return n >= 56 && n <= 58; }

s16 restX(const WORK* wk) {
    return static_cast<s16>(widget_camera_x(wk) + (validLabel(wk->char_index) ? Slide_Pos_Data_61[wk->char_index][0] : 0));
}
s16 restY(const WORK* wk) {
    return static_cast<s16>(widget_camera_y(wk) + (validLabel(wk->char_index) ? Slide_Pos_Data_61[wk->char_index][1] : 0));
}

// Each arrival takes one off Menu_Cursor_Move, so whoever starts the slides must have counted
// these labels in.
void slideIn(WORK* wk) {
    if (widget_slide_in(wk, restX(wk), restY(wk), kLabelPriority)) --Menu_Cursor_Move;
}

// Shows the label at its resting place without a slide, and leaves Menu_Cursor_Move alone.
void suddenly(WORK* wk) {
    if (wk->routine_no[1] == 0) {
        // Labels 56 to 58 go to priority 20, the others to 68.
        if (widget_act(wk, 1))
            widget_place(wk, restX(wk), restY(wk), replayPlate(wk->char_index) ? kPlatePriority : kLabelPriority);
        return;
    }
    widget_finish(wk);
}

void highlight(WORK* wk) {
    const bool lit = widget_on_cursor(wk);
    if (replayPlate(wk->char_index)) {
        // Off the cursor these three take bright level 8 and a clear level of 51, less than the
        // 128 of ordinary labels. Both values return to 0 on the cursor.
        wk->my_bright_type = lit ? 0 : 1;
        wk->my_bright_level = lit ? 0 : 8;
        wk->my_clear_level = lit ? 0 : 51;
        return;
    }
    // Label 1, VERSUS, fades further than its neighbours (179 against 128) while Connect_Status is
    // 0, but is fully lit under the cursor.
    wk->my_clear_level = lit ? 0 : (wk->char_index == 1 && Connect_Status == 0 ? 179 : 128);
}

void drawText(const WORK* wk) {
    if (!validLabel(wk->char_index)) return;
    // Row 3 lands on text row 4 + 2 * 3 = 10. The last argument names the characters shown as
    // blanks.
    widget_put_text(wk, kTextColumn, static_cast<u16>(kTextRow + 2 * wk->type), widget_on_cursor(wk),
                    Menu_Letter_Data[wk->char_index], "^#");
}
}  // namespace

s32 effect_61_init(s16 master, u8 dir_old, s16 sync_bg, s16 master_player, s16 char_ix, s16 cursor_index,
                   u16 letter_type) {
    WORK* wk = take_widget_work(kLabel, dir_old, master_player);
    if (wk == nullptr) return -1;
    EFF_WORK_CONN& c = conn(wk);
    c.master_id = master;
    wk->my_family = static_cast<s16>(sync_bg + 1);
    wk->char_index = char_ix;
    // The row number lives in `type`; drawText turns it into a text row.
    wk->type = static_cast<u8>(cursor_index);
    wk->old_cgnum = letter_type;
    wk->my_col_code = kLetterColour;
    wk->my_mts = kLetterSlot;
    wk->my_trans_mode = get_my_trans_mode(kLetterSlot);
    c.prio_reverse = 0;
    if (validLabel(char_ix)) {
        const s16 cell = widget_cell(letter_type);
        widget_lay_out(wk, Menu_Letter_Data[char_ix], letter_type, GlyphRules{cell, cell, '#', cell == 14});
    }
    return 0;
}

void effect_61_move(WORK* wk) {
    // Must come first: a label that has ended takes no command and is not drawn.
    if (widget_die_61(wk)) return;
    switch (wk->routine_no[0]) {
    case kOrderWait:
        widget_wait(wk);
        break;
    case kOrderSlideIn: slideIn(wk); break;
    case kOrderSuddenly: suddenly(wk); break;
    default: break;  // SLIDE_OUT keeps the label where it is
    }
    widget_take_position(wk);
    // Recomputed every step, so the dimming follows the cursor even when no command is running.
    highlight(wk);
    drawText(wk);
}

s32 effect_04_init(s16 death_type, s16 cg_type, s16 sync_bg, s16 priority) {
    // The cursor takes no commands: slot 0 is only the channel's check.
    WORK* wk = take_widget_work(kCursor, 0, death_type);
    if (wk == nullptr) return -1;
    wk->dir_old = 0;
    wk->type = static_cast<u8>(cg_type);
    wk->my_family = static_cast<s16>(sync_bg + 1);
    wk->position_z = priority;
    wk->disp_flag = 1;
    return 0;
}

void effect_04_move(WORK* wk) {
    // The cursor's whole step: it stays in the pool until its group's flag is found set.
    if (Check_Die_61(wk)) push_effect_work(wk);
}
