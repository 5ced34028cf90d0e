/*
 * Gives fighters their after-images: a script posts a request on a fighter, the fighter's manager
 * turns it into a running set, and the manager spawns copies that then live on their own. The
 * request travels in image_setup_flag, where 2 is asked, 1 is playing and 0 is none or stop, with
 * the record number beside it. Trailing copies appear one after another and expire by a life
 * count; delayed copies appear together and replay the fighter's recorded frames until the manager
 * leaves their set. Copies carry their own duplicate of the set's fields, so they do not depend on
 * what the manager plays next.
 */
#include "Source/Game/effects/after_images.h"

#include <cstring>

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset_check.h"
#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/rules/hit.h"
#include "Source/Game/rules/rules.h"
#include "UlmSDK/ps2/flps2file.h"

// Row 5, {1, 3}, asks for record 3 on the opponent of the fighter whose script runs.
const s16 illusion_setup_table[kIllusionSetups][2] = {
    {0, 0}, {2, 0}, {0, 4}, {0, 5}, {0, 2}, {1, 3}, {0, 11}, {0, 12}, {0, 13}, {0, 0}, {0, 15}, {0, 17}, {0, 18},
};

// Flags: 0x01 copies step to lower depths, 0x02 they attack, 0x04 delayed
// copies (else trailing), 0x08 they keep the recorded sprite, 0x10 shown
// (else blinking), 0x20 trailing copies follow the fighter / delayed ones
// start at the live position. End tests: 0x01 life, 0x02 the state left,
// 0x04 the super art over, 0x08 / 0x10 the opponent / the fighter neither
// attacking nor throwing, 0x20 / 0x40 their move changed, 0x80 the round
// decided.
const u16 after_image_data[kAfterImageRecords][kAiFields] = {
    {0x1C, 14, 5, 3, 0, 0x50, 8, 0, 1, 4},  {0x10, 1, 2, 3, 16, 0x03, 2, 0, 1, 1},
    {0x1C, 5, 3, 3, 0, 0x02, 4, 0, 1, 2},   {0x10, 26, 2, 4, 20, 0x53, 6, 0, 1, 3},
    {0, 0, 2, 2, 8, 0x03, 2, 0, 1, 0},      {0x10, 5, 2, 3, 18, 0x03, 4, 0, 1, 2},
    {0x00, 0, 3, 2, 12, 0x03, 2, 0, 1, 0},  {0x31, 1, 2, 3, 14, 0x03, 4, 0, 1, 1},
    {0x1C, 14, 4, 3, 0, 0x50, 8, 0, 1, 4},  {0x10, 11, 3, 3, 18, 0x43, 4, 0, 1, 2},
    {0x1C, 0, 6, 2, 0, 0x54, 8, 0, 1, 0},   {0x21, 30, 1, 2, 12, 0x03, 4, 0, 1, 4},
    {0x1E, 5, 4, 3, 0, 0x50, 10, 0, 1, 4},  {0x30, 26, 1, 4, 16, 0x03, 6, 0, 1, 3},
    {0x10, 0, 2, 2, 10, 0x03, 2, 0, 1, 0},  {0x1C, 11, 5, 4, 0, 0x14, 8, 0, 1, 4},
    {0x0F, 0, 10, 2, 0, 0x04, 10, 0, 1, 0}, {0x21, 30, 1, 3, 14, 0x03, 4, 0, 1, 4},
    {0x1C, 15, 3, 4, 0, 0x50, 8, 0, 1, 4},  {0x10, 12, 2, 3, 12, 0x03, 4, 0, 1, 2},
    {0x10, 0, 3, 3, 13, 0xD3, 6, 0, 1, 0},  {0x1C, 20, 4, 2, 0, 0x50, 6, 0, 1, 4},
    {0x10, 22, 2, 2, 10, 0x83, 4, 0, 1, 1}, {0x1C, 5, 2, 4, 0, 0x02, 6, 0, 1, 2},
    {0x31, 26, 1, 3, 18, 0x03, 4, 0, 1, 3}, {0x00, 0, 4, 2, 16, 0x01, 2, 0, 1, 0},
    {0x1C, 24, 3, 3, 0, 0x40, 7, 0, 1, 4},  {0x10, 1, 3, 2, 15, 0x13, 4, 0, 1, 1},
    {0x1E, 14, 6, 2, 0, 0x50, 10, 0, 1, 4}, {0x10, 16, 2, 4, 24, 0x53, 6, 0, 1, 2},
    {0x1C, 0, 8, 3, 0, 0x04, 12, 0, 1, 0},  {0x10, 28, 2, 3, 12, 0x03, 4, 0, 1, 3},
    {0x21, 5, 1, 3, 12, 0x03, 4, 0, 1, 4},  {0x21, 32, 1, 2, 12, 0x03, 4, 0, 0, 0},
    {0x1C, 9, 4, 3, 0, 0x10, 8, 0, 1, 4},   {0x10, 18, 3, 3, 20, 0x53, 6, 0, 1, 2},
    {0x0C, 0, 5, 3, 0, 0x04, 10, 0, 1, 0},  {0x10, 25, 2, 3, 14, 0x03, 4, 0, 1, 1},
    {0x1C, 31, 3, 2, 0, 0x50, 8, 0, 1, 4},
};

// Copies step down from their set's row, one row per step, so a set needs its colours in
// consecutive rows. Row 5 with three steps reads rows 5, 6 and 7, all 505 for the first side and
// 509 for the second.
const s16 after_image_color[kAfterImageColours][2] = {
    {0, 16}, {504, 508}, {504, 508}, {504, 508}, {504, 508}, {505, 509}, {505, 509},
    {505, 509}, {505, 509}, {505, 509}, {505, 509}, {504, 508}, {504, 508}, {504, 508},
    {504, 508}, {504, 508}, {504, 508}, {504, 508}, {504, 508}, {504, 508}, {504, 508},
    {504, 508}, {504, 508}, {504, 508}, {504, 508}, {504, 508}, {503, 507}, {503, 507},
    {503, 507}, {503, 507}, {504, 508}, {504, 508}, {1, 17}, {1, 17},
};

u32 after_image_draw_requests;

namespace {

// The set's fields in old_rno of the manager and of each copy (the
// spare field has no place: its slot holds the transformed-colour one).
constexpr u8 kSlotOtherSide = 7;
// The number of recorded frames a delay may index. The longest delay the records ask for is 24,
// from interval 8 and three copies.
constexpr s16 kHistory = 48;
// The manager's mode (its `type`).
enum : u8 { kTrail, kDelayed };
// A copy's sub-step of step 1 (E8): replaying, closing in.
enum : s16 { kReplay, kClosing };

WORK* fighterOf(WORK* wk) { return reinterpret_cast<EFF_WORK*>(wk)->my_master; }
PLW* plwOf(WORK* f) { return reinterpret_cast<PLW*>(f); }
s16 sideOf(const WORK* f) { return static_cast<s16>(f->id & 1); }
WORK& opponentOf(const WORK* f) { return plw[sideOf(f) ^ 1].wu; }
u16 flagsOf(const WORK* wk) { return static_cast<u16>(wk->old_rno[kAiFlags]); }
bool runningFrame() { return EXE_flag == 0 && Game_pause == 0; }
bool attackingOrThrowing(const WORK& w) { return w.routine_no[1] == 4 || w.routine_no[1] == 2; }

// The record the fighter asks for (11 is 33 for a fighter that blocks in
// kind 2); null, logged, for an index outside the table.
const u16* requested(const PLW* p) {
    // The index is tested before use because it comes from the fighter's data; both callers handle
    // the null result by dropping the request.
    s16 ix = p->image_data_index;
    if (ix < 0 || ix >= kAfterImageRecords) {
        flLogOut("data error: after-image record %d is outside 0-%d\n", ix, kAfterImageRecords - 1);
        return nullptr;
    }
    // Only the local index changes: image_data_index stays 11, so the manager still remembers 11
    // and the exception for that record in setEnded covers record 33 too.
    if (ix == 11 && p->kind_of_blocking == 2) ix = 33;
    return after_image_data[ix];
}

// A colour row's palette for a side; rows past the table read its last.
s16 paletteOf(s32 row, s16 side) {
    if (row < 0) row = 0;
    if (row >= kAfterImageColours) row = kAfterImageColours - 1;
    return after_image_color[row][side];
}

// A copy's colour override `step` rows down its set's colour row.
s16 copyColour(const WORK* wk, const PLW* p, s32 step) {
    // Colour row 0 means no override: the copy wears the fighter's current colour, whatever the
    // step.
    const s16 row = wk->old_rno[kAiColourRow];
    if (row == 0) return p->wu.current_colcd;
    s16 side = sideOf(&p->wu);
    // A transformed fighter takes the other player's palette column, if the record allows it.
    if (wk->old_rno[kSlotOtherSide] != 0 && p->metamorphose) side ^= 1;
    return paletteOf(row + step, side);
}

// Drawn with the fighter's request unless the fighter is hidden or frozen.
void drawCopy(WORK* wk, WORK* f) {
    if (f->disp_flag == 0 || plwOf(f)->sa_stop_flag != 0) return;
    ++after_image_draw_requests;
    sort_push_request(wk);
}

void freeCopy(WORK* wk) {
    wk->disp_flag = 0;
    push_effect_work(wk);
}

// The tests are independent and the first that holds ends the set. Mask 0x53, for example,
// combines life (0x01), state left (0x02), fighter no longer attacking or throwing (0x10) and
// fighter's move changed (0x40). The comparisons are against values that setup_illusion_data
// stored when the set began.
bool setEnded(WORK* m, PLW* p) {
    WORK& f = p->wu;
    const WORK& o = opponentOf(&f);
    const u16 t = static_cast<u16>(m->old_rno[kAiEndTests]);
    if (t & 0x01) {
        // Life stands still during pauses and hit stop. The set-up call already counts, so a life
        // of 16 ends the set on the 16th counted call.
        if (runningFrame() && f.hit_stop == 0) --m->old_rno[kAiLife];
        if (m->old_rno[kAiLife] <= 0) return true;
    }
    if ((t & 0x02) && (f.routine_no[1] != m->dir_old || f.routine_no[2] != m->dir_timer)) {
        // Record 11 lasts through the attack's states.
        const bool attackGoesOn = m->direction == 11 && f.routine_no[1] == 4 && f.routine_no[3] == 0;
        if (!attackGoesOn) return true;
    }
    if ((t & 0x04) && (p->sa == nullptr || p->sa->ok != -1)) return true;
    if ((t & 0x08) && !attackingOrThrowing(o)) return true;
    if ((t & 0x10) && !attackingOrThrowing(f)) return true;
    if ((t & 0x20) && o.kind_of_waza != m->dm_kind_of_waza) return true;
    if ((t & 0x40) && f.kind_of_waza != m->kind_of_waza) return true;
    if ((t & 0x80) && pcon_dp_flag != 0) return true;
    return false;
}

// Trailing copies: one at once, the next when the counter from
// `interval` reaches 0 on a running frame, the counter set again on the
// frame after.
void spawnTrail(WORK* m, WORK* f) {
    // With interval 3 and no pauses, copies appear on calls 1, 3, 6 and 9: the first call both
    // spawns and counts down, so the first gap is one shorter than the rest.
    switch (m->routine_no[1]) {
    case 0:
        effect_E7_init(m, f);
        m->dir_step = m->old_rno[kAiInterval];
        m->routine_no[1] = 1;
        break;
    case 2:
        m->dir_step = m->old_rno[kAiInterval];
        m->routine_no[1] = 1;
        break;
    default: break;
    }
    // Tested after the switch, so the first copy appears even on a paused frame while the
    // countdown waits.
    if (!runningFrame()) return;
    if (--m->dir_step <= 0) {
        effect_E7_init(m, f);
        m->routine_no[1] = 2;
    }
}

// All copies are made in one call per set. Interval 5 and count 3 give delays 5, 10 and 15, or 0,
// 5 and 10 when flag 0x20 starts them at the live position. The step is marked done first, so a
// copy that finds no free slot is not tried again.
void spawnDelayed(WORK* m, WORK* f) {
    if (m->routine_no[1] != 0) return;
    m->routine_no[1] = 1;
    const s16 interval = m->old_rno[kAiInterval];
    const bool fromLive = flagsOf(m) & 0x20;
    for (s16 i = 1; i <= m->old_rno[kAiCount]; ++i)
        effect_E8_init(m, f, static_cast<s16>((fromLive ? i - 1 : i) * interval));
}

void storeSerial(WORK* wk, u32 serial) { std::memcpy(reinterpret_cast<EFF_WORK*>(wk)->et_free, &serial, sizeof serial); }
u32 storedSerial(const WORK* wk) {
    u32 s;
    std::memcpy(&s, reinterpret_cast<const EFF_WORK*>(wk)->et_free, sizeof s);
    return s;
}

// The delayed copies replay while their manager plays their set.
bool managerReplays(const WORK* wk) {
    // The serial is checked before the manager's fields are read, because the pointer alone cannot
    // tell whether the slot still holds the same manager.
    const WORK* m = wk->target_adrs;
    return effect_work_kept(m, storedSerial(wk)) && m->routine_no[0] == 1 && m->type == kDelayed;
}

// Null when the pool is full.
WORK* spawnCopy(s16 number, WORK* m, WORK* f) {
    // Refused before a slot is pulled, so a failed call has nothing to give back.
    if (m == nullptr || f == nullptr || f->work_id != 1) return nullptr;
    const s16 slot = pull_effect_kind(number);
    if (slot < 0) return nullptr;
    WORK* wk = effect_work(slot);
    // Copies of attacking sets get their own work_id; the shared set-up below does not touch it.
    if (flagsOf(m) & 0x02) wk->work_id = 8;
    wk->disp_flag = m->disp_flag;
    effect_e7_e8_init_union(wk, m, f);
    return wk;
}

// The fighter (`wk` itself), its opponent or both, as `whom` 0, 1, else.
template <typename F>
void forWhom(WORK* wk, s16 whom, F set) {
    if (wk == nullptr || wk->work_id != 1) return;
    if (whom != 1) set(plwOf(wk));
    WORK* o = wk->target_adrs;
    if (whom != 0 && o != nullptr && o->work_id == 1) set(plwOf(o));
}

}  // namespace

// The manager idles in step 0 until a request arrives. Returns -1 when the caller is not a fighter
// or no slot is available, leaving illusion_work unchanged.
s32 effect_E5_init(WORK* wk) {
    note_fighter_effect("E5", wk);
    if (wk == nullptr || wk->work_id != 1) return -1;
    EFF_WORK* e = pull_bound_effect(145, wk);
    if (!e) return -1;
    e->wu.my_family = wk->my_family;
    e->wu.cgromtype = wk->cgromtype;
    e->wu.my_col_mode = wk->my_col_mode;
    e->wu.my_col_code = wk->my_col_code;
    e->wu.blink_timing = static_cast<u8>(wk->id);
    plwOf(wk)->illusion_work = &e->wu;
    return 0;
}

void setup_illusion_data(WORK* m, WORK* f) {
    PLW* p = plwOf(f);
    const u16* r = requested(p);
    if (r == nullptr) {
        p->image_setup_flag = 0;
        return;
    }
    // Field numbers double as old_rno slots, so reordering AfterImageField from flags to rank
    // moves the data that the manager and its copies read.
    for (u8 i = kAiFlags; i <= kAiRank; ++i) m->old_rno[i] = static_cast<s16>(r[i]);
    m->old_rno[kSlotOtherSide] = static_cast<s16>(r[kAiOtherSide]);
    m->my_bright_type = static_cast<s16>(r[kAiBrightType]);
    m->disp_flag = (r[kAiFlags] & 0x10) ? 1 : 2;
    m->direction = p->image_data_index;
    // State and moves are recorded now as the reference for end tests 0x02, 0x40 and 0x20.
    m->dir_old = f->routine_no[1];
    m->dir_timer = f->routine_no[2];
    m->kind_of_waza = f->kind_of_waza;
    m->dm_kind_of_waza = opponentOf(f).kind_of_waza;
    const s16 side = sideOf(f);
    push_color_trans_req(paletteOf(r[kAiColourRow], side), static_cast<s16>(8 * side + 4));
    p->image_setup_flag = 1;
}

// A request wins if its rank is at most one below the running set's: rank 8 gives way to 7 but not
// to 6. A refused request stays posted and is compared again on the next call, and it is dropped
// when the running set ends, because the flag is then cleared.
s32 check_new_after_image(WORK* m, WORK* f) {
    PLW* p = plwOf(f);
    if (p->image_setup_flag != 2) return 0;
    const u16* r = requested(p);
    if (r == nullptr) {
        p->image_setup_flag = 1;  // the bad request is dropped; the set goes on
        return 0;
    }
    return static_cast<s16>(r[kAiRank]) >= m->old_rno[kAiRank] - 1 ? 1 : 0;
}

void effect_E5_move(WORK* wk) {
    WORK* f = fighterOf(wk);
    PLW* p = plwOf(f);
    // A dead manager jumps to the freeing step in this same call, and clearing the flag withdraws
    // any pending request.
    if (wk->routine_no[0] <= 1 && wk->dead_f) {
        p->image_setup_flag = 0;
        wk->routine_no[0] = 2;
    }
    switch (wk->routine_no[0]) {
    case 0:
        if (p->image_setup_flag == 0) return;
        setup_illusion_data(wk, f);
        if (p->image_setup_flag != 1) return;
        // Read after the set-up, since the flags come from the record just copied into old_rno.
        wk->type = (flagsOf(wk) & 0x04) ? kDelayed : kTrail;
        // Restarts the spawners, which both use this sub-step to know that a set is new.
        wk->routine_no[1] = 0;
        wk->routine_no[0] = 1;
        [[fallthrough]];
    case 1:
        if (check_new_after_image(wk, f)) {
            // The idle step in between is also what delayed copies of the old set notice outside a
            // pause. Starting the new set at once could make them take it for their own and keep
            // replaying.
            wk->routine_no[0] = 0;  // the new set starts next frame
            return;
        }
        // A cleared flag is how erase_after_images stops a set. Copies already made are not
        // removed here: trailing ones run out their life and delayed ones close in.
        if (p->image_setup_flag == 0 || setEnded(wk, p)) {
            p->image_setup_flag = 0;
            wk->routine_no[0] = 0;
            return;
        }
        if (wk->type == kDelayed) spawnDelayed(wk, f);
        else spawnTrail(wk, f);
        return;
    default:
        // The fighter's pointer is cleared only if it still names this manager, so a newer one is
        // not lost.
        if (p->illusion_work == wk) p->illusion_work = nullptr;
        push_effect_work(wk);
        return;
    }
}

s32 setup_after_images(WORK* wk, s16 n) {
    if (n < 0 || n >= kIllusionSetups) {
        flLogOut("data error: after-image set-up row %d is outside 0-%d\n", n, kIllusionSetups - 1);
        return 0;
    }
    const s16 record = illusion_setup_table[n][1];
    // This only posts the request; the manager acts on it in its own move. A second request before
    // then replaces the first.
    forWhom(wk, illusion_setup_table[n][0], [record](PLW* p) {
        p->image_setup_flag = 2;
        p->image_data_index = record;
    });
    return 0;
}

s32 erase_after_images(WORK* wk, s16 n) {
    // Folds any other value, negative ones included, into 2 so that it means both fighters.
    forWhom(wk, n == 0 || n == 1 ? n : 2, [](PLW* p) { p->image_setup_flag = 0; });
    return 0;
}

void effect_e7_e8_init_union(WORK* wk, WORK* m, WORK* f) {
    std::memcpy(wk->old_rno, m->old_rno, sizeof wk->old_rno);
    // Must follow the copy of old_rno, which brings in the manager's own life. A copy lives count
    // times interval running frames: 3 and 3 give 9.
    wk->old_rno[kAiLife] = static_cast<s16>(m->old_rno[kAiCount] * m->old_rno[kAiInterval]);
    wk->my_bright_type = m->my_bright_type;
    wk->my_mts = f->my_mts;
    wk->my_family = f->my_family;
    wk->cgromtype = f->cgromtype;
    wk->my_col_mode = f->my_col_mode;
    wk->my_col_code = f->my_col_code;
    wk->blink_timing = f->blink_timing;
    wk->weight_level = f->weight_level;
    wk->hit_ix_table = f->hit_ix_table;
    wk->body_adrs = f->body_adrs;
    wk->hand_adrs = f->hand_adrs;
    wk->catch_adrs = f->catch_adrs;
    wk->caught_adrs = f->caught_adrs;
    wk->attack_adrs = f->attack_adrs;
    wk->hosei_adrs = f->hosei_adrs;
    wk->att_ix_table = f->att_ix_table;
    wk->charset_summary = f->charset_summary;
    wk->target_adrs = m;
    storeSerial(wk, effect_serial_of(m));
    link_effect_owner(reinterpret_cast<EFF_WORK*>(wk), f);
}

s32 effect_E7_init(WORK* manager, WORK* fighter) { return spawnCopy(147, manager, fighter) ? 0 : -1; }

s32 effect_E8_init(WORK* manager, WORK* fighter, s16 delay) {
    // Keeps later reads of zanzou_table by this delay within the recorded history.
    if (delay < 0 || delay >= kHistory) {
        flLogOut("data error: after-image delay %d is outside 0-%d\n", delay, kHistory - 1);
        return -1;
    }
    WORK* wk = spawnCopy(148, manager, fighter);
    if (wk == nullptr) return -1;
    wk->type = static_cast<u8>(delay);
    // The copy's place in the set, from delay over interval: 15 over 5 makes it the third. It sets
    // depth, colour and brightness, and also how fast the copy closes in.
    wk->dir_step = static_cast<s16>(delay / (wk->old_rno[kAiInterval] > 0 ? wk->old_rno[kAiInterval] : 1));
    return 0;
}

void get_attdata_of_illusion(WORK* wk) {
    const ZANZOU_FRAME& z = zanzou_table[reinterpret_cast<EFF_WORK*>(wk)->master_id & 1][wk->type];
    const CharsetSummary* s = wk->charset_summary;
    const u32 row = static_cast<u32>(z.renew < 0 ? -z.renew : z.renew);
    // The box set and the attack row are checked against the character set's row counts when a
    // summary is present. The sign of renew is dropped for this test only; cg_att_ix keeps it.
    const bool rowsOk = s == nullptr || (z.hit_ix < s->rows[16] && row < s->rows[23]);
    if (z.kowaza < 0 || z.kowaza > 64 || !rowsOk) {
        flLogOut("data error: after-image frame with box set %u, attack %d, kind %d outside the tables\n", z.hit_ix,
                 z.renew, z.kowaza);
        // Clearing both indices drops a bad frame's boxes and attack, and the return skips the hit
        // request.
        wk->cg_hit_ix = 0;
        wk->cg_att_ix = 0;
        return;
    }
    wk->cg_hit_ix = z.hit_ix;
    wk->cg_att_ix = z.renew;
    // Puts the whole position in the upper 16 bits with a zero fraction. Going through unsigned
    // types keeps the shift defined for negative positions: -2 becomes 0xFFFE0000.
    wk->xyz[0].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(wk->position_x)) << 16);
    wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(static_cast<u16>(wk->position_y)) << 16);
    get_char_data_zanzou(wk);
    // Taken now from the character set's row, weakened here only: once per
    // frame that names the attack.
    if (z.renew != 0) {
        WORK_ATTACK_DATA& a = wk->att;
        a.dipsw = 1;
        a.guard = 63;
        // A quarter of the power, but at least 1: 40 becomes 10, and 3 becomes 1 instead of 0.
        a.pow = static_cast<u8>(a.pow / 4 > 0 ? a.pow / 4 : 1);
        a.piyo = 0;
        a.hs_you = 0;
        wk->kezuri_pow = 0;
        wk->at_attribute = 0;
        wk->add_arts_point = 0;
    }
    wk->kind_of_waza = static_cast<u8>(z.kowaza);
    wk->at_koa = acatkoa_table[z.kowaza];
    if (wk->cg_hit_ix != 0) hit_push_request(wk);
}

void effe7_get_zanzou_data(WORK* wk, WORK* f) {
    // In this pause state the copy keeps all its values, but effect_E7_move still draws it.
    if (Game_pause == 0x81) return;
    const u16 flags = flagsOf(wk);
    if (flags & 0x20) {
        wk->position_x = f->position_x;
        wk->position_y = f->position_y;
    }
    // Without flag 0x08 the copy shows the fighter's current sprite, even where it stands at a
    // recorded position.
    if (!(flags & 0x08)) {
        wk->cg_number = f->cg_number;
        wk->rl_flag = f->rl_flag;
        wk->cg_flip = f->cg_flip;
    }
    // Moving to step 2 also tells effect_E7_move not to draw on this call.
    if (runningFrame() && --wk->old_rno[kAiLife] < 1) {
        wk->disp_flag = 0;
        wk->routine_no[0] = 2;
        return;
    }
    const s16 interval = wk->old_rno[kAiInterval] > 0 ? wk->old_rno[kAiInterval] : 1;
    const s16 life = wk->old_rno[kAiLife];
    // Age is the count minus the remaining life in intervals, rounded up. With interval 3 and
    // count 3, lives 8 and 7 give age 0, 6 to 4 give 1, and 3 to 1 give 2. Age then drives depth,
    // colour row and brightness (1, 4, 7).
    const s16 age = static_cast<s16>(wk->old_rno[kAiCount] - (life + interval - 1) / interval);
    wk->position_z = static_cast<s16>((flags & 0x01) ? f->position_z - age : f->position_z + age);
    wk->extra_col = copyColour(wk, plwOf(f), age);
    if (flags & 0x02) get_attdata_of_illusion(wk);
    wk->my_bright_level = static_cast<s16>(3 * age + 1);
}

void effect_E7_move(WORK* wk) {
    WORK* f = fighterOf(wk);
    if (wk->dead_f) {
        freeCopy(wk);
        return;
    }
    switch (wk->routine_no[0]) {
    case 0: {
        wk->cg_hit_ix = 0;
        wk->cg_att_ix = 0;
        // Starts from the newest recorded frame. The step below runs in the same call and
        // overwrites the sprite or position with live values where the flags ask for it.
        const ZANZOU_FRAME& z = zanzou_table[sideOf(f)][0];
        wk->position_x = z.pos_x;
        wk->position_y = z.pos_y;
        wk->position_z = z.pos_z;
        wk->cg_number = z.cg_num;
        wk->rl_flag = z.flip;
        wk->cg_flip = z.cg_flp;
        wk->routine_no[0] = 1;
        [[fallthrough]];
    }
    case 1:
        effe7_get_zanzou_data(wk, f);
        if (wk->routine_no[0] == 1) drawCopy(wk, f);
        return;
    // Two quiet steps follow the end of life: the slot is freed on the second call after the copy
    // vanished.
    case 2: wk->routine_no[0] = 3; return;
    default: freeCopy(wk); return;
    }
}

void effe8_zanzou_process(WORK* wk, WORK* f) {
    const u16 flags = flagsOf(wk);
    const s16 d = wk->type, n = wk->dir_step;
    const ZANZOU_FRAME* h = zanzou_table[sideOf(f)];
    if (!(flags & 0x20)) {
        wk->position_x = h[d].pos_x;
        wk->position_y = h[d].pos_y;
    } else if (d == 0) {
        wk->position_x = f->position_x;
        wk->position_y = f->position_y;
    } else {
        // With flag 0x20 positions are read one entry nearer to the present, delay 0 being the
        // live position. The sprite fields below still use entry d.
        wk->position_x = h[d - 1].pos_x;
        wk->position_y = h[d - 1].pos_y;
    }
    wk->position_z = static_cast<s16>((flags & 0x01) ? f->position_z - n : f->position_z + n);
    if (flags & 0x08) {
        wk->cg_number = h[d].cg_num;
        wk->rl_flag = h[d].flip;
        wk->cg_flip = h[d].cg_flp;
    } else {
        wk->cg_number = f->cg_number;
        wk->rl_flag = f->rl_flag;
        wk->cg_flip = f->cg_flip;
    }
    // The first copy has number 1, so subtracting one makes it use the set's own colour row.
    wk->extra_col = copyColour(wk, plwOf(f), n - 1);
    if (flags & 0x02) get_attdata_of_illusion(wk);
}

void effE8_trans(WORK* wk, WORK* f) {
    // Only copies that keep the recorded sprite are drawn.
    if (!(flagsOf(wk) & 0x08)) return;
    wk->my_bright_level = static_cast<s16>(3 * (wk->dir_step - 1) + 1);
    drawCopy(wk, f);
}

void effect_E8_move(WORK* wk) {
    WORK* f = fighterOf(wk);
    if (wk->dead_f) {
        freeCopy(wk);
        return;
    }
    switch (wk->routine_no[0]) {
    case 0:
        wk->cg_hit_ix = 0;
        wk->cg_att_ix = 0;
        wk->routine_no[1] = kReplay;
        wk->routine_no[0] = 1;
        [[fallthrough]];
    case 1:
        // While paused the copy is drawn again but neither advances nor checks its manager.
        if (Game_pause != 0) {
            effE8_trans(wk, f);
            return;
        }
        // One way only: a copy that has begun to close in never returns to replaying, even if its
        // manager starts another delayed set.
        if (wk->routine_no[1] == kReplay && !managerReplays(wk)) wk->routine_no[1] = kClosing;
        if (wk->routine_no[1] == kClosing) {
            // Each copy shortens its delay by its own number, so the whole set meets the fighter
            // together. With interval 5, delays 5, 10 and 15 shrink by 1, 2 and 3 and all reach 0
            // on the fifth step.
            const s16 d = static_cast<s16>(wk->type - wk->dir_step);
            if (d <= 0) {
                wk->type = 0;
                wk->disp_flag = 0;
                // Drops the box set at once, since the slot itself may be held for some time in
                // step 2.
                wk->cg_hit_ix = 0;
                wk->routine_no[0] = 2;
                return;
            }
            wk->type = static_cast<u8>(d);
        }
        effe8_zanzou_process(wk, f);
        effE8_trans(wk, f);
        return;
    case 2: {
        // Kept while a blow of it may still be playing out on the opponent.
        const WORK& o = opponentOf(f);
        // A dead_f mark ends this wait early, because it is tested before the steps.
        if (pcon_rno[0] != 2 && o.routine_no[0] == 4 && o.routine_no[1] == 1 && o.routine_no[3] < 2) return;
        wk->routine_no[0] = 3;
        return;
    }
    default: freeCopy(wk); return;
    }
}
