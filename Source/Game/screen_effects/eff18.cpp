/*
 * Shows one rule name per menu row, found from a message number. The number is split into a page
 * and a row when the label is made, and a number with no name is refused there. Each step repeats
 * the lookup from char_index, sets the highlight, pads the name with dots to a fixed width and
 * prints it on the line of its cursor row. The step relies on the earlier refusal and does not
 * test the name again.
 */
#include "Source/Game/screen_effects/eff18.h"

#include <algorithm>
#include <cstring>

#include "Source/Game/effects/eff_work.h"
#include "Source/Game/screen_effects/widget_channel.h"
#include "UlmSDK/ps2/flps2file.h"

const char* const Sys_Dir_Rule_Name[kRulePages][kRulesPerPage] = {
    {"GROUND PARRYING", "ANTI-AIR PARRYING", "AIR PARRYING", "PARRYING COMMAND INPUT TIME", "GUARD PARRYING",
     "GUARD PARRYING C. INPUT TIME"},
    {"GUARD", "ABSOLUTE GUARD", "GUARD DISTANCE", "GUARD DAMAGE", "KO WHILE GUARDING"},
    {"FORWARD DASH", "BACK DASH", "JUMP", "HIGH-JUMP", "QUICK STANDING"},
    {"THROW", "GRAPPLE DEFENSE", "GRAPPLE DEFENSE CONTROLS"},
    {"LEAP ATTACK", "LEAP ATTACK CONTROLS", "PERSONAL ACTION", "PERSONAL ACTION AFTER KO"},
    {"SUPER ARTS", "SUPER MOVE", "EX MOVE", "EX MOVE ENERGY REQUIREMENT"},
    {"TARGET COMBO", "SUPER MOVE/SUPER ARTS CANCEL", "SUPER ARTS CANCEL", "HIGH-JUMP CANCEL",
     "HIGH-JUMP CANCEL TYPE"},
    {"AIR GUARD", "AUTO AIR RECOVERY", "KNOCK DOWNS FROM AIR", "EXTREME GUARD DAMAGE", "S.A. GAUGE MAX START",
     "S.A. GAUGE ROUND RESET"},
    {"GROUND CHAIN COMBO", "AIR CHAIN COMBO", "CANCEL NORMAL MOVES", "HIGH JUMP FROM ALL MOVES",
     "DASH FROM ALL MOVES", "SUPER M. TO SUPER M. CANCEL"},
    {"ALL SUPER ARTS", "SUPER A. TO SUPER A. CANCEL", "AIR COMBO SKILL", "MISSED MOVE S.A. GAUGE BUILD"},
};

namespace {
constexpr s16 kLabel = 18, kMessagesPerPage = 12, kLabelWidth = 31;
constexpr s16 kX = -143, kY = 199, kRowStep = 18, kPriority = 68, kMessageFont = 12;
// The stand-in's screen-font cells: the name column, row 0's line.
constexpr u16 kColumn = 2, kFirstRow = 4;

// Each page spans 12 message numbers and only the even ones name a rule: 26 is page 2, row 1,
// "BACK DASH". Odd numbers, pages past the last and rows past a page's last rule give null.
const char* ruleName(s16 disp_index) {
    if (disp_index < 0 || disp_index % 2 != 0) return nullptr;
    const s16 page = static_cast<s16>(disp_index / kMessagesPerPage);
    const s16 row = static_cast<s16>(disp_index % kMessagesPerPage / 2);
    return page < kRulePages && row < kRulesPerPage ? Sys_Dir_Rule_Name[page][row] : nullptr;
}
}  // namespace

s32 effect_18_init(s16 disp_index, s16 cursor_id, s16 sync_bg, s16 master_player) {
    const char* name = ruleName(disp_index);
    if (name == nullptr) {
        flLogOut("widget 18 refused: message %d names no rule\n", disp_index);
        return -1;
    }
    // Rows go down the layer as y falls by 18: cursor row 2 is placed at 199 - 36 = 163.
    WORK* wk = take_shown_widget(kLabel, master_player, sync_bg, kX, static_cast<s16>(kY - kRowStep * cursor_id),
                                 kPriority, kMessageFont);
    if (wk == nullptr) return -1;
    wk->type = static_cast<u8>(cursor_id);
    wk->char_index = disp_index;
    return 0;
}

void effect_18_move(WORK* wk) {
    if (widget_die_61(wk)) return;
    widget_row_highlight(wk);
    // The name padded with dots, as the message table gives it.
    char text[kLabelWidth + 1];
    const char* name = ruleName(wk->char_index);
    // The name cannot be null here, because effect_18_init takes no work for a message without
    // one.
    const size_t n = std::strlen(name);
    // The dots go in first and the name is copied over them without its terminator, so "JUMP" is
    // followed by 27 dots. The terminator then goes in the 32nd byte.
    std::memset(text, '.', kLabelWidth);
    std::memcpy(text, name, std::min(n, static_cast<size_t>(kLabelWidth)));
    text[kLabelWidth] = '\0';
    widget_put_text(wk, kColumn, static_cast<u16>(kFirstRow + 2 * wk->type), wk->my_clear_level == 0, text, "");
}
