/*
 * Shows the setting strings of the button, screen, option and sound menus. Kinds 23, 63 and 64
 * share valueMove: a waiting work lays out the current setting, a slide-in carries it to its
 * resting place, and the step then updates position, highlight and text. Kind 108 is placed at
 * spawn, has its own mover, and is displayed only while cursor 0 is on its row. The spawners check
 * the table positions and text kinds they store, because the movers index with them unchecked.
 */
#include "Source/Game/screen_effects/value_letters.h"

#include <array>
#include <utility>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/screen_effects/widget_channel.h"
#include "UlmSDK/ps2/flps2file.h"

// Rows 0 and 1 hold values; rows 2 and 3 hold the fixed labels of side 0 and side 1. The first
// eight labels are picture codes, which drawValue replaces with a button name.
const char* const Letter_Data_23[4][12] = {
    {"L.PUNCH", "M.PUNCH", "H.PUNCH", "L.KICK", "M.KICK", "H.KICK", "L.P+L.K", "M.P+M.K", "H.P+H.K", "PUNCH*3",
     "KICK*3", "NONE"},
    {"  OFF", "  ON"},
    {"  ^^^ ", "  ^^^ ", "  ^^^ ", "  ^^^ ", "  ^^^ ", "  ^^^ ", "  ^^^ ", "  ^^^ ", "VIBRATION", "DEFAULT SETTING",
     "EXIT", "PLAYER 1"},
    {"  ^^^ ", "  ^^^ ", "  ^^^ ", "  ^^^ ", "  ^^^ ", "  ^^^ ", "  ^^^ ", "  ^^^ ", "VIBRATION", "DEFAULT SETTING",
     "EXIT", "PLAYER 2"},
};

// Row 0 is offset by ten, so index 10 reads "0". Row 1 holds the sizes and row 2 a switch.
const char* const Letter_Data_63[3][21] = {
    {"-10", "-9", "-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1", "0",
     "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
    {"94%", "96%", "98%", "100%"},
    {"OFF", "ON"},
};

// One row per text kind. Unfilled entries are null, so an index past the last string but below 16
// yields no string.
const char* const Letter_Data_64[16][16] = {
    {"\"OFF\"", "\"/ON/\""},
    {"#;;;;;;;", "##;;;;;;", "###;;;;;", "####;;;;", "#####;;;", "######;;", "#######;", "########"},
    {"30", "60", "99", "{"},
    {"1", "3", "5", "7"},
    {"#;;;", "##;;", "###;", "####"},
    {"OLD", "NEW"},
    {"DISABLE", "ENABLE"},
    {"OFF", "ON"},
    {"HUMAN", "CPU"},
    {"ENGLISH", "JAPANESE"},
    {"SYSTEM  NORMAL", "SYSTEM  ORIGINAL"},
    {"Stereo", "Monaural"},
    {"Silence", "-14", "-13", "-12", "-11", "-10", "-9", "-8", "-7", "-6", "-5", "-4", "-3", "-2", "-1",
     "Standard"},
    {"Arrange", "Original"},
    {"-PLAY(A)"},
    {" STOP(B) BUTTON-"},
};

namespace {
// The track titles are ours: "TRACK 01" to "TRACK 67", the same in both sets.
using Title = std::array<char, 9>;
constexpr std::array<Title, kTrackTitles> kTitles = [] {
    std::array<Title, kTrackTitles> t{};
    // Titles count from 1 while i counts from 0: i = 9 gives the digits 10 / 10 and 10 % 10, hence
    // "TRACK 10".
    for (int i = 0; i < kTrackTitles; ++i)
        t[i] = {'T', 'R', 'A', 'C', 'K', ' ', static_cast<char>('0' + (i + 1) / 10),
                static_cast<char>('0' + (i + 1) % 10), '\0'};
    return t;
}();
// Expands the index pack into one pointer per title behind the two hints. Title n, counted from 0,
// is therefore entry 2 + n, and soundString depends on that offset.
template <size_t... I>
constexpr std::array<const char*, 2 + kTrackTitles> soundList(std::index_sequence<I...>) {
    return {"-PLAY(  )", " STOP(  ) BUTTON-", kTitles[I].data()...};
}
constexpr auto kSetDC = soundList(std::make_index_sequence<kTrackTitles>{});
constexpr auto kSetAC = soundList(std::make_index_sequence<kTrackTitles>{});
}  // namespace

const char* const* const Letter_Data_A8[2] = {kSetDC.data(), kSetAC.data()};

// x and y offsets from the layer's camera, by position index. The x values are for side 0; restOf
// shifts them for side 1.
const s16 Slide_Pos_Data_23[22][2] = {
    {-100, 164}, {-100, 151}, {-100, 138}, {-100, 125}, {-100, 112}, {-100, 99}, {-100, 86}, {-100, 73},
    {-88, 60},
    {-148, 164}, {-148, 151}, {-148, 138}, {-148, 125}, {-148, 112}, {-148, 99}, {-148, 86}, {-148, 73},
    {-152, 60}, {-152, 47}, {-152, 34},
    {-96, 34}, {0, 0},
};
// Indexed by the menu row itself, unlike the tables for kinds 23 and 64, which take a separate
// position index.
const s16 Slide_Pos_Data_63[5][2] = {{40, 164}, {60, 142}, {80, 120}, {100, 98}, {120, 76}};
const s16 Slide_Pos_Data_64[18][2] = {
    {96, 76}, {20, 169}, {16, 156}, {24, 143}, {32, 130}, {52, 117}, {48, 104}, {56, 91}, {64, 78},
    {72, 65}, {80, 52}, {-88, 156}, {16, 163}, {32, 145}, {48, 127}, {64, 109}, {80, 91}, {96, 68},
};
const s16 Pos_Data_A8[4][2] = {{52, 81}, {52, 68}, {0, 52}, {192, 32}};

namespace {
constexpr s16 kButtons = 23, kScreen = 63, kOption = 64, kSound = 108;
constexpr u16 kScreenFont = 28743;
constexpr s16 kLetterColour = 428, kLetterSlot = 13, kSoundSlot = 14;
constexpr s16 kValuePriority = 68, kOptionPriority = 70, kBarPriority = 69;
constexpr u8 kBarClear = 128, kUnlitClear = 128;
constexpr s16 kSideShift = 192;  // player 2's column
constexpr u8 kHeadingSlots[2] = {91, 103};
constexpr s16 kFixedRows = 12, kButtonRows = 8, kHeadingRow = 11;
// The stand-in's screen-font cells: the two button columns (labels, and
// values ten cells right), the values right of the labels, row 0 of a page.
constexpr u16 kSideColumn[2] = {2, 26}, kValueShift = 10, kValueColumn = 32, kFirstRow = 4, kHeadingLine = 2;
// A 64 resting left of the layer's centre (the system-direction switch)
// stands where the labels do.
constexpr u16 kLabelColumn = 10;
// The music-test line by place: the hints above and on the row, the title below.
constexpr s16 kSoundRowShift[4] = {-1, 0, 1, 0};
constexpr s16 kSoundRows = 2 + kTrackTitles;
constexpr u8 kSubHint = 0, kSubTitle = 2, kSubBar = 3;

// Called before a work is taken, so a refused spawn has nothing to give back. The log names the
// accepted range, 0 to n - 1.
bool within(s16 kind, const char* what, s16 v, s16 n) {
    if (v >= 0 && v < n) return true;
    flLogOut("widget %d refused: %s %d outside 0..%d\n", kind, what, v, n - 1);
    return false;
}

// The string at `v` of a table row of `n` entries; null past its end.
const char* entry(const char* const* row, s16 n, s32 v) { return v >= 0 && v < n ? row[v] : nullptr; }

// Has to run before any layout, which reads its font base from old_cgnum. The family is the layer
// number plus one: layer 2 gives family 3.
void setUp(WORK* wk, s16 sync_bg, u16 base, s16 mts) {
    wk->my_family = static_cast<s16>(sync_bg + 1);
    wk->old_cgnum = base;
    wk->my_col_code = kLetterColour;
    wk->my_mts = mts;
    wk->my_trans_mode = get_my_trans_mode(mts);
    conn(wk).prio_reverse = 0;
}

// --- 23, 63, 64: the value and its string ------------------------------

bool fixedLabel(const WORK* wk) { return eff(wk).master_priority != 0; }

// The index into the kind's string row that the settings give now.
s32 currentValue(const WORK* wk) {
    switch (wk->id) {
    case kButtons:
        // A fixed label is its own index, the menu row. A value comes from group 1 of
        // Convert_Buff, by side and row.
        return fixedLabel(wk) ? wk->type : Convert_Buff[1][eff(wk).master_id & 1][wk->type];
    case kScreen:
        switch (wk->type) {
        // Shifts an adjustment of -10..10 to a table index: -3 becomes 7, where the string is
        // "-3".
        case 0: return X_Adjust + 10;
        case 1: return Y_Adjust + 10;
        // Sizes go up in twos from 94: 98 gives (98 - 94) / 2 = 2, the string "98%".
        case 2: return (Disp_Size_H - 94) / 2;
        case 3: return (Disp_Size_V - 94) / 2;
        default: return sys_w.screen_mode;
        }
    // Kind 64: group, sub-group and row, which effect_64_init has limited to 4, 2 and 12.
    default: return Convert_Buff[eff(wk).master_priority][wk->cg_type][wk->type];
    }
}

// Each case passes its table's row length, so a setting out of range gives null and not a
// neighbouring row's string.
const char* valueString(const WORK* wk, s32 v) {
    switch (wk->id) {
    case kButtons: return entry(Letter_Data_23[wk->char_index], kFixedRows, v);
    case kScreen: return entry(Letter_Data_63[wk->dir_step], 21, v);
    default: return entry(Letter_Data_64[wk->char_index], 16, v);
    }
}

// Screen strings have fixed measures; the other kinds take theirs from the font base. Kind 64
// alone passes '/', which occurs in strings such as "/ON/".
GlyphRules rulesOf(const WORK* wk) {
    if (wk->id == kScreen) return {16, 12, '\0', false};
    const s16 cell = widget_cell(wk->old_cgnum);
    return {cell, cell, wk->id == kOption ? '/' : '\0', false};
}

// Lays the current value out; dir_timer keeps which one the glyphs show.
void layOutValue(WORK* wk) {
    const s32 v = currentValue(wk);
    wk->dir_timer = static_cast<s16>(v);
    const char* s = valueString(wk, v);
    widget_lay_out(wk, s ? s : "", wk->old_cgnum, rulesOf(wk));
}

// Adds the camera on each call, so the target follows the layer as it scrolls. Side 1 at position
// 0 rests at camera x - 100 + 192, that is 92 right of the camera.
void restOf(const WORK* wk, s16& x, s16& y) {
    const s16* p = wk->id == kButtons ? Slide_Pos_Data_23[wk->dir_step]
                   : wk->id == kScreen ? Slide_Pos_Data_63[wk->type]
                                       : Slide_Pos_Data_64[wk->dir_step];
    const s16 side = wk->id == kButtons && (eff(wk).master_id & 1) ? kSideShift : 0;
    x = static_cast<s16>(widget_camera_x(wk) + p[0] + side);
    y = static_cast<s16>(widget_camera_y(wk) + p[1]);
}

// A heading is known by its slot alone, so one spawned into a slot other than 91 or 103 would be
// lit like an ordinary row.
bool heading(const WORK* wk) {
    return wk->id == kButtons && (wk->dir_old == kHeadingSlots[0] || wk->dir_old == kHeadingSlots[1]);
}

bool lit(const WORK* wk) {
    if (heading(wk)) return true;
    // Kind 23 leaves the test to widget_on_cursor; kinds 63 and 64 compare their row with cursor
    // 0.
    return wk->id == kButtons ? widget_on_cursor(wk) : wk->type == static_cast<u8>(Menu_Cursor_Y[0]);
}

void drawValue(const WORK* wk) {
    const u16 row = static_cast<u16>(kFirstRow + 2 * wk->type);
    if (wk->id != kButtons) {
        // Position 11, with x -88, is the entry this picks out.
        const bool left = wk->id == kOption && Slide_Pos_Data_64[wk->dir_step][0] < 0;
        // Uses the index kept by layOutValue and not the live setting, so the text agrees with the
        // glyphs last laid out.
        widget_put_text(wk, left ? kLabelColumn : kValueColumn, row, lit(wk), valueString(wk, wk->dir_timer), "", '/');
        return;
    }
    const u16 side = kSideColumn[eff(wk).master_id & 1];
    if (!fixedLabel(wk)) {
        widget_put_text(wk, static_cast<u16>(side + kValueShift), row, lit(wk), valueString(wk, wk->dir_timer), "");
        return;
    }
    // The button rows' label is the pad button's picture: named here.
    char button[] = "BUTTON 0";
    const bool named = wk->type < kButtonRows;
    // Row 0 becomes "BUTTON 1" and row 7 "BUTTON 8". Later rows also write here, but named is
    // false for them and the buffer goes unused.
    button[7] = static_cast<char>('1' + wk->type);
    widget_put_text(wk, side, wk->type == kHeadingRow ? kHeadingLine : row, lit(wk),
                    named ? button : valueString(wk, wk->dir_timer), "^");
}

void valueMove(WORK* wk) {
    // Nothing below may run once this returns true, as the work has ended.
    if (widget_die_61(wk)) return;
    switch (wk->routine_no[0]) {
    case kOrderWait:
        widget_wait(wk);
        // Repeated on each waiting step so that an edited setting shows at once. During a slide-in
        // the glyphs keep the value they had.
        layOutValue(wk);
        break;
    case kOrderSlideIn: {
        s16 x = 0, y = 0;
        restOf(wk, x, y);
        const bool ended = widget_slide_in(wk, x, y, wk->id == kOption ? kOptionPriority : kValuePriority);
        // Kind 23 alone reports its arrival, taking one off in the step its slide ends; kinds 63
        // and 64 slide without touching the count.
        if (ended && wk->id == kButtons) --Menu_Cursor_Move;
        break;
    }
    default: break;  // CHAR_CHANGE and SUDDENLY do nothing in these kinds
    }
    // Comes after the switch so that a slide's new place is used in the same step.
    widget_take_position(wk);
    wk->my_clear_level = lit(wk) ? 0 : kUnlitClear;
    drawValue(wk);
}

// --- A8 ------------------------------------------------------------------

u8 subKind(const WORK* wk) { return static_cast<u8>(eff(wk).master_id); }

const char* soundString(const WORK* wk) {
    // The slot's Order_Dir entry plus the sub-kind: a title (sub-kind 2) with Order_Dir 5 reads
    // entry 7, "TRACK 06". The low bit of bgm_type picks the list.
    return entry(Letter_Data_A8[sys_w.bgm_type & 1], kSoundRows, Order_Dir[wk->dir_old] + subKind(wk));
}

void soundLayOut(WORK* wk) {
    const char* s = soundString(wk);
    const s16 cell = widget_cell(wk->old_cgnum);
    widget_lay_out(wk, s ? s : "", wk->old_cgnum, GlyphRules{cell, cell, '\0', false});
}
}  // namespace

s32 effect_23_init(s16 id, s16 dir_old, s16 sync_bg, s16 master_player, s16 letter_type, s16 cursor_index,
                   s16 char_offset, s16 pos_index, s16 type) {
    // The text kind is checked only for values, since a fixed label ignores letter_type and picks
    // its table row by side.
    if (!within(kButtons, "side", id, 2) || !within(kButtons, "row", cursor_index, kFixedRows) ||
        !within(kButtons, "position", pos_index, 22) || (type == 0 && !within(kButtons, "text kind", letter_type, 4)))
        return -1;
    WORK* wk = take_widget_work(kButtons, dir_old, master_player);
    if (wk == nullptr) return -1;
    EFF_WORK_CONN& c = conn(wk);
    c.master_id = id;
    c.master_priority = type;
    // Labels of side 0 use row 2 of Letter_Data_23, those of side 1 row 3.
    wk->char_index = type != 0 ? static_cast<s16>(id + 2) : letter_type;
    wk->type = static_cast<u8>(cursor_index);
    wk->dir_step = pos_index;
    setUp(wk, sync_bg, static_cast<u16>(char_offset), kLetterSlot);
    // Has to follow the assignments above: the lookup reads the side, row, label flag and text
    // kind from the work.
    layOutValue(wk);
    return 0;
}

s32 effect_63_init(s16 dir_old, s16 sync_bg, s16 master_player, s16 letter_type, s16 cursor_index) {
    if (!within(kScreen, "row", cursor_index, 5)) return -1;
    WORK* wk = take_widget_work(kScreen, dir_old, master_player);
    if (wk == nullptr) return -1;
    wk->type = static_cast<u8>(cursor_index);
    // letter_type picks the strings while cursor_index picks the setting, so the two must agree:
    // row 2, a size, needs letter_type 2 or 3 to read percentages.
    wk->dir_step = letter_type == 0 || letter_type == 1 ? 0 : letter_type == 2 || letter_type == 3 ? 1 : 2;
    setUp(wk, sync_bg, kScreenFont, kLetterSlot);
    layOutValue(wk);
    return 0;
}

s32 effect_64_init(s16 dir_old, s16 sync_bg, s16 master_player, s16 letter_type, s16 cursor_index,
                   s16 char_offset, s16 pos_index, s16 convert_id, s16 convert_id2) {
    // Group, sub-group and row together index Convert_Buff; the text kind and position index the
    // string and place tables.
    if (!within(kOption, "text kind", letter_type, 16) || !within(kOption, "row", cursor_index, 12) ||
        !within(kOption, "position", pos_index, 18) || !within(kOption, "group", convert_id, 4) ||
        !within(kOption, "sub-group", convert_id2, 2))
        return -1;
    WORK* wk = take_widget_work(kOption, dir_old, master_player);
    if (wk == nullptr) return -1;
    conn(wk).master_priority = convert_id;
    wk->cg_type = static_cast<u8>(convert_id2);
    wk->char_index = letter_type;
    wk->type = static_cast<u8>(cursor_index);
    wk->dir_step = pos_index;
    setUp(wk, sync_bg, static_cast<u16>(char_offset), kLetterSlot);
    layOutValue(wk);
    return 0;
}

s32 effect_A8_init(s16 id, s16 dir_old, s16 sync_bg, s16 master_player, s16 cursor_index, s16 char_ix,
                   s16 pos_index) {
    if (!within(kSound, "sub-kind", id, 4) || !within(kSound, "position", pos_index, 4)) return -1;
    WORK* wk = take_widget_work(kSound, dir_old, master_player);
    if (wk == nullptr) return -1;
    conn(wk).master_id = id;
    wk->type = static_cast<u8>(cursor_index);
    wk->dir_step = pos_index;
    setUp(wk, sync_bg, static_cast<u16>(char_ix), kSoundSlot);
    // Placed at its final position here, since this kind's mover has no slide-in.
    widget_place(wk, static_cast<s16>(widget_camera_x(wk) + Pos_Data_A8[pos_index][0]),
                 static_cast<s16>(widget_camera_y(wk) + Pos_Data_A8[pos_index][1]),
                 id == kSubBar ? kBarPriority : kValuePriority);
    // The bar has no string, so it skips the layout and gets its own colour and clear level.
    if (id == kSubBar) {
        wk->my_col_code = 0;
        wk->my_clear_level = kBarClear;
    } else {
        soundLayOut(wk);
    }
    return 0;
}

void effect_23_move(WORK* wk) { valueMove(wk); }
void effect_63_move(WORK* wk) { valueMove(wk); }
void effect_64_move(WORK* wk) { valueMove(wk); }

void effect_A8_move(WORK* wk) {
    if (widget_die_61(wk)) return;
    wk->disp_flag = wk->type == static_cast<u8>(Menu_Cursor_Y[0]) ? 1 : 0;
    const u8 sub = subKind(wk);
    if (sub != kSubHint && sub != kSubTitle) {
        widget_take_position(wk);
        return;  // the bar comes with the artwork; sub-kind 1 draws nothing
    }
    // Laid out on each step because Order_Dir can change the title. It must precede the centring
    // below, which reads the new glyph positions.
    soundLayOut(wk);
    if (sub == kSubTitle) {
        // The title takes the shared flash level, so it pulses in time with whatever else uses it.
        wk->my_clear_level = Flash_Synchro;
        const EFF_WORK_CONN& c = conn(wk);
        // Half the last glyph's offset is taken off x to centre the title: an offset of 80 at
        // position 2 gives camera x + 0 - 40. An empty string has no glyph and is not shifted.
        const s16 last = c.num_of_conn > 0 ? c.conn[c.num_of_conn - 1].nx : 0;
        xy_set_pos(wk->xyz[0], static_cast<s16>(widget_camera_x(wk) + Pos_Data_A8[wk->dir_step][0] - last / 2));
    }
    widget_take_position(wk);
    widget_put_text(wk, kValueColumn, static_cast<u16>(kFirstRow + 2 * wk->type + kSoundRowShift[wk->dir_step]), true,
                    soundString(wk), "");
}
