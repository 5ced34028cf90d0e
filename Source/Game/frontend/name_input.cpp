/*
 * Runs the three-letter name entry of a side that holds a ranking place. Name_Input is called once
 * per frame: the first call sets up the side's work, and later ones run the step in r_no_0. Steps
 * 1, 3 and 5 take the letters, 2 and 4 are short waits, 6 stores the name and 7 counts down to the
 * finish. The place and letters are drawn after the step, so a change shows in the same frame.
 * Name_00 must be 0 for a new entry to start.
 */
#include "Source/Game/frontend/name_input.h"

#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/entry.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/frontend/front_log.h"
#include "Source/Game/resources/sc_sub.h"

NAME_WK name_wk[2];
SC_NAME_WK sc_name_wk[2][4];
s16 name_limit_timer[2];
s16 Name_00[2];
s16 naming_cnt[2];
s16 Name_Input_f;
s8 end_no_cut;
s8 rank_name_w[2][4];
u8 ne_flash_flag, ne_col = 21, ne_timer = 2, ne_pointer = 2;

// The sheet's glyphs 0-46 are the letters, digits, signs and the end
// mark: a code is stored as itself.
const s8 name_code_tbl[47] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                              16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                              32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46};

// Names of one repeated digit or sign.
const s16 slang_tbl[17][3] = {
    {26, 26, 26}, {27, 27, 27}, {28, 28, 28}, {29, 29, 29}, {30, 30, 30}, {31, 31, 31},
    {32, 32, 32}, {33, 33, 33}, {34, 34, 34}, {35, 35, 35}, {36, 36, 36}, {37, 37, 37},
    {38, 38, 38}, {39, 39, 39}, {41, 41, 41}, {42, 42, 42}, {43, 43, 43},
};

const s16 kDefaultName[3] = {kUnnamedRank[0], kUnnamedRank[1], kUnnamedRank[2]};

namespace {

// Codes 0 to 46 can be reached with the lever; 47 only marks a position with nothing to draw and
// lies outside name_code_tbl.
constexpr s16 kFill = 44, kErase = 45, kEnd = 46, kEmpty = 47;
// The letter time is a budget that grows by the bonus with each choice, while the overall time is
// never extended.
constexpr s16 kLetterTime = 1200, kLetterBonus = 420, kOverallTime = 1800;
constexpr u16 kAttacks = 0x770, kLeft = 4, kRight = 8;
constexpr u8 kPalette = 8;
constexpr s16 rank_stage_tbl[4] = {0, 5, 10, 15};
// Pairs of colour and duration; the last pair holds colour 20.
constexpr u8 ne_color_tbl[18] = {21, 2, 22, 2, 21, 2, 20, 2, 21, 2, 22, 2, 21, 2, 20, 2, 20, 255};

bool hasPlace(s16 side) {
    for (s8 place : Rank_In[side]) {
        if (place >= 0 && place < 5) return true;
    }
    return false;
}

void loadFlashPair() {
    ne_col = ne_color_tbl[ne_pointer];
    ne_timer = ne_color_tbl[ne_pointer + 1];
    // The pointer stops at 16, the last of the nine pairs, so later loads repeat that pair and
    // never read past the table.
    if (ne_pointer + 2 < static_cast<s32>(sizeof ne_color_tbl)) ne_pointer = static_cast<u8>(ne_pointer + 2);
}

void restartBlink(SC_NAME_WK& w) {
    w.r_no_1 = 0;
    w.f_cnt = 0;
    w.n_disp_flag = 0;
    w.tenmetsu_flag = 0;
}

void name_work_init(NAME_WK& nw, s16 side) {
    nw.r_no_0 = nw.r_no_1 = 0;
    nw.index = 0;
    // The first position opens on the end mark, the next two are blank, and the fourth, which is
    // not drawn, holds the fill code.
    const s16 first[4] = {kEnd, kEmpty, kEmpty, kFill};
    for (s16 k = 0; k < 4; ++k) {
        nw.end_flag[k] = 0;
        nw.code[k] = nw.old_code[k] = first[k];
        SC_NAME_WK& w = sc_name_wk[side][k];
        w = SC_NAME_WK{};
        w.type = static_cast<s8>(k);
        w.c_cnt = k;
    }
    nw.count1[0] = nw.count1[1] = 0;
    nw.count2[0] = nw.count2[1] = 0;
    nw.wait_cnt = 0;
}

// The best of the side's places: the lowest, the first kind on a tie.
void ranking_state_check(NAME_WK& nw, s16 side) {
    s16 kind = 0;
    // 5 stands for no place. Places 3, 1, -1, 1 give best 1 and kind 1, hence status 5, because
    // only a strictly lower place replaces the best.
    s8 best = 5;
    for (s16 k = 0; k < 4; ++k) {
        const s8 place = Rank_In[side][k];
        if (place >= 0 && place < best) {
            best = place;
            kind = k;
        }
    }
    nw.rank_in = static_cast<u8>(best);
    nw.rank = best;
    nw.rank_status = nw.status = rank_stage_tbl[kind];
    Front_Log("name-entry %d kind %d place %d", side, kind, best);
}

// 1 for a move: at the press, then 18 frames on and every 5 frames.
s32 auto_n_check(NAME_WK& nw, u16 chk_lvr, s16 k, u16 sw_data, u16 sw_up_w) {
    if (sw_up_w & chk_lvr) {
        nw.count1[k] = 0;
        nw.count2[k] = 0;
        return 1;
    }
    if (!(sw_data & chk_lvr)) {
        nw.count1[k] = 0;
        nw.count2[k] = 0;
        return 0;
    }
    // count1 takes 13 held frames and count2 five more, which makes the 18. count1 then stays at
    // 13, leaving just the five-frame count.
    if (nw.count1[k] < 13) {
        ++nw.count1[k];
        return 0;
    }
    if (++nw.count2[k] < 5) return 0;
    nw.count2[k] = 0;
    return 1;
}

void fillFrom(NAME_WK& nw, s16 from) {
    for (s16 k = from; k < 4; ++k) nw.code[k] = kFill;
}

// One position's blink; a changed letter shows at once.
void Scs_move_sub(NAME_WK& nw, SC_NAME_WK& w) {
    const s16 c = w.c_cnt & 3;
    switch (w.r_no_0) {
        case 0:
            if (nw.end_flag[c]) {
                w.r_no_0 = 1;
                break;
            }
            if (c != nw.index) break;
            if (nw.r_no_0 >= 6) {
                w.r_no_0 = 1;
                break;
            }
            if (w.r_no_1 == 0) {
                w.r_no_1 = 1;
                w.f_cnt = 0;
                w.n_disp_flag = 0;
            }
            // Each of the three phases lasts 17 frames and only the last hides the letter: 34
            // frames visible, 17 hidden.
            if (++w.f_cnt >= 17) {
                w.f_cnt = 0;
                w.n_disp_flag = static_cast<s8>((w.n_disp_flag + 1) % 3);
                w.tenmetsu_flag = w.n_disp_flag == 2 ? 1 : 0;
            }
            break;
        case 1:
            // A chosen position rests here. Erasing back to it clears its end flag and restarts
            // its blink; step 7 ends the blink for good.
            if (nw.r_no_0 == 7) {
                w.r_no_0 = 2;
            } else if (!nw.end_flag[c]) {
                w.r_no_0 = 0;
                restartBlink(w);
            }
            break;
        default: break;
    }
    if (nw.code[c] != nw.old_code[c]) {
        w.n_disp_flag = 0;
        w.f_cnt = 0;
        w.tenmetsu_flag = 0;
    }
}

void Scs_char_move(NAME_WK& nw, s16 side) {
    for (SC_NAME_WK& w : sc_name_wk[side]) Scs_move_sub(nw, w);
}

// Steps 1, 3 and 5 belong to positions 0, 1 and 2. A letter adds one, to a wait or, from 5,
// straight to the storing step; an erase takes off two, so step 5 at position 2 becomes step 3 at
// position 1.
void chooseLetter(NAME_WK& nw, s16 side) {
    const s16 at = nw.index;
    const s16 letter = nw.code[at];
    if (letter == kEnd) {
        nw.r_no_0 = 6;
        // Ending at position 1 keeps the first letter and fills positions 1 to 3 with code 44.
        fillFrom(nw, at);
        return;
    }
    // An erase earns the bonus as a letter does; the end mark returned above without it.
    nw.timer = static_cast<s16>(nw.timer + kLetterBonus);
    if (letter == kErase) {
        restartBlink(sc_name_wk[side][at]);
        --nw.index;
        nw.r_no_0 = static_cast<s16>(nw.r_no_0 - 2);
        if (nw.index >= 0) {
            nw.code[at] = kEmpty;
        } else {
            // Back at the start; the first position keeps the erase mark.
            nw.index = 0;
            // Step 0 runs the input setup again, which puts the letter time back to 1200 but
            // leaves the overall limit running.
            nw.r_no_0 = 0;
        }
        nw.end_flag[nw.index] = 0;
        return;
    }
    ++nw.r_no_0;
    nw.end_flag[at] = 1;
    nw.index = static_cast<s16>((at + 1) % 4);
    nw.wait_cnt = 10;
    // The next position starts on the letter just chosen, so a repeated letter needs no lever
    // move.
    nw.code[nw.index] = nw.index == 3 ? kEnd : letter;
    restartBlink(sc_name_wk[side][nw.index]);
}

void Name_Input_sub(NAME_WK& nw, s16 side) {
    // Taken before the input, so that Scs_move_sub, run later in the frame, sees a change and
    // shows the letter at once.
    nw.old_code[nw.index] = nw.code[nw.index];
    const u16 held = PLsw[side][0];
    const u16 pressed = static_cast<u16>(PLsw[side][0] & ~PLsw[side][1]);
    if (pressed & kAttacks) {
        chooseLetter(nw, side);
        return;
    }
    s16& code = nw.code[nw.index];
    // The codes form a ring: left from 0 gives 46 and right from 46 gives 0.
    if (auto_n_check(nw, kLeft, 0, held, pressed) && --code < 0) code = kEnd;
    if (auto_n_check(nw, kRight, 1, held, pressed) && ++code > kEnd) code = 0;
}

void Name_Scs_Input_init(NAME_WK& nw, s16 side) {
    nw.r_no_0 = 1;
    nw.timer = kLetterTime;
    ne_flash_flag = 0;
    ne_pointer = 0;
    loadFlashPair();
    nw.index = 0;
    for (auto& works : sc_name_wk)
        for (SC_NAME_WK& w : works) w.tenmetsu_flag = 0;
    Scs_char_move(nw, side);
}

void Name_Scs_Input_comm(NAME_WK& nw, s16 side) {
    --nw.timer;
    --name_limit_timer[side];
    // Both limits count only in input steps, not in waits. If time runs out at position 1, the
    // letter under the cursor is dropped and only the first one is kept.
    if (nw.timer < 0 || name_limit_timer[side] < 0) {
        nw.r_no_0 = 6;
        fillFrom(nw, nw.index);
    } else {
        Name_Input_sub(nw, side);
    }
    Scs_char_move(nw, side);
}

void Name_Input_wait(NAME_WK& nw) {
    // A count of 10 passes on the eleventh call, moving step 2 to 3 or 4 to 5.
    if (--nw.wait_cnt < 0) ++nw.r_no_0;
}

bool name_slang_check(const NAME_WK& nw) {
    for (const auto& row : slang_tbl) {
        if (row[0] == nw.code[0] && row[1] == nw.code[1] && row[2] == nw.code[2]) return true;
    }
    return false;
}

// A code outside the table, such as the empty 47, is stored as the fill code 44.
s8 storedByte(s16 code) { return name_code_tbl[code >= 0 && code < 47 ? code : kFill]; }

void Name_Scs_Input_end(NAME_WK& nw, s16 side) {
    nw.r_no_0 = 7;
    naming_cnt[side] = 120;
    // Index 0 means that no letter was confirmed. After three letters the index is 3, so only the
    // repeated-sign check can then bring in the default name.
    if (nw.index == 0 || name_slang_check(nw))
        for (s16 k = 0; k < 3; ++k) nw.code[k] = kDefaultName[k];
    for (s8& f : nw.end_flag) f = 1;
    for (s16 k = 0; k < 4; ++k) rank_name_w[side][k] = storedByte(nw.code[k]);
    Front_Log("name %d %d %d %d", side, rank_name_w[side][0], rank_name_w[side][1], rank_name_w[side][2]);
    nw.index = 3;
    ne_flash_flag = 1;
}

void Name_Scs_Finish(NAME_WK& nw, s16 side) {
    // From 120, the finish is reported on the 121st call.
    if (--naming_cnt[side] < 0) {
        Name_Input_f = 1;
        end_no_cut = 0;
    }
    Scs_char_move(nw, side);
}

void runStep(NAME_WK& nw, s16 side) {
    switch (nw.r_no_0) {
        case 0: Name_Scs_Input_init(nw, side); return;
        case 1:
        case 3:
        case 5: Name_Scs_Input_comm(nw, side); return;
        case 2:
        case 4: Name_Input_wait(nw); return;
        case 6: Name_Scs_Input_end(nw, side); return;
        case 7: Name_Scs_Finish(nw, side); return;
        default: return;
    }
}

void rank_display_set(const NAME_WK& nw, s16 side) {
    const u16 x = side == 0 ? 9 : 36;
    SSPutDec(x, 0, kPalette, static_cast<u8>(nw.rank_in + 1), 1);
    // Places 0, 1 and 2 take suffix offsets 0, 2 and 4; places 3 and 4 share offset 6.
    const u8 suffix = static_cast<u8>(2 * (nw.rank_in < 3 ? nw.rank_in : 3));
    scfont_sqput(static_cast<u16>(x + 1), 0, kPalette, 0, suffix, 25, 2, 1, 2);
}

void drawLetters(const NAME_WK& nw, s16 side) {
    if (ne_flash_flag) {
        // A duration of 2 lasts two calls: the first lowers it to 1 and the second loads the next
        // pair.
        if (ne_timer < 2)
            loadFlashPair();
        else
            --ne_timer;
    }
    for (s16 k = 0; k < 3; ++k) {
        s16 code = nw.code[k];
        // Blinking changes only the code that is drawn; the one in the work stays as chosen.
        if (!ne_flash_flag && k == nw.index && sc_name_wk[side][k].tenmetsu_flag) code = kEmpty;
        naming_set(static_cast<u8>(side), static_cast<u8>(k), ne_flash_flag ? ne_col : kPalette,
                   static_cast<u8>(code >= 0 && code <= kEmpty ? code : kEmpty));
    }
}

}  // namespace

s16 Name_Input(s16 pl) {
    const s16 side = pl & 1;
    if (!hasPlace(side)) return 1;
    end_no_cut = 1;
    // Lowered on each call, so the value returned tells of this side's step alone, though both
    // sides share the variable.
    Name_Input_f = 0;
    NAME_WK& nw = name_wk[side];
    nw.id = side;
    if (Naming_Cut[side]) {
        // A cut goes straight to the storing step, and steps 6 and 7 are not restarted. Storing
        // raises every end flag, so a cut that stays set no longer overwrites the finished name.
        if (nw.r_no_0 < 6) nw.r_no_0 = 6;
        for (s16 k = 0; k < 3; ++k)
            if (!nw.end_flag[k]) nw.code[k] = kFill;
    }
    // The first call sets up and draws without reading input. It also resets the step, so a cut
    // set by then takes effect on the next call.
    if (Name_00[side] == 0) {
        Name_00[side] = 1;
        nw.type = 0;
        name_work_init(nw, side);
        name_limit_timer[side] = kOverallTime;
        ranking_state_check(nw, side);
    } else {
        runStep(nw, side);
    }
    rank_display_set(nw, side);
    drawLetters(nw, side);
    return Name_Input_f;
}
