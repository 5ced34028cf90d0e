/*
 * Shows one row of an extra-option page, as either the option's name or its value. The spawner
 * refuses an option that the current page has no title for, then stores the screen row, the option
 * and the page in the work. The mover highlights the row first and then draws the text to match.
 */
#include "Source/Game/screen_effects/effC4.h"

#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/screen_effects/widget_channel.h"
#include "UlmSDK/ps2/flps2file.h"

namespace {
constexpr s16 kKind = 124, kRows = 7, kValues = 17;
constexpr s16 kNameX = -160, kValueX = 72, kY = 172, kRowStep = 13, kPriority = 68, kLetterSlot = 13;
constexpr u16 kNameColumn = 2, kValueColumn = 32, kFirstRow = 4;

// The cast to u8 keeps the result in 0..3 even for a negative buffer: -1 becomes 255 and gives
// page 3.
s16 page() { return static_cast<s16>(static_cast<u8>(Menu_Page_Buff) % 4); }
bool isValue(const WORK* wk) { return eff(wk).master_id != 0; }
s8 valueOf(const WORK* wk) { return save_w[1].extra_option.contents[page()][wk->char_index]; }

const char* valueText(const WORK* wk) {
    // A stored setting outside 0..16 gives null instead of a read past the row.
    const s8 v = valueOf(wk);
    return v >= 0 && v < kValues ? Ex_Letter_Data[page()][wk->char_index][v] : nullptr;
}
}  // namespace

s32 effect_C4_init(s16 id, s16 letter_type, s16 cursor_index, s16 master_player) {
    if (id < 0 || id > 1 || letter_type < 0 || letter_type >= kRows || Ex_Title_Data[page()][letter_type] == nullptr) {
        flLogOut("widget C4 refused: kind %d or option %d outside page %d\n", id, letter_type, page());
        return -1;
    }
    // Later rows have a smaller y: cursor_index 3 sits at 172 - 3 * 13 = 133.
    WORK* wk = take_shown_widget(kKind, master_player, 0, id != 0 ? kValueX : kNameX,
                                 static_cast<s16>(kY - kRowStep * cursor_index), kPriority, kLetterSlot);
    if (wk == nullptr) return -1;
    conn(wk).master_id = id;
    // type is the place on the screen and char_index the option within the page; the two need not
    // be equal.
    wk->type = static_cast<u8>(cursor_index);
    wk->char_index = letter_type;
    // The page the name and value belong to: a page change rebuilds them.
    wk->dir_step = page();
    if (!isValue(wk)) widget_lay_out_value(wk, Ex_Title_Data[page()][letter_type], false);
    return 0;
}

void effect_C4_move(WORK* wk) {
    if (widget_die_61(wk)) return;
    widget_row_highlight(wk);
    const bool lit = wk->my_clear_level == 0;
    const u16 row = static_cast<u16>(kFirstRow + 2 * wk->type);
    if (!isValue(wk)) {
        widget_put_text(wk, kNameColumn, row, lit, Ex_Title_Data[wk->dir_step][wk->char_index], "", '/');
        return;
    }
    // Set 0 is the base of comparison: the layout's last argument is true when set 1 differs from
    // it.
    const s8 set0 = save_w[0].extra_option.contents[page()][wk->char_index];
    widget_lay_out_value(wk, valueText(wk), valueOf(wk) != set0);
    widget_put_text(wk, kValueColumn, row, lit, valueText(wk), "", '/');
}
