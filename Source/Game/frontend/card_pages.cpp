/*
 * Drives the memory-card pages through shared steps: set up under black, open the card screen,
 * fade in, then run it until it finishes and return to the menu it came from. directionCardPage is
 * the whole sequence for the rule sets' save and load, which differ only in the mode and the
 * starting position. The chosen card position is kept in Menu_Cursor_X[0], and its value from the
 * start of the frame in Menu_Cursor_X[1].
 */
#include "Source/Game/frontend/card_pages.h"

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/screen_effects/eff45.h"
#include "Source/Game/screen_effects/eff57.h"
#include "Source/Game/screen_effects/eff66.h"
#include "Source/PS2/mc/save_screen.h"
#include "Source/PS2/mc/vm_work.h"

namespace {
constexpr u8 kWindowSlot = 138;
constexpr u8 kDirectionTitleSlot = 112;
constexpr u8 kReplayTitleSlot = 110;
constexpr u8 kReplayPage = 6;

// The range test comes first, so Connect is never read outside its entries 0 and 1.
bool available(s16 pos) { return pos >= 0 && pos < 2 && vm_w.Connect[pos] != 0; }

// `pos` when available, else its pair when that is; -1 when neither.
s8 pairFree(s16 pos) {
    if (available(pos)) return static_cast<s8>(pos);
    // Flipping the lowest bit gives the other half of a pair: 0 and 1, 2 and 3, and so on.
    if (available(pos ^ 1)) return static_cast<s8>(pos ^ 1);
    return -1;
}

void directionCardPage(_TASK* task, bool save) {
    // Keeps the position held before this frame's step; Setup_Final_Cursor_Pos falls back on it
    // when its search meets an end while IO_Result is set.
    Menu_Cursor_X[1] = Menu_Cursor_X[0];
    Clear_Flash_Sub();
    switch (task->r_no[2]) {
    case 0:
        FadeOut(1, 255, 8);
        task->r_no[2] = 1;
        task->timer = 5;
        Menu_Suicide[1] = 1;
        Menu_Suicide[2] = 0;
        Card_Page_Open(kDirectionTitleSlot, 10, 2);
        break;
    case 1: Card_Page_Hold(task, 1, save ? 1 : 0); break;
    case 2:
        if (save)
            Setup_Save_Replay_2nd(task, 2);
        else
            Card_Page_Fade_In(task, 0);
        break;
    default:
        // A positive result keeps the page in this step; zero or less ends it and leads back to
        // the menu.
        if (SaveMove() > 0) break;
        IO_Result = 0x200;
        Load_Replay_MC_Sub(task, 0);
        break;
    }
}
}  // namespace

void Setup_Replay_Sub(s16, s16 slot, s16 kind, s16 owner) {
    effect_57_init(slot, kind, 0, kMenuTitle, 2);
    Order_Command(static_cast<u8>(slot), 1, 8, 1);
    effect_66_init(kWindowSlot, 8, owner, 0, -1, -1, 0x800C);
    Order[kWindowSlot] = 3;
    Order_Timer[kWindowSlot] = 1;
}

void Card_Page_Open(s16 title_slot, s16 title, s16 owner) {
    Menu_Cursor_X[0] = 0;
    Setup_BG(1, 512, 0);
    Setup_Replay_Sub(1, title_slot, title, owner);
    Clear_Flash_Init(4);
    Message_Data[0].kind_req = kMenuMessageKind;
}

void Card_Page_Hold(_TASK* task, s32 kind, s32 mode) {
    if (Menu_Sub_case1(task)) SaveInit(kind, mode);
}

void Card_Page_Fade_In(_TASK* task, s8 start) {
    if (!FadeIn(1, 25, 8)) return;
    // Set outright rather than counted up: step 3 is where directionCardPage begins calling
    // SaveMove. The position stored below can be -1 when no card is available.
    task->r_no[2] = 3;
    task->free[3] = 0;
    Menu_Cursor_X[0] = Setup_Final_Cursor_Pos(start, 8);
}

void Setup_Save_Replay_2nd(_TASK* task, s16) { Card_Page_Fade_In(task, Menu_Cursor_X[0]); }

s32 Load_Replay_MC_Sub(_TASK* task, s16) {
    // The page number picks both the menu to return to and the title slot to dismiss, so each page
    // clears the title it opened.
    if (task->r_no[1] == kReplayPage) {
        Leave_To_Mode_Menu(task);
        Order[kReplayTitleSlot] = 4;
        Order_Timer[kReplayTitleSlot] = 4;
    } else {
        Leave_To_Direction_Menu(task);
        Order[kDirectionTitleSlot] = 4;
        Order_Timer[kDirectionTitleSlot] = 4;
    }
    return 0;
}

s8 Setup_Final_Cursor_Pos(s8 pos, s16 dir) {
    s16 p = pos == -1 ? 0 : pos;
    if (const s8 found = pairFree(p); found >= 0) return found;
    const s16 step = dir == 4 ? -2 : 2;
    // Four steps of two cover all eight positions. From 0 with `dir` 8 the search visits 2, 4 and
    // 6, reaches 8, wraps to 0 and so ends on the pair it began with.
    for (int i = 0; i < 4; ++i) {
        p = static_cast<s16>(p + step);
        if (p < 0 || p >= 8) {
            // Past an end the search wraps only while no input moved it.
            if (IO_Result != 0) return Menu_Cursor_X[1];
            p = static_cast<s16>(p < 0 ? p + 8 : p - 8);
        }
        if (const s8 found = pairFree(p); found >= 0) return found;
    }
    return -1;
}

void Save_Direction(_TASK* task) { directionCardPage(task, true); }
void Load_Direction(_TASK* task) { directionCardPage(task, false); }
