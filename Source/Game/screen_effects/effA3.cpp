/*
 * Draws the text labels of the training and replay menus from a table of strings. effect_A3_init
 * checks its arguments against the tables before it takes a work, so a refusal costs no pool
 * entry. effect_A3_move picks the string anew on each step: fixed kinds use the index kept in the
 * work, value kinds read theirs from Training[2], so a changed setting shows without a respawn.
 */
#include "Source/Game/screen_effects/effA3.h"

#include "Source/Game/effects/eff_work.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/training.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/screen_effects/widget_channel.h"
#include "UlmSDK/ps2/flps2file.h"

// The value kinds after a settings menu line up with its first four rows: kind 1's ACTION, GUARD,
// QUICK STANDING and STUN have their values in kinds 2, 3, 4 and 5.
const char* const Letter_Data_A3[kLetterKindsA3][kLettersA3] = {
    {"NORMAL MODE", "RECORDING MODE", "REPLAY", "DUMMY SETTING", "TRAINING OPTION", "BUTTON CONFIG.",
     "CHARACTER CHANGE", "EXIT"},
    {"ACTION$............", "GUARD$.............", "QUICK STANDING$....", "STUN$..............", "DEFAULT SETTING",
     "EXIT"},
    {"STAND", "CROUCH", "JUMP", "CPU", "HUMAN"},
    {"AUTO GUARD", "NO GUARD", "ALL GUARD", "PARRYING", "RANDOM GUARD", "RANDOM PARRYING", "ALL RANDOM"},
    {"OFF", "ON", "RANDOM"},
    {"OFF", "ON"},
    {"S.A.GAUGE$.........", "ATTACK DATA$.......", "DAMAGE$............$L    $H", "DIFFICULTY$........$L        $H",
     "DEFAULT SETTING", "EXIT"},
    {"NORMAL", "MAX START", "INFINITY", "MAXIMUM"},
    {"OFF", "ON"},
    {"$ *", "$ **", "$ ***", "$ ****"},
    {"$ *", "$ **", "$ ***", "$ ****", "$ *****", "$ ******", "$ *******", "$ ********"},
    {"DUMMY RECORDING", "PARRYING TRAINING", "TRAINING OPTION", "BUTTON CONFIG.", "CHARACTER CHANGE", "EXIT"},
    {"STAND", "CROUCH", "JUMP"},
    {"NORMAL", "MAX START", "INFINITY"},
    {"NORMAL", "MAX START", "INFINITY"},
    {"OFF", "ON"},
    {"ACTION(PLAYER)$......", "S.A.GAUGE(DUMMY)$....", "AUTO PARRYING$.......", "S.A.GAUGE(PLAYER)$...",
     "DEFAULT SETTING", "EXIT"},
    {"STAND", "CROUCH", "JUMP"},
    {"NORMAL", "MAX START", "INFINITY", "MAXIMUM"},
    {"OFF", "ON"},
    {"NORMAL", "MAX START", "INFINITY", "MAXIMUM"},
    {"RECORDING", "TRAINING"},
    {"REPLAY DATA", "FINISHED$!"},
};

// Same order as Letter_Data_A3. The 0 entries (kinds 0, 1, 6, 11, 16, 21 and 22) show the text
// chosen at spawn.
const u8 Contents_Check_Data_A3[kLetterKindsA3] = {0, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0,
                                                   1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0};

namespace {
constexpr s16 kLabel = 103, kHeadingRow = 99, kMessageKind = 22;
constexpr u8 kHeadingPalette = 10;

// Checks only the string index; the caller must have checked the kind.
const char* letter(s16 kind, s32 v) { return v >= 0 && v < kLettersA3 ? Letter_Data_A3[kind][v] : nullptr; }

bool valueKind(s16 kind) { return Contents_Check_Data_A3[kind] != 0; }

s32 shownIndex(const WORK* wk) {
    const EFF_WORK& e = eff(wk);
    if (!valueKind(wk->type)) return wk->cg_type;
    // Eight options per player, in two pages of four: player 1, page 1, row 2 reads 8 + 4 + 2 =
    // 14. The masks keep the index within 0..15.
    return Training[2].option((e.master_id & 1) * 8 + (wk->dir_step & 1) * 4 + (e.master_priority & 3));
}

// The entries a menu offers only once they can be used.
bool greyed(const WORK* wk) {
    const s16 row = eff(wk).master_priority;
    if (Record_Data_Tr == 0 && ((wk->type == 0 && row == 2) || (wk->type == 11 && row == 1))) return true;
    // Option 0 is player 0, page 0, row 0 in shownIndex's numbering.
    return wk->type == 0 && row == 1 && Training[2].option(0) == 3;
}
}  // namespace

s32 effect_A3_init(s16 id, s16 kind, s16 row, s16 text, s16 death_type, s16 pos_x, s16 pos_y, s16 buff) {
    const bool known = kind >= 0 && kind < kLetterKindsA3;
    // The kind is tested first because it indexes both tables. A value kind needs a row and page
    // that fit the option index, and its text goes unchecked since it is not used; a fixed kind
    // needs a string, and so may sit on heading row 99.
    if (!known || (valueKind(kind) ? (row < 0 || row > 3 || buff < 0 || buff > 1) : letter(kind, text) == nullptr)) {
        flLogOut("widget A3 refused: kind %d text %d row %d page %d outside the tables\n", kind, text, row, buff);
        return -1;
    }
    WORK* wk = take_font_label(kLabel, id, kind, row, text, death_type, pos_x, pos_y);
    if (wk == nullptr) return -1;
    wk->dir_step = buff;
    return 0;
}

void effect_A3_move(WORK* wk) {
    if (widget_die_61(wk)) return;
    const s16 row = eff(wk).master_priority;
    const char* s = letter(wk->type, shownIndex(wk));
    if (s == nullptr) return;  // a stray setting shows nothing
    const bool heading = row == kHeadingRow;
    const u8 palette = heading ? kHeadingPalette : Menu_Cursor_Y[0] == row ? kWidgetLit : kWidgetUnlit;
    SSPutStr_Bigger(xy_pos(wk->xyz[0]), xy_pos(wk->xyz[1]), palette, s, heading ? 1.4f : 1.2f, greyed(wk) ? 1 : 0,
                    wk->type < kMessageKind ? 1 : 2);
}
