/*
 * Shows the current value of each rule on the page being edited. A label keeps only its rule index
 * and cursor row; every step reads the value, its highest setting and its default from the tables
 * for the current page, so an edit or a page change shows without remaking the label.
 */
#include "Source/Game/screen_effects/eff51.h"

#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/screen_effects/widget_channel.h"
#include "UlmSDK/ps2/flps2file.h"

namespace {
constexpr s16 kValue = 51, kRows = 7;
constexpr s16 kX = 112, kY = 184, kRowStep = 18, kPriority = 68, kLetterSlot = 13;
constexpr u16 kColumn = 36, kFirstRow = 4;
constexpr const char* kSwitch[2] = {"OFF", "ON"};
constexpr const char* kSteps[4] = {"1", "2", "3", "4"};

s16 page() { return static_cast<s16>(static_cast<u8>(Menu_Page_Buff) % 10); }
s8 valueOf(const WORK* wk) { return system_dir[1].contents[page()][wk->char_index]; }
// Compares with the default rule set, not with the value the page was opened with.
bool changed(const WORK* wk) { return valueOf(wk) != Dir_Default_Data.contents[page()][wk->char_index]; }
s8 highest(const WORK* wk) { return Dir_Menu_Max_Data[page()][wk->char_index]; }
}  // namespace

// The highest setting chooses the wording: 1 gives OFF or ON, and 3 gives "1" to "4", so value 2
// reads "3". Other ranges, and values outside 0 to h, have no text.
const char* rule_value_text(s8 h, s8 v) {
    if (v < 0 || v > h) return nullptr;
    if (h == 1) return kSwitch[v];
    return h == 3 ? kSteps[v] : nullptr;
}

s32 effect_51_init(s16 letter_type, s16 cursor_index, s16 master_player) {
    // The rule index is used directly as the row in the contents, default and maximum tables, so
    // it is limited here.
    if (letter_type < 0 || letter_type >= kRows) {
        flLogOut("widget 51 refused: rule %d outside 0..%d\n", letter_type, kRows - 1);
        return -1;
    }
    // Layer 0, as every rule page's value.
    WORK* wk = take_shown_widget(kValue, master_player, 0, kX, static_cast<s16>(kY - kRowStep * cursor_index), kPriority,
                                 kLetterSlot);
    if (wk == nullptr) return -1;
    wk->type = static_cast<u8>(cursor_index);
    wk->char_index = letter_type;
    return 0;
}

void effect_51_move(WORK* wk) {
    if (widget_die_61(wk)) return;
    widget_row_highlight(wk);
    const char* text = rule_value_text(highest(wk), valueOf(wk));
    widget_lay_out_value(wk, text, changed(wk));
    widget_put_text(wk, kColumn, static_cast<u16>(kFirstRow + 2 * wk->type), wk->my_clear_level == 0, text, "");
}
