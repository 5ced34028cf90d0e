/*
 * Draws menu labels whose content is looked up again on every step. A label is checked against the
 * tables when it is made; after that each step picks an index, either the label's own or the
 * current option value, and draws a button picture or a string for it. The highlight is also
 * worked out afresh from the cursor, so no state has to be updated when the cursor or an option
 * changes.
 */
#include "Source/Game/screen_effects/eff10.h"

#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/screen_effects/widget_channel.h"
#include "UlmSDK/ps2/flps2file.h"

const char* const button_string_data[kButtonStringGroups][kButtonStrings] = {
    {"CONTINUE", "BUTTON CONFIG.", "EXIT", "QUIT GAME ?", "RESTART", "CHARACTER CHANGE", "QUIT TRAINING?"},
    {"YES", "NO"},
    {"L.PUNCH", "M.PUNCH", "H.PUNCH", "L.KICK", "M.KICK", "H.KICK", "L.P+L.K", "M.P+M.K", "H.P+H.K", "PUNCH*3",
     "KICK*3", "NONE"},
    {"VIBRATION OFF", "VIBRATION ON"},
    {"DEFAULT SETTING"},
    {"0", "1", "2", "3", "4", "5", "6", "7"},
    {"CONTINUE", "TRAINING MENU", "EXIT", "QUIT GAME ?"},
    {"PLAYER 1", "PLAYER 2"},
};

const u8 Contents_Check_Data[kButtonStringGroups] = {0, 0, 1, 1, 0, 0, 0, 0};

namespace {
constexpr s16 kLabel = 10, kIconGroup = 5;
constexpr s16 kOptionRows = 12;
constexpr f32 kIconWidth = 22, kIconHeight = 17, kIconPriority = 1;

const char* text(s16 group, s32 v) {
    return v >= 0 && v < kButtonStrings ? button_string_data[group][v] : nullptr;
}

// Groups 2 and 3 read the option buffer of the label's side and row; the others keep the index
// stored in cg_type.
s32 shownIndex(const WORK* wk) {
    const EFF_WORK& e = eff(wk);
    if (Contents_Check_Data[wk->type] == 0) return wk->cg_type;
    return Convert_Buff[1][e.master_id & 1][e.master_priority];
}
}  // namespace

s32 effect_10_init(s16 id, s16 group, s16 row, s16 text_ix, s16 death_type, s16 pos_x, s16 pos_y) {
    const bool value = group >= 0 && group < kButtonStringGroups && Contents_Check_Data[group] != 0;
    // A value group ignores text_ix when drawn, so its row is checked instead, since that row
    // indexes the option work. For the fixed groups a null text refuses the label, which limits
    // group 5 to pictures 0 to 7.
    if (group < 0 || group >= kButtonStringGroups || (!value && text(group, text_ix) == nullptr) ||
        (value && (row < 0 || row >= kOptionRows))) {
        flLogOut("widget 10 refused: group %d text %d row %d outside the tables\n", group, text_ix, row);
        return -1;
    }
    if (take_font_label(kLabel, id, group, row, text_ix, death_type, pos_x, pos_y) == nullptr) return -1;
    return 0;
}

void effect_10_move(WORK* wk) {
    // Frozen, not even dying, while the game is paused with the menu up.
    if (Game_pause == kGamePaused && Pause_Down == 0) return;
    if (widget_die_61(wk)) return;
    const EFF_WORK& e = eff(wk);
    const s16 x = xy_pos(wk->xyz[0]), y = xy_pos(wk->xyz[1]);
    const s32 v = shownIndex(wk);
    if (wk->type == kIconGroup) {
        // Cells are 8 pixels wide and high, and the picture is shifted 6 left and 5 up: cell (10,
        // 5) gives pixel (74, 35).
        dispButtonImage2(static_cast<f32>(8 * x - 6), static_cast<f32>(8 * y - 5), kIconPriority, kIconWidth,
                         kIconHeight, 0, static_cast<u8>(v));
        return;
    }
    const char* s = text(wk->type, v);
    if (s == nullptr) return;  // a stray option byte shows nothing
    const bool lit = Menu_Cursor_Y[e.master_id & 1] == e.master_priority;
    SSPutStr2(static_cast<u16>(x), static_cast<u16>(y), lit ? kWidgetLit : kWidgetUnlit, s);
}
