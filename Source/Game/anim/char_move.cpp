/*
 * Plays a work's animations, which are arrays of fixed-size records that hold either a frame to
 * show or a command to run. A start checks the address, points the work at the animation, reads
 * its header and sets the position one record early; char_move then counts cg_ctr down and, at 0,
 * lets the record loop run commands until a frame is decoded into the work. Decoding a frame also
 * sets its boxes, attack data, sound, effect and cancel bits. Positions (cg_ix) count 4-byte
 * words, while steps in scripts and saved addresses count records from 1, so the header's record
 * size must be read before a step is converted. g_run is shared by the loop and the starts, so
 * that a start made by a handler is continued by the loop already running.
 */
#include "Source/Game/anim/char_move.h"

#include <bit>
#include <cstring>

#include "Source/Game/anim/char_cmd.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/effinit.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/fighters/sa_gauge.h"
#include "Source/Game/fighters/attack_select.h"
#include "Source/Game/rules/grade_counters.h"
#include "Source/Game/sound/se_request.h"
#include "UlmSDK/ps2/flps2file.h"

// Frames are copied with memcpy straight into the work's fields, so multi-byte fields come out
// right only on a little-endian machine; rd16 and rd32 work on any.
static_assert(std::endian::native == std::endian::little, "frame records are copied as they are stored");

u16 att_req;

// Height offset by the low 4 bits of cg_olc_ix: 0 gives none, 1 to 4 go from -16 to -4, 5 to 15 go
// from 4 to 44.
const s16 jphos_table[16] = {0, -16, -12, -8, -4, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44};
// A guard byte's top two bits reach entries 0 to 3; entry 4 (24) is used by set_new_attnum when
// the power would be 0 and the fighter's 0x4000 flag is clear.
const s16 kezuri_pow_table[5] = {0, 4, 8, 16, 24};
// Indexed by kind_of_waza through koa_kind, which holds larger kinds to the last entry: kind 40
// gives 256, kind 200 becomes 64 and gives 2048.
const u16 acatkoa_table[65] = {
    4,   4,   8,   8,   8,   8,   8,   8,   16,  16,  16,  16,  16,  16,  16,  16,  32,  32,  32,  32,  32,   32,
    32,  32,  64,  64,  64,  64,  64,  64,  64,  64,  128, 128, 128, 128, 128, 128, 128, 128, 256, 256, 256, 256,
    256, 256, 256, 256, 128, 128, 128, 128, 128, 128, 128, 128, 256, 256, 256, 256, 256, 256, 256, 256, 2048};
// Left-right mirror of a 16-step direction, (16 - d) & 15: 4 becomes 12, while 0 and 8 stay as
// they are.
const s16 dir16_rl_conv[16] = {0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

s16 cal_attdir_flip(s16 d) { return dir16_rl_conv[d & 15]; }
s16 cal_attdir(const WORK* wk) {
    const s16 d = static_cast<s16>(wk->att.dir & 15);
    return wk->rl_flag ? cal_attdir_flip(d) : d;
}
// The four chain tables give the cg_meoshi bits that chain_rules puts in place of the frame's own,
// indexed by kow & 7.
const u16 chain_normal_ground_table[8] = {0x760, 0x660, 0x640, 0x440, 0x400, 0, 0, 0};
const u16 chain_normal_air_table[8] = {0x660, 0x660, 0x440, 0x440, 0, 0, 0, 0};
const u16 chain_hidou_nm_ground_table[8] = {0x770, 0x770, 0x740, 0x470, 0x600, 0x60, 0, 0};
const u16 chain_hidou_nm_air_table[8] = {0x320, 0x220, 0x640, 0x440, 0x510, 0x110, 0, 0};
// Class of routine_no[2] for chain_rules: 2 takes the air tables, 1 the ground tables, 9 the
// ground tables only while routine_no[3] is 1, and 0 leaves the frame's bits alone.
const u8 plpat_rno_filter[16] = {1, 9, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

namespace {

// Reads byte by byte, so p needs no alignment.
u16 rd16(const u8* p) { return static_cast<u16>(p[0] | p[1] << 8); }
u32 rd32(const u8* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<u32>(p[3]) << 24; }

// The work whose record loop is running, and whether a handler started a
// new animation on it: the loop then goes on from there itself, so jumps
// do not nest calls.
struct Running {
    WORK* wk = nullptr;
    bool restart = false;
};
// Each loop saves the outer value and puts it back, because a handler or an effect may run another
// work's loop in between.
Running g_run;

bool is_fighter(const WORK* wk) { return wk->work_id == 1; }
PLW* fighter(WORK* wk) { return is_fighter(wk) ? reinterpret_cast<PLW*>(wk) : nullptr; }

// Records and record size of animation `ix` of table `koc` in the work's
// accepted set, or in the built-in table installed there; false when there
// is no such animation.
bool anim_shape(const WORK* wk, s32 koc, s32 ix, u32* records, u32* words) {
    // char_table may have more slots than a summary has tables; a slot from kAnimTables on is
    // playable only with a built-in table in it.
    constexpr s32 kTables = sizeof(WORK::char_table) / sizeof(u32*);
    if (koc < 0 || koc >= kTables || !wk->char_table[koc] || ix < 0) return false;
    // A built-in table an object installed plays by its own summary.
    const CharsetSummary* s = builtin_table_summary(wk->char_table[koc]);
    // A built-in table's summary describes that one table, so its counts are under table 0
    // whatever slot it sits in.
    const u32 t = s ? 0 : static_cast<u32>(koc);
    if (!s && koc < static_cast<s32>(kAnimTables)) s = wk->charset_summary;
    if (!s || static_cast<u32>(ix) >= s->start[t].size()) return false;
    *records = s->records[t][static_cast<u32>(ix)];
    *words = s->record_words[t][static_cast<u32>(ix)];
    return true;
}

bool slot_refused(const WORK* wk) { return wk->charset_id < kCharsetSlots && charset_refused[wk->charset_id]; }

void log_place(const WORK* wk, s32 koc, s32 ix, s32 step, const char* why) {
    flLogOut("data error: charset %d table %d animation %d step %d: %s\n", wk->charset_id, koc, ix, step, why);
}

// Checks a start at (koc, ix, step); a bad one ends the animation.
bool start_ok(WORK* wk, s32 koc, s32 ix, s32 step) {
    u32 recs = 0, words = 0;
    if (!anim_shape(wk, koc, ix, &recs, &words)) {
        // A refused set already said so when it was installed.
        if (wk->charset_summary || !slot_refused(wk)) log_place(wk, koc, ix, step, "no such animation");
        stop_char_move(wk, nullptr);
        return false;
    }
    // Steps count from 1, so the last valid step equals the record count.
    if (step < 1 || static_cast<u32>(step) > recs) {
        log_place(wk, koc, ix, step, "step outside the animation");
        stop_char_move(wk, nullptr);
        return false;
    }
    return true;
}

// The first record of animation `index` of table `koc`.
const u8* anim_first(const WORK* wk, s16 koc, s16 index) {
    // The table opens with one 32-bit offset per animation, measured from the table's start, with
    // the low two bits masked off. Nothing is checked here: callers must have passed anim_shape or
    // start_ok first.
    const u8* table = reinterpret_cast<const u8*>(wk->char_table[koc]);
    return table + (rd32(table + 4 * index) & ~3u);
}

// Step 1 of a start: the animation's address.
void point_at(WORK* wk, s16 koc, s16 index) {
    wk->now_koc = koc;
    wk->char_index = index;
    wk->set_char_ad = reinterpret_cast<u32*>(const_cast<u8*>(anim_first(wk, koc, index)));
}

const u8* anim_bytes(const WORK* wk) { return reinterpret_cast<const u8*>(wk->set_char_ad); }

// Continue at step n: the next pass of the record loop reads it.
void at_step(WORK* wk, s32 n) {
    // Stands one record before step n, because next_position adds a record before reading. With
    // 4-word records, step 3 gives cg_ix 4, which the loop moves to 8, the third record. cg_ctr 1
    // makes the next char_move read at once.
    wk->cg_ix = static_cast<s16>((n - 1) * wk->cgd_type - wk->cgd_type);
    wk->cg_ctr = 1;
    wk->cg_next_ix = 0;
}

// The record the loop stands on, null when the position lies outside the
// current animation (a register or code-chosen step, a marked step 0).
const u8* current_record(const WORK* wk) {
    // Gives 0 when no animation is set or when its record size differs from cgd_type, so a
    // position reckoned with the wrong size is not read.
    const u32 recs = current_anim_records(wk);
    const s32 T = wk->cgd_type;
    if (recs == 0) return nullptr;
    if (wk->cg_ix < 0 || wk->cg_ix % T != 0 || static_cast<u32>(wk->cg_ix / T) >= recs) return nullptr;
    // cg_ix counts 4-byte words, hence the factor 4.
    return anim_bytes(wk) + 4 * wk->cg_ix;
}

void next_position(WORK* wk) {
    // A non-zero cg_next_ix is a step number that overrides the plain advance to the following
    // record.
    if (wk->cg_next_ix) wk->cg_ix = static_cast<s16>((wk->cg_next_ix - 1) * wk->cgd_type);
    else wk->cg_ix = static_cast<s16>(wk->cg_ix + wk->cgd_type);
}

void halt_here(WORK* wk, const char* why) {
    // The place is logged first, since it is worked out from the position at which the script
    // ended; a record size of 0 is logged as step 0.
    log_place(wk, wk->now_koc, wk->char_index, wk->cgd_type ? wk->cg_ix / wk->cgd_type + 1 : 0, why);
    stop_char_move(wk, nullptr);
}

s32 run_command(WORK* wk, const u8* r) {
    // A command is four 16-bit values: the opcode, then three signed parameters.
    CHCMD cmd{rd16(r), static_cast<s16>(rd16(r + 2)), static_cast<s16>(rd16(r + 4)), static_cast<s16>(rd16(r + 6))};
    if (cmd.code >= kCommands) {
        halt_here(wk, "opcode above 124");
        return 0;
    }
    return decode_chcmd[cmd.code](wk, &cmd);
}

void check_cgd_patdat(WORK* wk);

// The record loop: commands up to the next frame, which is decoded.
void check_cm_extended_code(WORK* wk) {
    const Running outer = g_run;
    g_run = {wk, false};
    // One budget covers the whole call, restarts included, so scripts that jump among commands in
    // a circle without reaching a frame end with a log line instead of hanging the game.
    u32 budget = kCommandBudget;
    next_position(wk);
    while (!wk->cg_stopped) {
        const u8* r = current_record(wk);
        if (!r) {
            halt_here(wk, "position outside the animation");
            break;
        }
        // The second byte tells the two kinds of record apart: non-zero is a frame, 0 a command,
        // whose opcode is therefore below 256.
        if (r[1] != 0) {
            check_cgd_patdat(wk);
        } else {
            if (budget-- == 0) {
                halt_here(wk, "4096 commands without a frame");
                break;
            }
            const s32 res = run_command(wk, r);
            // After a restart the handler's result no longer matters, because the position already
            // belongs to the new animation and must not be advanced from here.
            if (!g_run.restart) {
                if (res == 0) break;
                // Handlers that jump allow for this step and leave cg_ix one record before their
                // target.
                wk->cg_ix = static_cast<s16>(wk->cg_ix + wk->cgd_type);
                continue;
            }
        }
        // Reached after a frame too: the effect or sound it set off may have started a new
        // animation on this work, and then the loop goes on.
        if (!g_run.restart) break;
        // A start on this work inside the loop: go on from its first step
        // as its own char_move would.
        g_run.restart = false;
        wk->K5_exec_ok = 1;
        wk->cg_ctr = 0;
        next_position(wk);
    }
    g_run = outer;
}

// Runs a start's first char_move, or leaves it to the loop running the work.
void start_frame(WORK* wk) {
    // Starts come through here last, with the position ready. Inside the work's own loop only the
    // restart flag is set, so chains of starts use no extra stack.
    wk->K5_init_flag = 1;
    if (g_run.wk == wk) {
        g_run.restart = true;
        return;
    }
    char_move(wk);
}

}  // namespace

void comm_sound_pick(WORK* wk) {
    if (wk->cg_se & 0x800) {
        const u8* table = reinterpret_cast<const u8*>(wk->se_random_table);
        // Drawn before the table is tested, so the random sequence advances equally with or
        // without a table.
        const s16 pick = random_16();
        if (!table) {
            wk->cg_se = 0;
            return;
        }
        // The low 11 bits choose a row by its offset from the table's start; a row holds 16 sound
        // numbers.
        const u8* row = table + (rd32(table + 4 * (wk->cg_se & 0x7FF)) & ~3u);
        wk->cg_se = rd16(row + 2 * (pick & 15));
    }
}

void comm_sound_play(WORK* wk) {
    // The unshifted number picks the handler and is held below kSoundEffects; the number after the
    // copy filter is only passed as its argument.
    if (wk->cg_se != 0 && wk->cg_se < kSoundEffects) sound_effect_request[wk->cg_se](wk, check_xcopy_filter_se_req(wk));
}

namespace {

// Step 3 of decoding: cancel bits, box-set row and attack row.
void decode_hit_word(WORK* wk, const u8* r) {
    // The third word packs three values: bits 0-12 cg_meoshi, bits 13-21 the box-set row, bits
    // 22-31 a signed attack row. The signed shift keeps a negative row, which set_new_attnum takes
    // as a new attack.
    const u32 P = rd32(r + 8);
    wk->cg_meoshi = static_cast<u16>(P & 0x1FFF);
    wk->cg_att_ix = static_cast<s16>(static_cast<s32>(P) >> 22);
    wk->cg_hit_ix = record_box_set(r);
    if (wk->cg_att_ix != 0) set_new_attnum(wk);
}

// Steps 4 and 5: height offset, overlay row index, flips, priority, sound.
void frame_bits(WORK* wk) {
    wk->cg_jphos = jphos_table[wk->cg_olc_ix & 15];
    wk->cg_olc_ix = static_cast<u16>(wk->cg_olc_ix >> 4);
    // cg_se carries flip in bits 0-1, priority in bits 2-3 and the sound above them: 0x1236 gives
    // flip 2, priority 1, sound 0x123. The shift comes last, and running this twice on one frame
    // would lose bits.
    wk->cg_flip = static_cast<u8>(wk->cg_se & 3);
    wk->cg_prio = static_cast<u8>((wk->cg_se >> 2) & 3);
    wk->cg_se = static_cast<u16>(wk->cg_se >> 4);
}

void partner_position(WORK* wk) {
    PLW* pl = fighter(wk);
    if (!pl) return;
    // Cleared first, so a frame that names no partner does not keep the previous frame's row.
    wk->curr_rca = nullptr;
    if (wk->cg_rival == 0 || !wk->rival_catch_tbl || !wk->charset_summary) return;
    // cg_rival 20 with tsukami_num 3 gives row 3; a sum below 20 is negative and gives no partner.
    const s32 row = wk->cg_rival - 20 + pl->tsukami_num;
    // A throw number past the partner table gives no partner.
    if (row >= 0 && static_cast<u32>(row) < wk->charset_summary->rows[15]) wk->curr_rca = wk->rival_catch_tbl + row;
}

void overlay_row(WORK* wk) {
    if (wk->olc_ix_table) std::memcpy(wk->cg_olc, wk->olc_ix_table[wk->cg_olc_ix], sizeof wk->cg_olc);
    else std::memset(wk->cg_olc, 0, sizeof wk->cg_olc);
}

void box_set(WORK* wk) {
    if (wk->hit_ix_table) wk->cg_ja = wk->hit_ix_table[wk->cg_hit_ix];
    else wk->cg_ja = WORK_BOX_SET{};
    set_jugde_area(wk);
}

void mark_step(WORK* wk) {
    // A cg_type with bit 0x80 marks a step to return to: 0x83 stores 3 in cg_wca_ix and leaves
    // type 0. 0xFF is kept whole, being the value a stopped animation shows.
    if (wk->cg_type != 0xFF && (wk->cg_type & 0x80)) {
        wk->cg_wca_ix = wk->cg_type & 0x7F;
        wk->cg_type = 0;
    }
}

// Adjusts the frame's cancel bits to the fighter's spmv_ng_flag2 and kow. The work must be a
// fighter, since pl is used unchecked, and cg_cancel and cg_meoshi must already be decoded.
void chain_rules(WORK* wk) {
    PLW* pl = fighter(wk);
    const u32 F = pl->spmv_ng_flag2;
    const u32 k = wk->kow;
    // For kow 0 to 7 with flag 0x1, cancel bit 0x08 survives only when kow is 0 or 1 and cg_meoshi
    // has 0x100 or 0x10. The mask then drops bits 0x660, so 0x760 becomes 0x100.
    if ((F & 0x1) && (wk->cg_cancel & 0x08) && (k & 0xF8) == 0) {
        if (k & 6) {
            wk->cg_cancel &= static_cast<u8>(~0x08);
            wk->cg_meoshi = 0;
        } else if (wk->cg_meoshi & 0x110) {
            wk->cg_meoshi &= 0xF99F;
        } else {
            wk->cg_cancel &= static_cast<u8>(~0x08);
            wk->cg_meoshi = 0;
        }
    }
    if (F & 0x8) {
        if (k & 0x60) wk->cg_cancel &= static_cast<u8>(~0x40);
    } else if ((k & 0x60) && (wk->cg_cancel & 0x40)) {
        wk->meoshi_hit_flag = 1;
    }
    if (!(F & 0x2) && (k & 0x60) == 0 && (k & 0xF8) != 0 && (wk->cg_cancel & 0x40)) wk->cg_cancel |= 0x60;
    // Comes after the first rule and can set bit 0x08 again, with a table's cg_meoshi, where that
    // rule had cleared it. The range test keeps routine_no[2] inside plpat_rno_filter.
    if ((k & 0xF8) == 0 && wk->routine_no[1] == 4 && wk->routine_no[2] >= 0 && wk->routine_no[2] < 16) {
        const u8 cls = plpat_rno_filter[wk->routine_no[2]];
        if (cls == 2) {
            if (!(F & 0x200000) && hikusugi_check(wk) == 0) {
                wk->cg_meoshi = pl->player_number == 7 ? chain_hidou_nm_air_table[k & 7] : chain_normal_air_table[k & 7];
                wk->cg_cancel |= 0x08;
            }
        } else if (cls == 1 || (cls == 9 && wk->routine_no[3] == 1)) {
            if (!(F & 0x1000000)) wk->cg_cancel |= 0x01;
            if (!(F & 0x2000000)) wk->cg_cancel |= 0x02;
            if (!(F & 0x100000)) {
                wk->cg_meoshi =
                    pl->player_number == 4 ? chain_hidou_nm_ground_table[k & 7] : chain_normal_ground_table[k & 7];
                wk->cg_cancel |= 0x08;
            }
        }
    }
}

// The step move of a 6-word frame and its posture rule.
void six_word_fields(WORK* wk, bool step_move) {
    if (wk->cgd_type != 6) return;
    if (step_move && wk->cg_add_xy != 0 && wk->step_xy_table) {
        // cg_add_xy is the index of x, with y right after it; 0 means no move. Values are 1/256
        // pixel, so 384 times 256 is 1.5 pixels in 16.16. x is added when rl_flag is 1 and
        // subtracted otherwise; the unsigned sums wrap without signed overflow.
        const s32 x = wk->step_xy_table[wk->cg_add_xy], y = wk->step_xy_table[wk->cg_add_xy + 1];
        const u32 dx = static_cast<u32>(x) * 256u;
        wk->xyz[0].cal = static_cast<s32>(wk->rl_flag == 1 ? static_cast<u32>(wk->xyz[0].cal) + dx
                                                            : static_cast<u32>(wk->xyz[0].cal) - dx);
        wk->xyz[1].cal = static_cast<s32>(static_cast<u32>(wk->xyz[1].cal) + static_cast<u32>(y) * 256u);
    }
    if (wk->cg_status & 0x80) wk->pat_status = wk->cg_status & 0x7F;
}

void check_cgd_patdat(WORK* wk) {
    const u8* r = anim_bytes(wk) + 4 * wk->cg_ix;
    // Overwrites the work's frame fields, cg_ctr among them, so the new frame's duration starts
    // here. The later steps unpack these raw fields in place and depend on their order.
    std::memcpy(work_frame_bytes(wk), r, 4u * static_cast<u32>(wk->cgd_type));
    six_word_fields(wk, true);
    if (wk->cgd_type >= 4) {
        decode_hit_word(wk, r);
        // Runs after the step move and the attack decode, so the effect starts from the work's new
        // position.
        if (wk->cg_effect != 0) effinit_exec(wk, wk->cg_effect, wk->cg_eftype);
    }
    frame_bits(wk);
    comm_sound_pick(wk);
    comm_sound_play(wk);
    // Partner, overlay and chain rules read fighter data, so objects skip them; boxes are set for
    // work ids below 16.
    if (is_fighter(wk)) {
        partner_position(wk);
        overlay_row(wk);
    }
    if (wk->work_id < 16) box_set(wk);
    mark_step(wk);
    if (is_fighter(wk)) chain_rules(wk);
}

// Decoding for a swap in the middle of a step: no step move, effect, sound request or chain rules,
// so these do not happen a second time. A random sound still draws a number.
void check_cgd_patdat2(WORK* wk) {
    const u8* r = anim_bytes(wk) + 4 * wk->cg_ix;
    six_word_fields(wk, false);
    if (wk->cgd_type >= 4) decode_hit_word(wk, r);
    frame_bits(wk);
    comm_sound_pick(wk);
    partner_position(wk);
    overlay_row(wk);
    box_set(wk);
    mark_step(wk);
}

void clear_frame(WORK* wk) { std::memset(work_frame_bytes(wk), 0, kWorkFrameBytes); }

// Zeroes the words a smaller record size no longer writes, counted back
// from the end of the six-word area.
void zero_stale_words(WORK* wk, s32 old_type) {
    const s32 stale = old_type - wk->cgd_type;
    if (stale > 0) std::memset(work_frame_bytes(wk) + kWorkFrameBytes - 4 * stale, 0, 4u * static_cast<u32>(stale));
}

u8 koa_kind(u8 kind) { return kind < 65 ? kind : 64; }

// Switches to the address in cmms for a chain cancel (header read, the
// decoded frame kept); false after a bad address ended the animation.
bool switch_to_cmms(WORK* wk, s32* old_type) {
    // Checked before anything changes, so a bad address cannot leave the work half switched.
    if (!start_ok(wk, wk->cmms.koc, wk->cmms.ix, wk->cmms.pat)) return false;
    *old_type = wk->cgd_type;
    point_at(wk, wk->cmms.koc, wk->cmms.ix);
    read_anim_header(wk);
    wk->kow = wk->kind_of_waza;
    return true;
}

}  // namespace

void read_anim_header(WORK* wk) {
    // The 8 header bytes lie just before the first record, so set_char_ad must be set by point_at
    // first. pat_status and kind_of_waza are overwritten; a caller that wants the old ones must
    // save them.
    const u8* h = anim_bytes(wk) - 8;
    wk->cgd_type = static_cast<s16>(rd16(h));
    wk->pat_status = h[2];
    wk->kind_of_waza = h[3];
    wk->hit_range = h[4];
    wk->total_paring = h[5];
    wk->total_att_set = h[6];
    wk->sp_tech_id = h[7];
}

void stop_char_move(WORK* wk, const char* why) {
    // halt_here calls back with a null reason, so the nesting ends after one level.
    if (why) halt_here(wk, why);
    wk->cg_stopped = 1;
    wk->cg_type = 0xFF;
    wk->cg_number = 0;
    wk->cg_hit_ix = 0;
    wk->cg_att_ix = 0;
    // An all-zero box set selects row 0 of each box table, and the pointers are renewed so the
    // last frame's boxes do not stay active.
    wk->cg_ja = WORK_BOX_SET{};
    set_jugde_area(wk);
    // Cancels a start made earlier in the same loop, which would otherwise go on in a stopped
    // animation.
    if (g_run.wk == wk) g_run.restart = false;
}

void set_char_move_init(WORK* wk, s16 koc, s16 index) {
    if (!start_ok(wk, koc, index, 1)) return;
    wk->cg_stopped = 0;
    point_at(wk, koc, index);
    read_anim_header(wk);
    // Comes before cg_ctr is set, since the counter lies in the cleared frame area.
    clear_frame(wk);
    // One record before the first, so the first advance lands on 0.
    wk->cg_ix = static_cast<s16>(-wk->cgd_type);
    wk->cg_ctr = 1;
    wk->cg_next_ix = 0;
    wk->old_cgnum = 0;
    wk->cg_wca_ix = 0;
    wk->cmoa.koc = wk->now_koc;
    wk->cmoa.ix = wk->char_index;
    wk->cmoa.pat = 1;
    wk->cmwk[8] = 0;
    wk->cmwk[15] = 0;
    wk->kow = wk->kind_of_waza;
    if (wk->work_id & 15) wk->at_koa = acatkoa_table[koa_kind(wk->kind_of_waza)];
    if (PLW* pl = fighter(wk)) {
        pl->tc_1st_flag = 0;
        if (wk->now_koc == 4 || wk->now_koc == 5) grade_add_onaji_waza(wk->id);
        pl->ja_nmj_rno = 0;
    }
    start_frame(wk);
}

// Starts at step ip. Unlike set_char_move_init it keeps cmwk and records the address in cmoa only
// when cmoa.pat is 0, so a jump within a move leaves the original start on record.
void set_char_move_init2(WORK* wk, s16 koc, s16 index, s16 ip, s16 scf) {
    if (ip < 1) ip = 1;
    if (index < 0) index = 0;
    if (!start_ok(wk, koc, index, ip)) return;
    wk->cg_stopped = 0;
    // Saved before the header is read over them; with scf non-zero they are put back and kow keeps
    // its old value.
    const u8 status = wk->pat_status, kind = wk->kind_of_waza;
    point_at(wk, koc, index);
    read_anim_header(wk);
    clear_frame(wk);
    wk->cg_ix = static_cast<s16>((ip - 1) * wk->cgd_type - wk->cgd_type);
    wk->cg_ctr = 1;
    wk->cg_next_ix = 0;
    wk->old_cgnum = 0;
    wk->cg_wca_ix = 0;
    if (wk->cmoa.pat == 0) {
        wk->cmoa.koc = koc;
        wk->cmoa.ix = index;
        wk->cmoa.pat = 1;
    }
    if (scf) {
        wk->pat_status = status;
        wk->kind_of_waza = kind;
    } else {
        wk->kow = wk->kind_of_waza;
    }
    if (wk->work_id & 15) wk->at_koa = acatkoa_table[koa_kind(wk->kind_of_waza)];
    start_frame(wk);
}

// Swaps the animation under the current frame, keeping step and remaining time. A mismatch is only
// logged and the old animation goes on, where other starts would stop the work.
void exset_char_move_init(WORK* wk, s16 koc, s16 index) {
    u32 recs = 0, words = 0;
    const s32 T = wk->cgd_type;
    // The same step of the other animation, read with the old record size:
    // it must hold a frame there.
    if (wk->cg_stopped || !anim_shape(wk, koc, index, &recs, &words) || static_cast<u32>(T) != words ||
        wk->cg_ix < 0 || wk->cg_ix % T != 0 || static_cast<u32>(wk->cg_ix / T) >= recs) {
        log_place(wk, koc, index, T ? wk->cg_ix / T + 1 : 0, "no frame at the same step; the old animation goes on");
        return;
    }
    const u8* r = anim_first(wk, koc, index) + 4 * wk->cg_ix;
    if (r[1] == 0) {
        log_place(wk, koc, index, wk->cg_ix / T + 1, "no frame at the same step; the old animation goes on");
        return;
    }
    point_at(wk, koc, index);
    // The copy brings the new frame's own duration; the saved counter is put back so the swap does
    // not lengthen or shorten the step.
    const u8 ctr = wk->cg_ctr;
    std::memcpy(work_frame_bytes(wk), r, 4u * static_cast<u32>(T));
    wk->cg_ctr = ctr;
    wk->cmoa.koc = koc;
    wk->cmoa.ix = index;
    wk->cmoa.pat = 1;
    wk->K5_init_flag = 1;
    check_cgd_patdat2(wk);
}

// One call is one frame of time: a frame loaded with cg_ctr 3 stays for three calls, the third of
// which reads the next record.
void char_move(WORK* wk) {
    if (wk->cg_stopped) return;
    wk->K5_exec_ok = 1;
    wk->cg_ctr = static_cast<u8>(wk->cg_ctr - 1);
    if (wk->cg_ctr == 0) check_cm_extended_code(wk);
}

void char_move_z(WORK* wk) {
    // A counter of 1 ends the current frame now, whatever time it had left.
    wk->cg_ctr = 1;
    wk->K5_init_flag = 1;
    char_move(wk);
}

void char_move_index(WORK* wk, s16 ix) {
    at_step(wk, ix);
    wk->K5_init_flag = 1;
    char_move(wk);
}

// Goes on at the step last marked by mark_step. Starts reset the mark to 0, and step 0 lies before
// the first record, so a call without a mark ends the animation.
void char_move_wca(WORK* wk) {
    at_step(wk, wk->cg_wca_ix);
    wk->K5_init_flag = 1;
    char_move(wk);
}

void char_move_wca_init(WORK* wk) { at_step(wk, wk->cg_wca_ix); }

void char_move_cmja(WORK* wk) {
    // Must come before the start, which replaces the table, animation and position being saved.
    setup_comm_back(wk);
    set_char_move_init2(wk, wk->cmja.koc, wk->cmja.ix, wk->cmja.pat, 0);
}

void char_move_cmj4(WORK* wk) {
    setup_comm_back(wk);
    set_char_move_init2(wk, wk->cmj4.koc, wk->cmj4.ix, wk->cmj4.pat, 0);
}

void char_move_cmms(WORK* wk) {
    setup_comm_back(wk);
    set_char_move_init2(wk, wk->cmms.koc, wk->cmms.ix, wk->cmms.pat, 0);
}

void char_move_cmhs(WORK* wk) {
    PLW* pl = fighter(wk);
    if (!pl || !pl->hsjp_ok) return;
    // The permission is used up by one jump; without it, or for an object, nothing happens.
    pl->hsjp_ok = 0;
    setup_comm_back(wk);
    set_char_move_init2(wk, wk->cmhs.koc, wk->cmhs.ix, wk->cmhs.pat, 0);
}

// Switches without reading a record: the old frame stays in the work, and the next char_move reads
// step cmms.pat.
void char_move_cmms2(WORK* wk) {
    setup_comm_back(wk);
    s32 old_type = 0;
    if (!switch_to_cmms(wk, &old_type)) return;
    wk->cg_stopped = 0;
    zero_stale_words(wk, old_type);
    at_step(wk, wk->cmms.pat);
    wk->old_cgnum = 0;
    wk->cg_wca_ix = 0;
}

// As char_move_cmms2, but the commands before the target frame run at once. Returns 0 when a
// handler stopped the run and cleared meoshi_jump_flag, leaving the position as that handler set
// it; otherwise 1.
s32 char_move_cmms3(WORK* wk) {
    PLW* pl = fighter(wk);
    if (pl) pl->meoshi_jump_flag = 1;
    // Saved before switch_to_cmms replaces the table, index and position.
    setup_comm_retmj(wk);
    setup_comm_back(wk);
    s32 old_type = 0;
    if (!switch_to_cmms(wk, &old_type)) return 1;
    wk->cg_stopped = 0;
    wk->cg_ix = static_cast<s16>((wk->cmms.pat - 1) * wk->cgd_type);
    // Run the commands up to the next frame without decoding it.
    const Running outer = g_run;
    g_run = {wk, false};
    u32 budget = kCommandBudget;
    bool returned = false;
    while (!wk->cg_stopped) {
        const u8* r = current_record(wk);
        if (!r) {
            halt_here(wk, "position outside the animation");
            break;
        }
        if (r[1] != 0) break;
        if (budget-- == 0) {
            halt_here(wk, "4096 commands without a frame");
            break;
        }
        if (run_command(wk, r) != 0 && !g_run.restart) {
            wk->cg_ix = static_cast<s16>(wk->cg_ix + wk->cgd_type);
            continue;
        }
        if (g_run.restart) {
            // A start inside: it decodes its first frame, as it would alone.
            g_run = outer;
            char_move(wk);
        } else if (pl && pl->meoshi_jump_flag == 0) {
            returned = true;
        }
        break;
    }
    g_run = outer;
    if (returned) return 0;
    if (wk->cg_stopped) return 1;
    zero_stale_words(wk, old_type);
    // The loop stopped on the frame itself; one record back lets the next char_move read it.
    wk->cg_ix = static_cast<s16>(wk->cg_ix - wk->cgd_type);
    wk->cg_ctr = 1;
    wk->cg_next_ix = 0;
    wk->old_cgnum = 0;
    wk->cg_wca_ix = 0;
    if (pl) pl->meoshi_jump_flag = 0;
    return 1;
}

// A row that an earlier decode already made positive reloads the attack data without a new attack
// number.
void get_char_data_zanzou(WORK* wk) {
    if (wk->cg_att_ix != 0) set_new_attnum(wk);
    box_set(wk);
}

void setup_comm_back(WORK* wk) {
    wk->K5_init_flag = 1;
    wk->cmbk.koc = wk->now_koc;
    wk->cmbk.ix = wk->char_index;
    wk->cmbk.pat = comm_next_step(wk);
}

void setup_comm_retmj(WORK* wk) {
    wk->cmb2.koc = wk->now_koc;
    wk->cmb2.ix = wk->char_index;
    // Holds the raw word position, unlike cmbk and cmb3, which hold a step number; the two cannot
    // be exchanged.
    wk->cmb2.pat = wk->cg_ix;
}

void setup_comm_abbak(WORK* wk) {
    wk->cmb3.koc = wk->now_koc;
    wk->cmb3.ix = wk->char_index;
    wk->cmb3.pat = comm_next_step(wk);
}

void set_jugde_area(WORK* wk) {
    const WORK_BOX_SET& j = wk->cg_ja;
    // A row the set's table does not hold whole is no box (an object's
    // set may lack a box table's row 0).
    auto row = [wk](auto* table, u32 ix, u32 word) -> decltype(table) {
        if (!table || !charset_row_ok(wk, word, ix)) return nullptr;
        return table + ix;
    };
    wk->h_bod = row(wk->body_adrs, j.boix, 17);
    // The hand row is the sum of two indices, widened first so the sum is checked whole.
    wk->h_han = row(wk->hand_adrs, static_cast<u32>(j.bhix) + j.haix, 18);
    wk->h_cat = row(wk->catch_adrs, j.caix, 19);
    wk->h_cau = row(wk->caught_adrs, j.cuix, 20);
    wk->h_att = row(wk->attack_adrs, j.atix, 21);
    wk->h_hos = row(wk->hosei_adrs, j.hoix, 22);
}

// A negative row starts a new attack, a positive one continues the current: -5 loads row 5 with a
// new attack_num, 5 loads the same row and keeps the number. renew_attack keeps the sign.
void set_new_attnum(WORK* wk) {
    wk->renew_attack = wk->cg_att_ix;
    // Runs from 1 to 0x7FFF and skips 0. It advances for continued attacks too, so the numbers
    // given out may have gaps.
    att_req = static_cast<u16>((att_req + 1) & 0x7FFF);
    if (att_req == 0) att_req = 1;
    const bool fresh = wk->cg_att_ix < 0;
    PLW* pl = fighter(wk);
    if (fresh) {
        wk->cg_att_ix = static_cast<s16>(-wk->cg_att_ix);
        wk->attack_num = att_req;
        wk->att_hit_ok = 1;
        wk->meoshi_hit_flag = 0;
        if (pl) {
            pl->caution_flag = 1;
            pl->total_att_hit_ok = static_cast<s16>(pl->total_att_hit_ok + 1);
        }
        grade_add_att_renew(wk);
    }
    if (!wk->att_ix_table) {
        wk->att = WORK_ATTACK_DATA{};
    } else {
        // A copy, so the masking below does not change the shared table.
        wk->att = wk->att_ix_table[wk->cg_att_ix];
    }
    WORK_ATTACK_DATA& a = wk->att;
    // Upper bits are taken out before each field is masked. A level of 0xA3 gives zu_flag set,
    // attribute 2 and level 3; a guard of 0x85 gives kezuri_pow 8 and guard 5.
    wk->zu_flag = a.level & 0x80;
    wk->jump_att_flag = a.level & 0x40;
    wk->at_attribute = (a.level >> 4) & 3;
    wk->no_death_attack = static_cast<s8>(a.level & 8);
    a.level &= 7;
    wk->kezuri_pow = kezuri_pow_table[a.guard >> 6];
    a.guard &= 0x3F;
    wk->att_zuru = (a.dir >> 4) & 7;
    a.dir &= 0xF;
    wk->add_arts_point = a.piyo >> 4;
    a.piyo &= 0xF;
    wk->vs_id = static_cast<s16>(a.ng_type >> 4);
    a.ng_type &= 0xF;
    // Needs dir already masked to its low 4 bits and mirrors it when rl_flag is set.
    wk->dir_atthit = cal_attdir(wk);
    if (fresh) add_sp_arts_gauge_init(wk);
    if (pl && !(pl->spmv_ng_flag & 0x4000) && wk->kezuri_pow == 0) wk->kezuri_pow = kezuri_pow_table[4];
}

bool charset_row_ok(const WORK* wk, u32 word, u32 ix) {
    const CharsetSummary* s = wk->charset_summary;
    // Without a summary there are no row counts to test against, so the row is accepted.
    return !s || (word < kCharsetWords && ix < s->rows[word]);
}

u16 record_box_set(const u8* record) { return static_cast<u16>((rd32(record + 8) >> 13) & 0x1FF); }

u32 current_anim_records(const WORK* wk) {
    u32 records = 0, words = 0;
    if (!wk->set_char_ad || !anim_shape(wk, wk->now_koc, wk->char_index, &records, &words)) return 0;
    // The record size must match too: after comm_point_at the old cgd_type may not fit the new
    // animation, and 0 then makes the loop halt.
    return static_cast<s32>(words) == wk->cgd_type ? records : 0;
}

u32 anim_records(const WORK* wk, s16 koc, s16 ix) {
    u32 records = 0, words = 0;
    return anim_shape(wk, koc, ix, &records, &words) ? records : 0;
}

s32 check_xcopy_filter_se_req(WORK* wk) {
    const s32 se = wk->cg_se;
    // Numbers below 0x160 are the same for everyone; from there a transformed fighter, or an
    // object owned by one, uses the number 0x600 higher, so 0x200 becomes 0x800.
    if (se < 0x160) return se;
    if (PLW* pl = fighter(wk)) return pl->metamorphose ? se + 0x600 : se;
    const EFF_WORK* ew = reinterpret_cast<const EFF_WORK*>(wk);
    // The owner id is tested as unsigned, so a negative one fails too and plw is not read outside
    // its two entries.
    if (ew->master_work_id == 1 && static_cast<u16>(ew->master_id) < 2 && plw[ew->master_id].metamorphose)
        return se + 0x600;
    return se;
}

// Top bits of t choose the jump: 0x8000 back n records, 0x4000 forward n, 0x2000 a special action,
// anything else an absolute step.
s32 decord_if_jump(WORK* wk, const CHCMD* cmd, s16 t) {
    const u16 tt = static_cast<u16>(t);
    const s32 n = tt & 0xFF, T = wk->cgd_type;
    switch (tt & 0xE000) {
    case 0x2000:
        if (n > 15) {
            halt_here(wk, "special action above 15");
            return 0;
        }
        return decode_if_lever[n](wk, cmd);
    case 0x8000:
        // One record more than n, since the loop adds one after a result of 1: n 2 at step 5 ends
        // on step 3.
        wk->cg_ix = static_cast<s16>(wk->cg_ix - (n + 1) * T);
        return 1;
    case 0x4000:
        wk->cg_ix = static_cast<s16>(wk->cg_ix + (n - 1) * T);
        return 1;
    default:
        // Step t starts at (t - 1) * T, less the record the loop adds.
        wk->cg_ix = static_cast<s16>((t - 2) * T);
        return 1;
    }
}

s32 comm_take(WORK* wk, const CHCMD& adr, s16 scf) {
    set_char_move_init2(wk, adr.koc, adr.ix, adr.pat, scf);
    return 0;
}

// Moves only the address; cg_ix and cgd_type stay, so the caller must set the position and, for
// another record size, read the header.
bool comm_point_at(WORK* wk, s16 koc, s16 ix) {
    u32 recs = 0, words = 0;
    if (!anim_shape(wk, koc, ix, &recs, &words)) {
        log_place(wk, koc, ix, 0, "no such animation");
        stop_char_move(wk, nullptr);
        return false;
    }
    point_at(wk, koc, ix);
    return true;
}

// With 4-word records cg_ix 8 is step 3, so the result is 4; a record size of 0 gives 2 instead of
// dividing by it.
s16 comm_next_step(const WORK* wk) { return static_cast<s16>(wk->cgd_type ? wk->cg_ix / wk->cgd_type + 2 : 2); }

PLW* comm_fighter(WORK* wk) { return fighter(wk); }

WORK* comm_master(WORK* wk) { return is_fighter(wk) ? nullptr : reinterpret_cast<EFF_WORK*>(wk)->my_master; }

s32 comm_side(WORK* wk) { return is_fighter(wk) ? wk->id & 1 : reinterpret_cast<EFF_WORK*>(wk)->master_id & 1; }
