// The lever bookkeeping of a fighter's command input: facing-relative
// words, the two-button pulses, edges, the mashing score, the two-button
// pairs and the hold counters, frame by frame.
#include <string>

#include "cmd_fixture.h"

namespace {

// A value of the command work or the lever state after a frame.
struct Probe {
    // Filled from the member's own spelling by the macros below, so a failed check prints the
    // field it read.
    const char* name;
    // Takes both structures so a check need not know which one holds its value; the lambdas
    // capture nothing, which lets them convert to this plain pointer.
    int (*read)(const CMD_WORK&, const LEVER_STATE&);
};
// The braces in int{...} refuse a narrowing conversion, so a field whose type may not fit an int
// stops the build instead of being cut.
#define PROBE_CMD(field) Probe{#field, [](const CMD_WORK& c, const LEVER_STATE&) { return int{c.field}; }}
#define PROBE_LV(field) Probe{#field, [](const CMD_WORK&, const LEVER_STATE& l) { return int{l.field}; }}
const Probe sw_lvbt = PROBE_CMD(sw_lvbt), sw_new = PROBE_CMD(sw_new), sw_now = PROBE_CMD(sw_now),
            sw_off = PROBE_CMD(sw_off), sw_chg = PROBE_CMD(sw_chg), lgp = PROBE_CMD(lgp), ca14 = PROBE_CMD(ca14),
            calf = PROBE_CMD(calf), calr = PROBE_CMD(calr), lever_dir = PROBE_CMD(lever_dir);
// The counters follow the facing-relative word: left_cnt runs on forward. A diagonal counter runs
// while either of its directions is held, so two frames of down-forward bring lu_cnt, ld_cnt and
// rd_cnt to 2 and leave ru_cnt at 0.
const Probe up_cnt = PROBE_LV(up_cnt), down_cnt = PROBE_LV(down_cnt), left_cnt = PROBE_LV(left_cnt),
            right_cnt = PROBE_LV(right_cnt), s1_cnt = PROBE_LV(s1_cnt), s2_cnt = PROBE_LV(s2_cnt),
            s3_cnt = PROBE_LV(s3_cnt), s4_cnt = PROBE_LV(s4_cnt), s5_cnt = PROBE_LV(s5_cnt), s6_cnt = PROBE_LV(s6_cnt),
            lu_cnt = PROBE_LV(lu_cnt), ld_cnt = PROBE_LV(ld_cnt), ru_cnt = PROBE_LV(ru_cnt), rd_cnt = PROBE_LV(rd_cnt);
#undef PROBE_CMD
#undef PROBE_LV

struct Check {
    // Zero-based index into the case's words, read after that word has been fed. Keep it below the
    // number of words: a check past the end is never compared.
    int frame;
    Probe probe;
    int value;
};

struct LeverCase {
    const char* name;
    // Separate because they steer different results: with rl_flag 0 and rl_waza 1, absolute right
    // gives F in sw_new, yet lever_dir is 2, back.
    s8 rl_flag, rl_waza;
    std::vector<u16> words;  // absolute, one a frame
    std::vector<Check> checks;
};

using CommandLever = CommandInput;

TEST_F(CommandLever, EachFrameTurnsTheWordIntoTheFightersWords) {
    const u16 R = 0x8, L = 0x4;  // absolute right and left
    // Thirteen frames reach past the limit of calf: it is still 1 on index 10, the eleventh held
    // frame, and 0 on 11 and 12.
    std::vector<u16> forward13(13, F);
    // The pulse is an extra bit in the word: LP | MP is 0x30 and reads 0xB0 on the press frame,
    // then 0x30 again. Kicks get 0x800 the same way, 0x500 becoming 0xD00.
    const LeverCase cases[] = {
        {"facing +x, right is forward and left back", 1, 1, {R, L},
         {{0, sw_new, F}, {0, sw_lvbt, R}, {0, lever_dir, 1}, {1, sw_new, B}, {1, lever_dir, 2}, {1, sw_chg, F | B}}},
        {"facing -x, left is forward", 0, 0, {L, R}, {{0, sw_new, F}, {0, lever_dir, 1}, {1, sw_new, B}, {1, lever_dir, 2}}},
        {"the words follow rl_waza, lever_dir rl_flag", 0, 1, {R},
         {{0, sw_new, F}, {0, sw_lvbt, R}, {0, lever_dir, 2}, {0, left_cnt, 1}}},
        {"both horizontal bits with the facing set read as neither", 1, 1, {R | L | U},
         {{0, sw_new, U}, {0, left_cnt, 0}, {0, right_cnt, 0}, {0, sw_lvbt, R | L | U}}},
        {"punches pressed together: a one-frame pulse", 0, 0, {LP | MP, LP | MP, LP | MP},
         {{0, sw_new, 0xB0}, {0, sw_now, 0xB0}, {0, sw_lvbt, 0xB0}, {1, sw_new, 0x30}, {1, sw_now, 0}, {2, sw_new, 0x30}}},
        {"punches on consecutive frames: no pulse", 0, 0, {LP, LP | MP}, {{1, sw_new, 0x30}, {1, sw_now, MP}}},
        {"punches released together after a hold: a pulse", 0, 0, {LP | HP, LP | HP, LP | HP, 0, 0},
         {{3, sw_new, 0x80}, {3, sw_now, 0x80}, {3, sw_off, LP | HP}, {4, sw_new, 0}}},
        {"pressed together, released the next frame: no release pulse", 0, 0, {MP | HP, 0},
         {{1, sw_new, 0}, {1, sw_off, MP | HP}}},
        {"kicks pressed together: the kick pulse", 0, 0, {LK | HK, LK | HK}, {{0, sw_new, 0xD00}, {1, sw_new, 0x500}}},
        {"light punch then light kick on the next frame", 0, 0, {LP, LP | LK, LP | LK},
         {{0, ca14, 0}, {1, ca14, 1}, {2, ca14, 0}}},
        {"light kick two frames after light punch", 0, 0, {LP, LP, LP | LK}, {{1, ca14, 0}, {2, ca14, 0}}},
        {"the mashing score counts last frame's presses", 0, 0, {F | LP | LK, F | LP | LK, F | LP | LK},
         {{0, lgp, 0}, {1, lgp, 7}, {2, lgp, 0}}},
        {"forward held: calf on the first 11 frames", 0, 0, forward13,
         {{0, calf, 1}, {10, calf, 1}, {11, calf, 0}, {12, calf, 0}, {0, calr, 0}}},
        {"down-forward counts five counters", 0, 0, {DF, DF},
         {{1, down_cnt, 2}, {1, left_cnt, 2}, {1, lu_cnt, 2}, {1, ld_cnt, 2}, {1, rd_cnt, 2},
          {1, up_cnt, 0}, {1, right_cnt, 0}, {1, ru_cnt, 0}}},
        {"heavy kick has no counter", 0, 0, {HK, HK},
         {{1, s1_cnt, 0}, {1, s2_cnt, 0}, {1, s3_cnt, 0}, {1, s4_cnt, 0}, {1, s5_cnt, 0}, {1, s6_cnt, 0}}},
        {"light and medium kick count s5 and s6", 0, 0, {LK, LK | MK, MK},
         {{1, s5_cnt, 2}, {1, s6_cnt, 1}, {2, s5_cnt, 0}, {2, s6_cnt, 2}}},
        {"s4_cnt counts the frames of the two-punch pulse", 0, 0, {HP, HP | MP | LP, HP | MP | LP},
         {{0, s3_cnt, 1}, {1, s4_cnt, 1}, {1, s1_cnt, 1}, {2, s4_cnt, 0}, {2, s3_cnt, 3}}},
    };
    for (const LeverCase& c : cases) {
        // Without this, a button held at the end of one case would be no new press at the start of
        // the next, and its counters would run on.
        resetCommandInput();
        PLW& p = fighter(11, c.rl_flag);
        // Set after fighter(), which is given rl_flag only, and before the first frame, whose word
        // is already turned by it.
        p.wu.rl_waza = c.rl_waza;
        for (size_t t = 0; t < c.words.size(); ++t) {
            frame(c.words[t]);
            // The whole list is scanned on each frame, so checks may stand in any order and
            // several may share a frame.
            for (const Check& k : c.checks)
                if (k.frame == static_cast<int>(t))
                    EXPECT_EQ(k.probe.read(wcp[0], t_pl_lvr[0]), k.value) << c.name << ": " << k.probe.name
                                                                          << " on frame " << t;
        }
    }
}

TEST_F(CommandLever, ANewRoundKeepsTheLastWordsSoAHeldButtonIsNoNewPress) {
    fighter(11);
    frame(LP | F);
    frame(LP | F);
    // Copied before cmd_init so that the later held + 1 shows the counter also survives the new
    // round.
    const s16 held = t_pl_lvr[0].s1_cnt;
    cmd_init(&plw[0].wu);
    EXPECT_EQ(wcp[0].sw_new, LP | F);
    // The same word again: presses are found against the kept sw_new, so nothing is new and sw_now
    // is 0.
    frame(LP | F);
    EXPECT_EQ(wcp[0].sw_now, 0);
    EXPECT_EQ(t_pl_lvr[0].s1_cnt, held + 1);
    EXPECT_EQ(plw[0].cp, &wcp[0]);
}

TEST_F(CommandLever, AHoldLongerThanTheCountersStopsAt32767) {
    fighter(11);
    // More frames than an s16 can count; a counter that wrapped would read -25536 here instead of
    // 32767.
    for (int t = 0; t < 40000; ++t) frame(F | LP);
    EXPECT_EQ(t_pl_lvr[0].left_cnt, 32767);
    EXPECT_EQ(t_pl_lvr[0].s1_cnt, 32767);
    EXPECT_EQ(t_pl_lvr[0].ld_cnt, 32767);
    // Held on, never back in the first eleven frames.
    EXPECT_EQ(wcp[0].calf, 0);
    // One neutral frame ends the hold, so the next forward counts from 1 and calf rises again.
    frame(0);
    frame(F);
    EXPECT_EQ(t_pl_lvr[0].left_cnt, 1);
    EXPECT_EQ(wcp[0].calf, 1);
}

}  // namespace
