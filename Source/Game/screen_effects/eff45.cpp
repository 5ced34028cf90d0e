/*
 * Runs message windows whose state lives in four shared slots that the screens write. A window
 * copies its slot's order into routine_no[0] and acts on it each step: show, hide, or change,
 * which blanks the text for a number of steps and then loads the requested message. Drawing uses
 * the kind and message kept in the window's old_rno, so a new request in the slot is not seen
 * until a change has finished. A close order or a kill gives the work back.
 */
#include "Source/Game/screen_effects/eff45.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/screen_effects/widget_channel.h"
#include "UlmSDK/ps2/flps2file.h"

MESSAGE_DATA Message_Data[kMessageSlots];

const char* const msgMenuTbl[1][kMessageLines] = {
    {"OK to quit without saving the system data?", "", "               :OK     :CANCEL"},
};

const char* const msgSysDirSelectorTbl[kSelectorHelps] = {
    "Return to the previous page.", "Exit this mode and return to the Menu Screen.", "Proceed to the next page."};

// Counts only lines with text: the quit question has an empty middle line, so it gives 2.
s16 Message_Line_Count(u8 kind, u8 message) {
    if (kind != kMenuMessageKind || message != 0) return 1;
    s16 n = 0;
    for (const char* line : msgMenuTbl[0])
        if (line[0] != '\0') ++n;
    return n;
}

namespace {
constexpr s16 kMessageKind = 45, kLetterColour = 428, kMessageFont = 12;
constexpr u16 kFirstRow = 21, kColumns = 48;
constexpr u8 kNone = 255;

// The mask keeps the index within the four slots.
MESSAGE_DATA& slotOf(const WORK* wk) { return Message_Data[wk->dir_old & 3]; }

// The text of (kind, message), placed by the slot.
void build(WORK* wk, u8 kind, u8 message) {
    const MESSAGE_DATA& m = slotOf(wk);
    wk->old_rno[0] = kind;
    wk->old_rno[1] = message;
    widget_place(wk, static_cast<s16>(widget_camera_x(wk) + m.pos_x), static_cast<s16>(widget_camera_y(wk) + m.pos_y),
                 m.pos_z);
}

void setup(WORK* wk) {
    MESSAGE_DATA& m = slotOf(wk);
    m.contents = m.request;
    m.kind_cnt = m.kind_req;
    build(wk, m.kind_cnt, m.request);
}

void change(WORK* wk) {
    // The first step of a change only hides the window; the timer starts counting on the next one.
    // With a timer of 3 the new message appears on the fourth step.
    if (wk->routine_no[1] == 0) {
        wk->disp_flag = 0;
        wk->routine_no[1] = 1;
        return;
    }
    MESSAGE_DATA& m = slotOf(wk);
    // The timer has to be at least 1 when a change is ordered: it is unsigned, so 0 would wrap to
    // 255 and keep the window hidden for much longer.
    if (--m.timer != 0) return;
    wk->disp_flag = 1;
    setup(wk);
    // Putting the slot back to show ends the change. The next step sees a different order and
    // clears routine_no[1], ready for another change.
    m.order = kMessageShow;
}

void draw(const WORK* wk) {
    if (wk->disp_flag == 0) return;
    const u8 kind = static_cast<u8>(wk->old_rno[0]), message = static_cast<u8>(wk->old_rno[1]);
    if (kind == kMenuMessageKind && message == 0) {
        // One left edge for all lines, so the lines keep their alignment.
        size_t widest = 0;
        for (const char* line : msgMenuTbl[0]) widest = std::max(widest, std::strlen(line));
        // The longest line has 42 characters, so all of them start at column (48 - 42) / 2 = 3.
        const u16 x = static_cast<u16>(widest < kColumns ? (kColumns - widest) / 2 : 0);
        for (s16 i = 0; i < kMessageLines; ++i)
            if (msgMenuTbl[0][i][0] != '\0') SSPutStr2(x, static_cast<u16>(kFirstRow + i), kWidgetUnlit, msgMenuTbl[0][i]);
        return;
    }
    char line[24];
    std::snprintf(line, sizeof line, "MESSAGE %u:%u", kind, message);
    const bool selector_help =
        kind == kSysDirMessageKind && message >= kFirstSelectorHelp && message < kFirstSelectorHelp + kSelectorHelps;
    // Messages 116 to 118 map to helps 0 to 2; anything else prints its numbers, such as "MESSAGE
    // 3:40". Here the line is centred by its own length.
    const char* text = selector_help ? msgSysDirSelectorTbl[message - kFirstSelectorHelp] : line;
    SSPutStr2(static_cast<u16>((kColumns - std::strlen(text)) / 2), kFirstRow, kWidgetUnlit, text);
}
}  // namespace

s32 effect_45_init(s16 id, s16 sync_bg, s16 master_player) {
    if (id < 0 || id >= kMessageSlots) {
        flLogOut("widget 45 refused: message slot %d out of range\n", id);
        return -1;
    }
    WORK* wk = take_widget_work(kMessageKind, id, master_player);
    if (wk == nullptr) return -1;
    wk->my_family = static_cast<s16>(sync_bg + 1);
    wk->my_col_code = kLetterColour;
    wk->my_mts = kMessageFont;
    wk->my_trans_mode = get_my_trans_mode(kMessageFont);
    MESSAGE_DATA& m = Message_Data[id];
    m.contents = kNone;
    // Taking over the slot's order now means the first step does not treat it as a new one.
    wk->routine_no[0] = m.order;
    build(wk, m.kind_req, m.request);
    return 0;
}

void effect_45_move(WORK* wk) {
    MESSAGE_DATA& m = slotOf(wk);
    if (Check_Die_61(wk) || m.order == kMessageClose) {
        push_effect_work(wk);
        return;
    }
    // Only a different order restarts the sub-step, so a change that is still counting down
    // carries on.
    if (wk->routine_no[0] != m.order) {
        wk->routine_no[0] = m.order;
        wk->routine_no[1] = 0;
    }
    switch (wk->routine_no[0]) {
    case kMessageShow: wk->disp_flag = 1; break;
    case kMessageChange: change(wk); break;
    case kMessageHide:
        wk->disp_flag = 0;
        // Repeated on every hidden step, so a request written while the order is still hide is
        // lost; write it together with the change order.
        m.request = m.contents = kNone;
        break;
    default: break;
    }
    widget_take_position(wk);
    draw(wk);
}
