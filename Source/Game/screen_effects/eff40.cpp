/*
 * Keeps the page selector's marks in step with the cursor and with the value being edited. Each
 * mark reads the selector's value from the rule set or the extra options, according to its
 * master_id, and compares it with the value it stands for. The exit mark also prints the three
 * choice words; the other kinds only record whether they are selected.
 */
#include "Source/Game/screen_effects/eff40.h"

#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/screen_effects/widget_channel.h"
#include "UlmSDK/ps2/flps2file.h"

const s16 Pos_Data_40[4][3] = {{0, 77, 70}, {0, 77, 72}, {0, 77, 68}, {0, 77, 68}};

namespace {
constexpr s16 kMark = 40, kLetterSlot = 13, kUnlitClear = 128;
enum MarkKind : u8 { kExit, kBack, kArrowLeft, kArrowRight };
// The stand-in draws the three choices as words on the selector's line.
constexpr const char* kWords[3] = {"PREV", "EXIT", "NEXT"};
constexpr u16 kColumn = 17, kWordStep = 5, kFirstRow = 4;

// The selector's value in the settings the page edits.
s8 selectorValue(const WORK* wk) {
    // The selector sits on the row after the page's last one, so Menu_Max is also its index in the
    // contents. The page is wrapped to the table's size (page 13 of the rule set reads page 3),
    // and a row outside the table reads as 0.
    const s16 row = Menu_Max;
    if (eff(wk).master_id == 0) {
        const s16 page = static_cast<s16>(static_cast<u8>(Menu_Page_Buff) % 10);
        return row >= 0 && row < 7 ? system_dir[1].contents[page][row] : 0;
    }
    const s16 page = static_cast<s16>(static_cast<u8>(Menu_Page_Buff) % 4);
    return row >= 0 && row < 8 ? save_w[1].extra_option.contents[page][row] : 0;
}

bool onSelector() { return Menu_Cursor_Y[0] == Menu_Max; }

void drawWords(const WORK* wk) {
    const u16 row = static_cast<u16>(kFirstRow + 2 * Menu_Max);
    for (s16 v = 0; v < 3; ++v)
        widget_put_text(wk, static_cast<u16>(kColumn + kWordStep * v), row, onSelector() && wk->rl_waza == v,
                        kWords[v], "");
}
}  // namespace

s32 effect_40_init(s16 id, s16 type, s16 char_ix, s16 sync_bg, s16 master_player, s16 master_priority) {
    // Both limits matter later: type indexes Pos_Data_40, and id chooses which settings are read.
    if (id < 0 || id > 1 || type < 0 || type > kArrowRight) {
        flLogOut("widget 40 refused: settings %d or mark %d out of range\n", id, type);
        return -1;
    }
    const s16* p = Pos_Data_40[type];
    WORK* wk = take_shown_widget(kMark, master_player, sync_bg, p[0], p[1], p[2], kLetterSlot);
    if (wk == nullptr) return -1;
    EFF_WORK_CONN& c = conn(wk);
    c.master_id = id;
    c.master_priority = master_priority;
    wk->type = static_cast<u8>(type);
    wk->char_index = wk->dir_step = char_ix;
    return 0;
}

void effect_40_move(WORK* wk) {
    if (widget_die_61(wk)) return;
    // Stored before anything is drawn, because drawWords picks the lit word from rl_waza.
    wk->rl_waza = selectorValue(wk);
    const bool selected = onSelector() && wk->rl_waza == conn(wk).master_priority;
    // The back picture and the arrows come with their artwork.
    if (wk->type != kExit) {
        wk->routine_no[1] = selected ? 1 : 0;
        return;
    }
    // 0 marks the label as lit and 128 as unlit. The words do not use this level; they are lit by
    // their own test of the cursor and value.
    wk->my_clear_level = selected ? 0 : kUnlitClear;
    drawWords(wk);
}
