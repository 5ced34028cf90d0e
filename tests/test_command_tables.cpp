// The characters' command tables: the start-up check of every descriptor,
// the used slots, the two lists, the stored layout, and commands of the
// tables recognised from input words.
#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "Source/Game/rules/waza_init.h"
#include "anim_fixture.h"
#include "cmd_fixture.h"

namespace {

// The steps of a descriptor, up to its end marker or its end.
std::vector<s16> steps(const s16* d, s32 words) { return std::vector<s16>(d + kCommandHeaderWords, d + words); }

// The tests here write cmd_refused, cmd_sel and the slot flags, which are globals, so the command
// input is reset before the base fixture takes the rest down.
class CommandTableCheck : public AnimTest {
protected:
    void TearDown() override {
        resetCommandInput();
        AnimTest::TearDown();
    }
};

TEST_F(CommandTableCheck, EveryDescriptorOfBothListsPassesTheStartUpCheck) {
    // Every mask starts with all bits set, so a zero afterwards proves that the check wrote that
    // entry. Starting from zero, a check that did nothing would pass as well.
    for (auto& row : cmd_refused) std::fill(std::begin(row), std::end(row), ~u64{0});
    check_command_tables();
    for (s32 list = 0; list < 2; ++list)
        for (s32 ch = 0; ch < kCommandCharacters; ++ch) EXPECT_EQ(cmd_refused[list][ch], 0u) << list << " " << ch;
    // A refusal is logged with the words "command list", so their absence confirms the zero masks
    // from a second side.
    EXPECT_EQ(log().find("command list"), std::string::npos) << log();
}

TEST_F(CommandTableCheck, ADescriptorBreakingTheFormatIsRefusedAndItsSlotDisabled) {
    // A header is twelve words: lifetime, two cancel words, four state words, the button word at
    // index 7 and four button data words. This one is valid, so a refusal in the cases below comes
    // from the steps alone.
    const s16 H[12] = {12, 1, 0, 16, 16, 16, 16, 0x405, 0, 1, 2, 19};
    auto desc = [&](std::vector<s16> tail) {
        std::vector<s16> d(H, H + 12);
        d.insert(d.end(), tail.begin(), tail.end());
        return d;
    };
    // The fault is a fragment searched for in the returned text, so the full wording may change as
    // long as the fragment stays.
    struct Case {
        std::vector<s16> d;
        const char* fault;  // null: accepted
    };
    // A step is four words led by its kind, and 28 in the place of a kind ends the list. The first
    // case is thus 12 + 4 + 1 = 17 words. Kinds 11 and 21 may close a list without the marker.
    // Kinds 12 and 20 need a step after them, while 15 and 21 may have none. In {1, 0, 0, 2, 1,
    // 10} the second step has only two of its four words.
    const Case cases[] = {
        {desc({1, 0, 0, -32766, 28}), nullptr},
        {desc({21, 0, 0, 0}), nullptr},      // never left: no end marker needed
        {desc({11, 0, 0, 4, 28}), nullptr},  // or one
        {desc({20, 6, 0, -32764, 19, 6, 6, -32764, 28}), nullptr},
        {desc({28}), "no step"},
        {desc({}), "no step"},
        {desc({8, 0, 0, 0x10, 28}), "outside the handlers"},
        {desc({1, 0, 0, 2, 9, 0, 0, 0x100, 28}), "outside the handlers"},
        {desc({0, 0, 0, 0, 28}), "outside the handlers"},
        {desc({29, 0, 0, 0, 28}), "outside the handlers"},
        {desc({1, 0, 0, 2}), "without its end marker"},
        {desc({1, 0, 0, 2, 1, 10}), "cut short"},
        {desc({1, 0, 0, 2, 20, 6, 0, 4, 28}), "goes on to the next is last"},
        {desc({12, 0, 0, 0, 28}), "goes on to the next is last"},
        {desc({15, 48, 48, 0x10, 1, 0, 0, 2, 28}), "never left is not last"},
        {desc({21, 0, 0, 0, 5}), "never left is not last"},
        {desc({1, 0, 0, 2, 28, 0}), "follow its end marker"},
    };
    for (const Case& c : cases) {
        const char* f = command_fault(c.d.data(), static_cast<s32>(c.d.size()));
        if (!c.fault) EXPECT_EQ(f, nullptr) << f;
        else ASSERT_NE(f, nullptr) << c.fault;
        // The text becomes a std::string only when both pointers are set, because building one
        // from null is undefined.
        if (c.fault && f) EXPECT_NE(std::string(f).find(c.fault), std::string::npos) << f;
    }
    // The steps stay valid here, so only word 7, overwritten on each pass, can decide the result.
    std::vector<s16> button_word = desc({1, 0, 0, 2, 28});
    // The low byte is what matters in these values: 0x406 is refused like 0x6, while 0x2405 below
    // is accepted like 0x5.
    for (s16 btix : {0x6, 0x7F, 0x81, 0x406}) {
        button_word[7] = btix;
        EXPECT_NE(command_fault(button_word.data(), static_cast<s32>(button_word.size())), nullptr) << btix;
    }
    for (s16 btix : {0x0, 0x5, 0x80, 0x2405}) {
        button_word[7] = btix;
        EXPECT_EQ(command_fault(button_word.data(), static_cast<s32>(button_word.size())), nullptr) << btix;
    }

    // Character 11's first list with slot 29 out of the handlers' reach.
    const std::vector<s16> bad = desc({1, 0, 0, -32766, 8, 10, 0, 0x10, 28});
    // The list is rebuilt from local pointers and lengths, so one slot can be swapped without
    // touching the shared pl_cmd table.
    const s16* list[kCommandSlots];
    u8 words[kCommandSlots];
    for (s16 s = 0; s < kCommandSlots; ++s) {
        list[s] = pl_cmd[11][s];
        words[s] = static_cast<u8>(command_words(0, 11, s));
    }
    // The length has to change together with the pointer, since the check takes the descriptor's
    // end from it. The first step is sound and the second, of kind 8, has no handler.
    list[29] = bad.data();
    words[29] = static_cast<u8>(bad.size());
    // The result is a mask with one bit for each slot. It has to be 64 bits wide because slot
    // numbers go beyond 31, as with slot 49.
    const u64 refused = check_command_list(list, words, 0, 11);
    EXPECT_EQ(refused, u64{1} << 29);
    EXPECT_NE(log().find("command list 0 of character 11: slot 29 refused"), std::string::npos) << log();
    resetCommandInput();
    // The mask is stored by hand after the reset and before cmd_init, which turns its set bits
    // into disabled slots.
    cmd_refused[0][11] = refused;
    plw[0].player_number = 11;
    cmd_init(&plw[0].wu);
    // A flag of -1 marks a disabled slot and 0 an idle one. The neighbouring slot shows that only
    // the refused bit has an effect.
    EXPECT_EQ(wcp[0].waza_flag[29], -1);
    EXPECT_EQ(wcp[0].waza_flag[28], 0);
    // Clearing a slot must not bring a disabled one back: -1 has to survive, or the refused
    // descriptor would run after the first clear.
    waza_flag_clear_only_1(0, 29);
    EXPECT_EQ(wcp[0].waza_flag[29], -1);
    // The other list of the character is its own.
    cmd_sel[0] = 1;
    // The mask was stored under list 0 only, so selecting list 1 and initialising again gives slot
    // 29 back.
    cmd_init(&plw[0].wu);
    EXPECT_EQ(wcp[0].waza_flag[29], 0);
}

using CommandTables = CommandInput;

TEST_F(CommandTables, TheUsedSlotsAreThoseOfPlCmdNumAndTheOthersAreDisabled) {
    // The placeholder: lifetime 12, no cancel words, punches, motion 16.
    const std::vector<s16> placeholder = {12, 0, 0, 0, 0, 0, 0, 5, 0, 1, 2, 19, 1, 0, 0, -32766,
                                          1, 10, 0, -32762, 1, 10, 0, -32764, 28};
    EXPECT_EQ(std::vector<s16>(dm_cmd_xx, dm_cmd_xx + placeholder.size()), placeholder);
    for (s16 ch = 0; ch < kCommandCharacters; ++ch) {
        for (s8 sel : {0, 1}) {
            const s16* const* list = sel ? pl_CMD[ch] : pl_cmd[ch];
            resetCommandInput();
            // The selection has to be in place before the fighter is set up, as that is when the
            // slots of the chosen list are loaded.
            cmd_sel[0] = sel;
            fighter(ch);
            for (s16 g = 0; g < kCommandGroups; ++g) {
                for (s16 s = kCommandGroupStart[g]; s < kCommandGroupStart[g + 1]; ++s) {
                    // The entry of pl_cmd_num is compared with the slot number itself, so it is
                    // the end of the group's used slots, not a count from the group's start.
                    const bool used = s < pl_cmd_num[ch][g];
                    EXPECT_EQ(wcp[0].waza_flag[s], used ? 0 : -1) << ch << " " << s;
                    // These compare pointers, not contents. The first 16 slots are the same
                    // descriptors for every character in both lists, and from 16 on an unused slot
                    // points at the placeholder.
                    if (s < 16) EXPECT_EQ(list[s], pl_cmd[0][s]) << ch << " " << s;
                    else EXPECT_EQ(list[s] != dm_cmd_xx, used) << ch << " " << s;
                }
            }
        }
    }
}

TEST_F(CommandTables, TheSecondListsDifferOnlyWhereMarked) {
    // Each pair is a character and a slot.
    const std::set<std::pair<s16, s16>> marked = {
        {1, 22},  {2, 21},  {2, 22},  {3, 20},  {3, 21},  {4, 20},  {4, 22},  {5, 21},  {5, 22},  {7, 20},
        {8, 21},  {9, 20},  {9, 22},  {10, 20}, {11, 22}, {12, 20}, {12, 22}, {13, 20}, {13, 22}, {14, 21},
        {14, 22}, {14, 39}, {15, 22}, {16, 21}, {17, 21}, {17, 22}, {18, 21}, {19, 21}};
    for (s16 ch = 0; ch < kCommandCharacters; ++ch)
        for (s16 s = 0; s < kCommandSlots; ++s) {
            // The lengths are compared first, and the short circuit keeps std::equal from reading
            // past the end of a shorter second descriptor.
            const s32 n = command_words(0, ch, s);
            const bool same = n == command_words(1, ch, s) &&
                              std::equal(pl_cmd[ch][s], pl_cmd[ch][s] + n, pl_CMD[ch][s]);
            // The test works both ways: a marked pair that matches fails just like an unmarked
            // pair that differs.
            EXPECT_EQ(!same, marked.count({ch, s}) == 1) << ch << " " << s;
        }
    // Character 1's slot 22: down, down-back, back twice, with punch.
    const std::vector<s16> motion33 = {1, 0,  0, -32766, 1, 10, 0, -32758, 1, 10, 0, -32760, 1, 14, 0, -32766,
                                       1, 10, 0, -32758, 1, 10, 0, -32760, 28};
    EXPECT_EQ(steps(pl_CMD[1][22], command_words(1, 1, 22)), motion33);
    EXPECT_EQ(pl_CMD[1][22][8], 0);
    // Character 2's slot 22: the kicks in place of the punches.
    EXPECT_EQ(std::vector<s16>(pl_CMD[2][22] + 8, pl_CMD[2][22] + 12), (std::vector<s16>{4, 5, 6, 23}));
    EXPECT_EQ(std::vector<s16>(pl_cmd[2][22] + 8, pl_cmd[2][22] + 12), (std::vector<s16>{0, 1, 2, 19}));
}

TEST_F(CommandTables, TheEmptyMotionsKeepTheirStepsFourWordsWithoutAnEndMarker) {
    struct Case {
        s16 ch, slot;
        std::vector<s16> step;
    };
    const Case cases[] = {{0, 20, {21, 0, 0, 0}}, {9, 46, {21, 1, 0, 0}}, {14, 34, {21, 0, 0, -32764}}};
    for (const Case& c : cases) {
        // Twelve header words and a single four-word step make 16, which leaves no room for a
        // marker. Kind 21 is never left, so nothing after it is read.
        EXPECT_EQ(command_words(0, c.ch, c.slot), 16);
        EXPECT_EQ(steps(pl_cmd[c.ch][c.slot], 16), c.step) << c.ch << " " << c.slot;
    }
    // Every other motion ends with the marker.
    EXPECT_EQ(pl_cmd[11][29][command_words(0, 11, 29) - 1], 28);
}

TEST_F(CommandTables, TheHeadersLoadIntoTheCommandWork) {
    struct Case {
        s16 ch, slot;
        s16 reset, dead, dead2;
        u8 state[4];
        u16 btix;
        u16 exdt[4];
    };
    // The columns follow the header's word order. Rows with button word 0x80 carry four zeros as
    // button data, while the others name their buttons there.
    const Case cases[] = {
        {11, 0, 8, 0x8, 0x2, {0, 0, 0, 0}, 0x80, {0, 0, 0, 0}},
        {11, 1, 8, 0x4, 0x2, {0, 0, 0, 0}, 0x80, {0, 0, 0, 0}},
        {11, 2, 8, 0, 0, {0, 0, 0, 0}, 0x80, {0, 0, 0, 0}},
        {11, 3, 11, 0, 0, {0, 0, 0, 0}, 0x80, {0, 0, 0, 0}},
        {11, 5, 8, 0, 0, {0, 0, 0, 0}, 0x80, {0, 0, 0, 0}},
        {11, 7, 2, 0, 0, {0, 0, 0, 0}, 0x80, {0, 0, 0, 0}},
        {11, 9, 11, 0, 0, {0, 1, 2, 3}, 0x5, {0, 1, 2, 19}},
        {11, 10, 7, 0, 0, {0, 1, 2, 3}, 0x5, {4, 5, 6, 23}},
        {11, 12, 6, 0, 0, {0, 0, 0, 0}, 0x80, {0, 0, 0, 0}},
        {11, 13, 4, 0x1, 0, {0, 0, 0, 0}, 0x80, {0, 0, 0, 0}},
        {11, 15, 12, 0x1, 0, {10, 10, 10, 10}, 0x3, {4, 5, 6, 23}},
        {11, 29, 12, 0x1, 0, {16, 16, 16, 16}, 0xC05, {0, 1, 2, 19}},
        {1, 31, 12, 0, 0, {22, 22, 22, 25}, 0x405, {4, 5, 6, 23}},
        {13, 29, 12, 0, 0, {24, 24, 24, 17}, 0x405, {4, 5, 6, 23}},
        {14, 24, 12, 0, 0, {24, 24, 24, 24}, 0x103, {18, 18, 18, 18}},
        {14, 28, 12, 0x1, 0, {23, 23, 23, 23}, 0x5, {19, 19, 23, 23}},
        {15, 29, 10, 0x1, 0, {17, 17, 17, 17}, 0x405, {4, 5, 6, 23}},
        {16, 46, 12, 0x1, 0, {20, 20, 20, 20}, 0x2405, {4, 5, 6, 23}},
        {18, 49, 8, 0x4, 0x2, {17, 17, 17, 17}, 0x80, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The reset on each pass keeps values loaded for the previous character from satisfying
        // this one.
        resetCommandInput();
        omop_b_block_ix[0] = 1;
        fighter(c.ch);
        const CMD_WORK& w = wcp[0];
        const std::string at = std::to_string(c.ch) + " " + std::to_string(c.slot);
        EXPECT_EQ(w.reset[c.slot], c.reset) << at;
        EXPECT_EQ(waza_work[0][c.slot].w_dead, c.dead) << at;
        EXPECT_EQ(waza_work[0][c.slot].w_dead2, c.dead2) << at;
        EXPECT_TRUE(std::equal(c.state, c.state + 4, w.waza_r[c.slot])) << at;
        EXPECT_EQ(w.btix[c.slot], c.btix) << at;
        EXPECT_TRUE(std::equal(c.exdt, c.exdt + 4, w.exdt[c.slot])) << at;
    }
}

TEST_F(CommandTables, FivePressesOfOneKickStrengthInA99FrameWindow) {
    // Character 15's slot 29, lifetime 10.
    struct Case {
        const char* name;
        std::vector<int> at;  // frames of the presses
        std::vector<u16> kicks;
        int rises;  // frame, or -1
    };
    // The cases close in on the window from both sides: gaps of 24 put the fifth press at frame
    // 96, in time, and gaps of 25 put it at 100, too late. With two strengths there are three
    // presses of one and two of the other, so neither reaches five.
    const Case cases[] = {
        {"every 20 frames", {0, 20, 40, 60, 80}, {LK, LK, LK, LK, LK}, 80},
        {"the last on frame 96", {0, 24, 48, 72, 96}, {HK, HK, HK, HK, HK}, 96},
        {"the window ran out", {0, 25, 50, 75, 100}, {MK, MK, MK, MK, MK}, -1},
        {"two strengths", {0, 10, 20, 30, 40}, {LK, LK, LK, MK, MK}, -1},
    };
    for (const Case& c : cases) {
        resetCommandInput();
        fighter(15);
        int rose = -1;
        // The run goes on past the last press at frame 100. Frames without a press send 0, so the
        // button is released between presses and each one counts as new.
        for (int t = 0; t <= 110; ++t) {
            u16 w = 0;
            for (size_t i = 0; i < c.at.size(); ++i)
                if (c.at[i] == t) w = c.kicks[i];
            frame(w);
            // Only the first rise is recorded, as the flag counts down afterwards. It reads 9 on
            // that frame, one less than the lifetime of 10.
            if (rose < 0 && wcp[0].waza_flag[29] > 0) {
                rose = t;
                EXPECT_EQ(wcp[0].waza_flag[29], 9) << c.name;
            }
        }
        EXPECT_EQ(rose, c.rises) << c.name;
    }
}

TEST_F(CommandTables, TheLeapCommandLastsElevenFramesAndUpCancelsIt) {
    fighter(11);
    // The command completes on the third frame, so the fifteen values are two zeros, the count
    // from 11 down to 1, and two more zeros.
    EXPECT_EQ(flags(14, cat({{D, 0, D}, hold(0, 12)})), (std::vector<s16>{0, 0, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
    // Its button is read from the newly pressed word.
    EXPECT_EQ(wcp[0].btix[14] & 0xFF, 3);
    // Without the up press the fifth value would be 9; the cancel drops it to 0 at once.
    EXPECT_EQ(flags(14, {D, 0, D, 0, U, 0}), (std::vector<s16>{0, 0, 11, 10, 0, 0}));
    // Up with a button held is no cancel word.
    EXPECT_EQ(flags(14, {D, 0, D, U | LP}), (std::vector<s16>{0, 0, 11, 10}));
}

TEST_F(CommandTables, Character18DashesOnSlots46And49Too) {
    fighter(18);
    // One forward dash raises slots 0 and 46 together, both at 7 from a lifetime of 8, and leaves
    // the backward slot 49 alone.
    for (u16 w : {F, u16{0}, F}) frame(w);
    EXPECT_EQ(wcp[0].waza_flag[0], 7);
    EXPECT_EQ(wcp[0].waza_flag[46], 7);
    EXPECT_EQ(wcp[0].waza_flag[49], 0);
    // Back is a cancel word of slot 46, so a single press ends it with frames still left.
    frame(B);
    EXPECT_EQ(wcp[0].waza_flag[46], 0);
    // The ten neutral frames let the back press above go stale; otherwise it could count as the
    // first of the two presses and raise the flag early.
    EXPECT_EQ(flags(49, cat({hold(0, 10), {B, 0, B, 0}})), cat_flags(std::vector<s16>(10, 0), {0, 0, 7, 6}));
    EXPECT_EQ(wcp[0].waza_flag[1], 6);
}

}  // namespace
