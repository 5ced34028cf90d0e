// The character-set check: the demo's standing set is accepted, and each
// one-line variation of it is refused with a message naming the place.
#include <gtest/gtest.h>

#include <string>

#include "Source/Game/anim/charset_check.h"
#include "tools/disc/charset_builder.h"
#include "tools/disc/charset_demo.h"
#include "byte_fields.h"

namespace {

// Every fighter-set test starts from this text: edited() changes one place in it, build() turns
// the result into bytes, and charset_check reads those bytes for the slot given as its third
// argument. Row counts and step numbers expected further down therefore depend on this text, and
// changing the demo set can move many of them at once.
std::string standingText() { return disc::demoCharset("standing"); }

// Builds with sprite numbers starting at 100. A builder error fails the test through EXPECT_TRUE,
// since gtest's ASSERT macros return without a value and cannot be used in a function that returns
// one. The caller therefore carries on with whatever bytes the builder left.
std::vector<u8> build(const std::string& text) {
    disc::CharsetBuild b;
    std::string error;
    EXPECT_TRUE(disc::buildCharset(text, 100, &b, &error)) << error;
    return b.bytes;
}

// Works on its own copy and replaces only the first match, so `from` must first occur at the place
// meant. An empty `to` deletes the match. If `from` is absent, the test fails here and the text
// comes back unchanged, so a reworded demo set shows up as a missing string.
std::string edited(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(CharsetCheck, AcceptsTheStandingSetWithItsSummary) {
    std::vector<u8> set = build(standingText());
    CharsetCheck c = charset_check(set.data(), static_cast<u32>(set.size()), 1);
    ASSERT_EQ(c.message, "");
    const CharsetSummary& s = c.summary;
    EXPECT_TRUE(s.accepted);
    // rows is indexed by header word. These counts are the limits the refusal cases step over:
    // hiit with 2 rows allows rows 0 and 1, so hit=2 is the first one refused.
    EXPECT_EQ(s.rows[0], 1u);
    EXPECT_EQ(s.rows[8], 38u);
    ASSERT_EQ(s.records[0].size(), 1u);
    // Steps 1 to 4 are frames and step 5 is the closing comm_end, which is why targets in this
    // animation must lie in 1-5.
    EXPECT_EQ(s.records[0][0], 5u);
    EXPECT_EQ(s.record_words[4][0], 6u);
    EXPECT_EQ(s.rows[16], 2u);  // hiit
    EXPECT_EQ(s.rows[17], 2u);  // boda
    EXPECT_EQ(s.rows[12], 1u);  // sernd
    // Counted in single elements, two to a step pair, so 2 elements hold pair 0 only and addxy=1
    // is already past the end.
    EXPECT_EQ(s.rows[10], 2u);  // stxy elements
    EXPECT_EQ(s.offset[1], 0u);  // dmca: no table
}

TEST(CharsetCheck, AcceptsTheEdgeCases) {
    const std::string base = standingText();
    // Low bits of an offset name the same animation.
    std::vector<u8> set = build(base);
    // Taken before the bytes are changed in place, as the reference for where animation 0 starts.
    CharsetCheck plain = charset_check(set.data(), static_cast<u32>(set.size()), 1);
    // Header word 0, little-endian, is the byte offset of table 0. The top byte is left out, which
    // is enough for any set under 16 MB. The byte at t0 is then the low byte of the table's first
    // entry, and setting its two lowest bits must not move the start.
    u32 t0 = set[0] | set[1] << 8 | set[2] << 16;
    set[t0] |= 3;
    CharsetCheck low = charset_check(set.data(), static_cast<u32>(set.size()), 1);
    ASSERT_EQ(low.message, "");
    EXPECT_EQ(low.summary.start[0], plain.summary.start[0]);
    // bhix 0 with hana row 0, sound 0x800 (random row 0) and 0x3FF (direct).
    for (const char* se : {"se=0x800", "se=0x3FF", "se=0"}) {
        // These are the accepted neighbours of refused values: 0x3FF is 1023, one below the
        // refused 1024, and 0x800 picks random row 0 where 0x801 picks the missing row 1.
        std::vector<u8> s = build(edited(base, "frame ctr=8 cg=+1 hit=1", std::string("frame ctr=8 cg=+1 hit=1 ") + se));
        EXPECT_EQ(charset_check(s.data(), static_cast<u32>(s.size()), 1).message, "") << se;
    }
    // A set that is not a fighter's needs none of the fighter tables.
    std::vector<u8> bare = build("table 0\nanim a 2\nframe ctr=1\ncmd comm_end 0 0 1\n");
    EXPECT_EQ(charset_check(bare.data(), static_cast<u32>(bare.size()), 11).message, "");
}

// A table whose frames name another set's boxes (a built-in table played
// by objects that install a set for their boxes) is bounded by that set's
// box-set and attack rows, not its own.
TEST(CharsetCheck, ATableNamingAnotherSetsBoxesIsBoundedByThatSet) {
    std::vector<u8> boxes = build(standingText());
    // The owner has to be accepted first, because its row counts serve as the limits for the
    // tables checked below.
    const CharsetSummary owner = charset_check(boxes.data(), static_cast<u32>(boxes.size()), 1).summary;
    ASSERT_TRUE(owner.accepted);
    // Builds a one-animation table around the given frame and checks it for slot 0 with the
    // owner's summary. The animation uses 4-word records because the box-set row sits in a
    // record's third word, which a 2-word record does not have.
    auto check = [&](const char* frame) {
        std::vector<u8> t = build(std::string("table 0\nanim a 4\n") + frame + "\ncmd comm_end 0 0 1\n");
        return charset_check(t.data(), static_cast<u32>(t.size()), 0, &owner).message;
    };
    EXPECT_EQ(check("frame ctr=1 hit=1"), "");
    EXPECT_NE(check("frame ctr=1 hit=2").find("box-set row 2 past hiit (2 rows)"), std::string::npos);
    // The sign is not part of the row number: att=-1 asks for attack row 1, and the owner has only
    // row 0.
    EXPECT_NE(check("frame ctr=1 hit=1 att=-1").find("attack row 1 past atit (1 rows)"), std::string::npos);
    // Alone, the table has no box sets at all.
    std::vector<u8> t = build("table 0\nanim a 4\nframe ctr=1 hit=1\ncmd comm_end 0 0 1\n");
    // The same frame passed above with the owner given; without it the table's own count of 0 rows
    // applies.
    EXPECT_NE(charset_check(t.data(), static_cast<u32>(t.size()), 0).message.find("past hiit (0 rows)"), std::string::npos);
}

// One edit of the standing text, `from` replaced by `to`, and the complaint it must cause. The
// name becomes part of the test's name, so names must still differ once their spaces and
// punctuation have turned into underscores.
struct RefusalCase {
    const char* name;
    const char* from;
    const char* to;
    const char* message;  // a part of the expected line
};

// The last record, step 5, of table 0 animation 0. Cases that only test a command's operands put
// the command in front and repeat this line, so the animation still ends properly; cases about
// targets or running off the end replace it.
constexpr const char* kLoopEnd = "cmd comm_end 0 0 loop";
// Step 2 of the same animation, used for faults in a frame's own fields.
constexpr const char* kFrame = "frame ctr=8 cg=+1 hit=1";
// Step 1 of table 4 animation 0, whose records are 6 words long. The addxy, rival and next fields
// are tried here.
constexpr const char* kPunchFrame = "frame ctr=2 cg=+0 hit=1";

// Most values lie just past a limit, so a check that is off by one lets its case through. Steps
// count from 1 and signed targets are relative to the command's own step: at step 5, +1 gives 6
// and -5 gives 0, both outside 1-5. Rows count from 0. A rival value of 20 or more names partner
// row value - 20, so 21 is row 1, while 1-19 are refused outright. In the push table "row 0-1"
// fills two rows, and cutting it to "row 0" leaves row 1 missing.
const RefusalCase kRefusalCases[] = {
    {"cgd_type", "anim stand 4", "anim stand 3", "table 0 animation 0: cgd_type 3 is not 2, 4 or 6"},
    {"opcode", kLoopEnd, "cmd op=125 0 0 1", "table 0 animation 0 step 5: opcode 125 above 124"},
    {"direct sound", kFrame, "frame ctr=8 cg=+1 hit=1 se=1024", "step 2: sound 1024 of 1024 or more"},
    {"sound in a row", "row 0 1 2 3", "row 0 1 2 1500", "sernd row 0: sound 1500 of 1024 or more"},
    {"sound row", kFrame, "frame ctr=8 cg=+1 hit=1 se=0x801", "sound random row 1 past sernd (1 rows)"},
    {"overlay row", kFrame, "frame ctr=8 cg=+1 hit=1 olc=1", "overlay row 1 past ovix"},
    {"box-set row", kFrame, "frame ctr=8 cg=+1 hit=2", "box-set row 2 past hiit (2 rows)"},
    {"attack row", kFrame, "frame ctr=8 cg=+1 hit=1 att=-1", "attack row 1 past atit (1 rows)"},
    {"effect", kFrame, "frame ctr=8 cg=+1 hit=1 effect=59", "cg_effect 59 above 58"},
    {"step pair", kPunchFrame, "frame ctr=2 cg=+0 hit=1 addxy=1", "table 4 animation 0 step 1: step pair 1 past stxy"},
    {"rival 1-19", kPunchFrame, "frame ctr=2 cg=+0 hit=1 rival=5", "cg_rival 5 is 1-19"},
    {"rival row", kPunchFrame, "frame ctr=2 cg=+0 hit=1 rival=21", "cg_rival partner row 1 past rict"},
    {"marked step", kFrame, "frame ctr=8 cg=+1 hit=1 mark=9", "marked step 9 past the animation of 5 records"},
    {"next step", kPunchFrame, "frame ctr=2 cg=+0 hit=1 next=3", "cg_next_ix step 3 outside the animation"},
    {"body row", "row 1 1 0 0 0 0 1 0 1", "row 1 2 0 0 0 0 1 0 1", "hiit row 1: body row 2 past boda"},
    {"hand rows", "row 1 1 0 0 0 0 1 0 1", "row 1 1 0 1 0 0 1 0 1", "hiit row 1: hand row bhix + haix 1 past hana"},
    {"overlay part", "table ovix\nrow 0", "table ovix\nrow 0 0 1", "ovix row 0: overlay part 1 past ovct"},
    {"parts_nix", "table ovct\nrow 0", "table ovct\nrow 0 0 0 0 0 0 0 0 0 0 1", "ovct row 0: parts_nix 1 past ovct"},
    {"mkh_ix", "table atit\nrow 0", "table atit\nrow 0 0 0 108", "atit row 0: mkh_ix 108 of 108 or more"},
    {"but_ix", "table atit\nrow 0", "table atit\nrow 0 0 0 0 1", "atit row 0: but_ix knock-back block 1 past prot"},
    {"special action", kLoopEnd, "cmd comm_if_l 0 1 0x2010", "comm_if_l: special action 16 above 15"},
    {"target step", kLoopEnd, "cmd comm_if_l 0 1 9", "step 5: target step 9 outside the animation of 5 records"},
    {"relative target", kLoopEnd, "cmd comm_if_l 0 1 +1", "target step 6 outside the animation"},
    {"relative back", kLoopEnd, "cmd comm_wceq 0 0 -5", "target step 0 outside the animation"},
    {"address table", kLoopEnd, "cmd comm_jmp 3 0 1", "comm_jmp: table 3 not in the set"},
    {"address index", kLoopEnd, "cmd comm_jmp 0 1 1", "comm_jmp: animation 1 past table 0 (1 entries)"},
    {"address step", kLoopEnd, "cmd comm_jmp 0 0 6", "comm_jmp: step 6 outside animation 0 of table 0"},
    {"motion row", kLoopEnd, "cmd comm_mxyt 1\ncmd comm_end 0 0 loop", "comm_mxyt: motion row 1 past mvxy"},
    {"motion index", kLoopEnd, "cmd comm_mvix 1\ncmd comm_end 0 0 loop", "comm_mvix: motion row 1 past mvxy"},
    {"step command", kLoopEnd, "cmd comm_asxy 1\ncmd comm_end 0 0 loop", "comm_asxy: step pair 1 past stxy"},
    {"sound command", kLoopEnd, "cmd comm_sse 1024\ncmd comm_end 0 0 loop", "comm_sse: sound 1024 of 1024 or more"},
    {"sound row command", kLoopEnd, "cmd comm_sse 0x801\ncmd comm_end 0 0 loop", "comm_sse: sound random row 1 past sernd"},
    {"effect command", kLoopEnd, "cmd comm_exec 59\ncmd comm_end 0 0 loop", "comm_exec: effect 59 above 58"},
    {"command slot", kLoopEnd, "cmd comm_chkwf 56 1 1", "comm_chkwf: command slot 56 outside 0-55"},
    {"routine", kLoopEnd, "cmd comm_setr 8 0\ncmd comm_end 0 0 loop", "comm_setr: routine index 8 outside 0-7"},
    {"wset divisor", kLoopEnd, "cmd comm_wset 0 6 0\ncmd comm_end 0 0 loop", "comm_wset: division by 0"},
    {"schx divisor", kLoopEnd, "cmd comm_schx 0 1 0\ncmd comm_end 0 0 loop", "comm_schx: division by 0"},
    {"ssty divisor", kLoopEnd, "cmd comm_ssty 2 6 0\ncmd comm_end 0 0 loop", "comm_ssty: division by 0"},
    {"quake", kLoopEnd, "cmd comm_quay -1\ncmd comm_end 0 0 loop", "comm_quay: negative quake index -1"},
    {"runs off", kLoopEnd, "cmd comm_sps 0", "step 5: next record 6 outside the animation"},
    {"fighter table", "table hosa\nrow 0-1 -18 36 0 90\n", "", "hosa: a fighter set needs this table with row 0"},
    {"push row 1", "table hosa\nrow 0-1", "table hosa\nrow 0", "hosa: a fighter set needs push row 1"},
};

class CharsetRefusal : public testing::TestWithParam<RefusalCase> {};

// Runs once per entry of kRefusalCases. Checking the text as well as the refusal matters, since an
// edit could be refused for some unrelated reason and still look like a pass.
TEST_P(CharsetRefusal, NamesThePlace) {
    const RefusalCase& r = GetParam();
    std::vector<u8> set = build(edited(standingText(), r.from, r.to));
    CharsetCheck c = charset_check(set.data(), static_cast<u32>(set.size()), 1);
    EXPECT_FALSE(c.summary.accepted);
    // rfind with position 0 can match only at the very start, so this is a starts-with test. The 1
    // in the prefix is the slot passed to charset_check.
    EXPECT_EQ(c.message.rfind("data error: charset 1: ", 0), 0u) << c.message;
    EXPECT_NE(c.message.find(r.message), std::string::npos) << c.message;
}

INSTANTIATE_TEST_SUITE_P(Variations, CharsetRefusal, testing::ValuesIn(kRefusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& i) {
                             std::string n = i.param.name;
                             // gtest accepts only letters, digits and underscores in these names,
                             // so "rival 1-19" becomes rival_1_19. The cast is needed because
                             // isalnum is undefined for negative char values.
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(CharsetCheck, RefusesLayoutFaults) {
    const std::string base = standingText();
    std::vector<u8> set = build(base);
    std::vector<u8> past = set;
    // Word 11 is at byte 44. Its new offset lies 4 bytes beyond the end of the set; the edit goes
    // into a copy so that `set` stays whole for the checks below.
    put32(past, 4 * 11, static_cast<u32>(set.size()) + 4);
    EXPECT_NE(charset_check(past.data(), static_cast<u32>(past.size()), 1).message.find("mvxy: header word 11"),
              std::string::npos);
    // Only the stated length shrinks: 60 bytes cover header words 0-14, yet hiit alone is word 16.
    EXPECT_NE(charset_check(set.data(), 60, 1).message.find("shorter than its header"), std::string::npos);
    // A table inside the header would change when the header is relocated.
    std::vector<u8> inHeader = set;
    // Offset 8 is where header word 2 itself lies.
    put32(inHeader, 4 * 10, 8);
    EXPECT_NE(charset_check(inHeader.data(), static_cast<u32>(inHeader.size()), 1).message.find(
                  "stxy: header word 10 (8) inside the header"),
              std::string::npos);
    // Character 17's slot (20) needs 38 entries in table 8.
    std::vector<u8> short8 = build(edited(base, "anim spare 2\n", ""));
    // The same 37 entries pass for slot 2 and fail for slot 20, so the number needed comes from
    // the slot and not from the set.
    EXPECT_EQ(charset_check(short8.data(), static_cast<u32>(short8.size()), 2).message, "");
    EXPECT_NE(charset_check(short8.data(), static_cast<u32>(short8.size()), 20).message.find(
                  "table 8: 38 entries needed, 37 found"),
              std::string::npos);
}

}  // namespace
