/*
 * Holds the steps that menu widgets share, from taking a work to putting out its text. For
 * commanded widgets, dir_old names a slot in `Order` and `Order_Timer`, routine_no[0] holds the
 * command taken up and routine_no[1] its sub-step. A command is taken up, its delay is counted,
 * the widget acts, and the slot is cleared on finishing. Positions are kept in 16.16 fixed point,
 * with whole pixels in the upper half.
 */
#include "Source/Game/screen_effects/widget_channel.h"

#include <cstring>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/flps2file.h"

namespace {
constexpr s16 kOwners = 4;
// The three values depend on each other. The steps cover 64, 59, 54 and so on, which is 372 px
// after eight and 396 after nine, so the stop is reached on the ninth. Braking allows 442 px
// before the speed reaches 0; a longer run would not arrive.
constexpr s16 kSlideRun = 384, kSlideSpeed = -64, kSlideBrake = 5;
constexpr u16 kNarrowFont = 28839;

const BG_LAYER* layerOf(const WORK* wk) {
    const s16 layer = static_cast<s16>(wk->my_family - 1);
    return layer >= 0 && layer < kBgLayers ? &bg_w.bgw[layer] : nullptr;
}
}  // namespace

WORK* take_widget_work(s16 kind, s16 slot, s16 owner) {
    // Both values index shared tables later without another check, so a bad one is refused before
    // a work is taken.
    if (slot < 0 || slot >= static_cast<s16>(kOrderSlots) || owner < 0 || owner >= kOwners) {
        flLogOut("widget %d refused: slot %d or owner %d out of range\n", kind, slot, owner);
        return nullptr;
    }
    // Every widget kind is of run list 4 with work_id 16.
    WORK* wk = take_effect_work(kind);
    if (wk == nullptr) return nullptr;
    wk->dir_old = slot;
    eff(wk).master_player = owner;
    return wk;
}

WORK* take_font_label(s16 kind, s16 id, s16 type, s16 row, s16 text, s16 owner, s16 x, s16 y) {
    WORK* wk = take_widget_work(kind, 0, owner);
    if (wk == nullptr) return nullptr;
    eff(wk).master_id = id;
    eff(wk).master_priority = row;
    wk->type = static_cast<u8>(type);
    wk->cg_type = static_cast<u8>(text);
    widget_place(wk, x, y, 0);
    wk->disp_flag = 1;
    return wk;
}

u8 Check_Die_61(const WORK* wk) { return Menu_Suicide[eff(wk).master_player & 3]; }

// On true the work is already back in the pool, so the caller must return without touching it.
bool widget_die_61(WORK* wk) {
    if (Check_Die_61(wk) == 0) return false;
    push_effect_work(wk);
    return true;
}

void widget_wait(WORK* wk) {
    wk->routine_no[0] = Order[wk->dir_old];
    if (wk->routine_no[0] != 0) wk->routine_no[1] = 0;
}

// Changes the shared timer although the work is const, so call it once per step for a slot. A
// delay of 1 is over on the first call, 3 on the third.
bool widget_delay_done(const WORK* wk) { return --Order_Timer[wk->dir_old] == 0; }

s16 widget_camera_x(const WORK* wk) {
    const BG_LAYER* l = layerOf(wk);
    return l ? l->wxy[0].disp.pos : 0;
}

s16 widget_camera_y(const WORK* wk) {
    const BG_LAYER* l = layerOf(wk);
    return l ? l->wxy[1].disp.pos : 0;
}

// Until the delay ends the old display flag stands, so a hidden widget stays hidden while it
// waits.
bool widget_act(WORK* wk, s8 disp) {
    if (!widget_delay_done(wk)) return false;
    wk->routine_no[1] = 1;
    wk->disp_flag = disp;
    return true;
}

void widget_place(WORK* wk, s16 x, s16 y, s16 z) {
    // Going through unsigned types keeps the shift defined for negative pixels: -52 becomes
    // 0xFFCC0000, which is -52 in 16.16.
    wk->xyz[0].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(x)) << 16);
    wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(y)) << 16);
    wk->position_z = z;
}

void widget_slide_start(WORK* wk, s16 stop_x, s16 y, s16 z) {
    widget_place(wk, static_cast<s16>(stop_x + kSlideRun), y, z);
    wk->hit_quake = stop_x;
    wk->mvxy.a[0].sp = kSlideSpeed * 0x10000;
    wk->mvxy.d[0].sp = kSlideBrake * 0x10000;
}

bool widget_slide_step(WORK* wk) {
    wk->xyz[0].cal += wk->mvxy.a[0].sp;
    wk->mvxy.a[0].sp += wk->mvxy.d[0].sp;
    // The ninth step of a slide overshoots by 12 px, so the position is set back to the stop
    // exactly.
    if (xy_pos(wk->xyz[0]) > wk->hit_quake) return false;
    xy_set_pos(wk->xyz[0], wk->hit_quake);
    return true;
}

bool widget_on_cursor(const WORK* wk) { return wk->type == static_cast<u8>(Menu_Cursor_Y[eff(wk).master_id & 1]); }

bool EFF57_KILL(WORK* wk) {
    if (!widget_delay_done(wk)) return false;
    push_effect_work(wk);
    return true;
}

// An unchanged command returns early, so its sub-step carries on instead of starting over.
void widget_follow_order(WORK* wk) {
    const u8 order = Order[wk->dir_old];
    if (wk->routine_no[0] == order) return;
    wk->routine_no[0] = order;
    wk->routine_no[1] = 0;
}

void widget_finish(WORK* wk) {
    wk->routine_no[0] = kOrderWait;
    Order[wk->dir_old] = 0;
}

void widget_take_position(WORK* wk) {
    wk->position_x = xy_pos(wk->xyz[0]);
    wk->position_y = xy_pos(wk->xyz[1]);
}

// Sub-step 0 waits out the delay and then only places the widget at the start of its run; motion
// begins on the next call. The command is compared first, so a new one breaks off a delay or a
// slide midway.
bool widget_slide_in(WORK* wk, s16 x, s16 y, s16 z) {
    const u8 slot = static_cast<u8>(wk->dir_old);
    if (Order[slot] != kOrderSlideIn) {
        wk->routine_no[0] = Order[slot];
        wk->routine_no[1] = 0;
        return false;
    }
    if (wk->routine_no[1] == 0) {
        if (widget_act(wk, 1)) widget_slide_start(wk, x, y, z);
        return false;
    }
    if (!widget_slide_step(wk)) return false;
    if (Order[slot] == kOrderSlideIn) Order[slot] = 0;
    wk->routine_no[0] = kOrderWait;
    return true;
}

s16 widget_cell(u16 base) { return base == kNarrowFont ? 8 : 14; }

// A space or half byte moves the pen without using a list entry. With advance 8 and half '/',
// "1/2" puts its glyphs at 0 and 12. The half test comes first, so a '/' used that way is not
// raised. Glyphs beyond kEffConnParts are dropped.
void widget_lay_out(WORK* wk, const char* s, u16 base, const GlyphRules& rules) {
    EFF_WORK_CONN& c = conn(wk);
    s16 pen = 0, n = 0;
    for (; *s != '\0' && n < kEffConnParts; ++s) {
        // Unsigned, so bytes from 128 up add to the glyph base instead of subtracting from it.
        const u8 ch = static_cast<u8>(*s);
        if (ch == ' ') {
            pen = static_cast<s16>(pen + rules.space);
            continue;
        }
        if (rules.half != '\0' && ch == static_cast<u8>(rules.half)) {
            pen = static_cast<s16>(pen + rules.advance / 2);
            continue;
        }
        EFF_WORK_CONN_PART& p = c.conn[n++];
        const bool raised = rules.raised_slash && ch == '/';
        p.nx = static_cast<s16>(raised ? pen - 8 : pen);
        p.ny = static_cast<s16>(raised ? 17 : 0);
        p.col = 0;
        p.chr = static_cast<u16>(base + ch);
        pen = static_cast<s16>(pen + rules.advance);
    }
    c.num_of_conn = n;
}

WORK* take_shown_widget(s16 kind, s16 owner, s16 layer, s16 x, s16 y, s16 z, s16 mts) {
    // Slot 0 is only the channel's check: these kinds read no command.
    WORK* wk = take_widget_work(kind, 0, owner);
    if (wk == nullptr) return nullptr;
    constexpr s16 kLetterColour = 428;
    // Set before the camera is read below, which looks the layer up through my_family.
    wk->my_family = static_cast<s16>(layer + 1);
    wk->my_col_code = kLetterColour;
    wk->my_mts = mts;
    wk->my_trans_mode = get_my_trans_mode(mts);
    conn(wk).prio_reverse = 0;
    wk->disp_flag = 1;
    widget_place(wk, static_cast<s16>(widget_camera_x(wk) + x), static_cast<s16>(widget_camera_y(wk) + y), z);
    widget_take_position(wk);
    return wk;
}

void widget_row_highlight(WORK* wk) {
    constexpr s16 kUnlitClear = 128;
    wk->my_clear_level = wk->type == static_cast<u8>(Menu_Cursor_Y[0]) ? 0 : kUnlitClear;
}

void widget_lay_out_value(WORK* wk, const char* s, bool changed) {
    constexpr s16 kChangedColour = 24;
    widget_lay_out(wk, s ? s : "", kNarrowFont, GlyphRules{8, 8, '/', false});
    EFF_WORK_CONN& c = conn(wk);
    // Must follow the layout, which resets the palette of the glyphs it writes to 0.
    for (s16 i = 0; i < c.num_of_conn; ++i) c.conn[i].col = changed ? kChangedColour : 0;
}

void widget_put_text(const WORK* wk, u16 column, u16 row, bool lit, const char* s, const char* blanks, char drop) {
    if (wk->disp_flag == 0 || s == nullptr) return;
    char text[64] = {};
    u32 n = 0;
    // Stops at 63 characters, so the zeroed array keeps its terminator.
    for (; *s != '\0' && n + 1 < sizeof text; ++s) {
        if (drop != '\0' && *s == drop) continue;
        // `blanks` must not be null; an empty string blanks nothing, as the loop ends before a
        // terminator could match.
        text[n++] = std::strchr(blanks, *s) != nullptr ? ' ' : *s;
    }
    SSPutStr2(column, row, lit ? kWidgetLit : kWidgetUnlit, text);
}
