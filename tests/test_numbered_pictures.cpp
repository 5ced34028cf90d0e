// Demo pictures: the character, the first frame that shows them, the
// fist or foot, and the command slot their frame belongs to.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tools/disc/charset_builder.h"
#include "tools/disc/charset_demo.h"
#include "tools/disc/demo_frames.h"
#include "tools/disc/texgroup_file.h"

namespace {

// A chip where it is drawn: its cell's rectangle, y up.
struct Placed {
    s32 left, top, right, bottom;
    u16 cell;
};

// The list's chips at their places (the list gives steps from the chip
// before).
std::vector<Placed> placedChips(const std::vector<disc::TrsChip>& chips) {
    std::vector<Placed> out;
    s32 x = 0, y = 0;
    for (const disc::TrsChip& c : chips) {
        x -= c.x;
        y += c.y;
        const u8 wh = disc::texGroupCells().at(c.code)[0];
        out.push_back({x, y, x + (wh >> 5) * 8, y - ((wh >> 2) & 7) * 8, c.code});
    }
    return out;
}

bool overlap(const Placed& a, const Placed& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// The text the chips at `top` spell, left to right: digits of cells
// `cell0`..`cell0 + 9`, a dash for `dash`.
std::string spelt(const std::vector<Placed>& chips, u16 cell0, s32 top, u16 dash = 0xFFFF) {
    std::vector<std::pair<s32, char>> text;
    for (const Placed& c : chips) {
        if (c.top != top) continue;
        if (c.cell >= cell0 && c.cell < cell0 + 10) text.push_back({c.left, char('0' + c.cell - cell0)});
        if (c.cell == dash) text.push_back({c.left, '-'});
    }
    std::sort(text.begin(), text.end());
    std::string out;
    for (const auto& t : text) out += t.second;
    return out;
}

// A set whose sprite +0 (a jab, with an attack box) is first shown by
// table 4's entry 3 at step 2, and shown again later in table 5.
const char* const kJabSet = R"(picture +0 punch 1 hit=2
picture +1 stand 0 hit=1
picture +2 stand 1 hit=1
table 0
anim a 2
frame ctr=1 cg=+1
cmd comm_end 0 0 1
table 4
anim pad 4 entries=0-2
frame ctr=1 cg=+1 hit=1
cmd comm_end 0 0 1
anim jab 4
frame ctr=1 cg=+1 hit=1
frame ctr=2 cg=+0 hit=2
cmd comm_end 0 0 1
table 5
anim again 4
frame ctr=1 cg=+0 hit=2
cmd comm_end 0 0 1
table hiit
row 0
row 1 1 0 0 0 0 1 0 1
row 2 1 0 0 0 0 1 1 1
table boda
row 0-1 -12 24 75 25 -18 36 62 13 -24 48 33 29 -24 48 0 33
table atta
row 0
row 1 -40 18 56 14 -22 9 59 7
table hosa
row 0-1 -18 36 0 90
)";

TEST(NumberedPictures, AFrameShowsItsCharacterLargeAndItsFirstFrameSmall) {
    disc::CharsetBuild b;
    std::string error;
    ASSERT_TRUE(disc::buildCharset(kJabSet, 100, &b, &error)) << error;
    ASSERT_EQ(b.pictures.size(), 3u);
    const disc::CharsetPicture& jab = b.pictures[0];
    EXPECT_EQ(std::vector<s32>({jab.table, jab.entry, jab.step}), std::vector<s32>({4, 3, 2}));
    EXPECT_EQ(std::vector<s32>({b.pictures[1].table, b.pictures[1].entry, b.pictures[1].step}),
              std::vector<s32>({0, 0, 1}));
    // No frame shows +2: no small label.
    EXPECT_EQ(b.pictures[2].table, -1);
    // The body boxes; the fist and the arm behind it; no push box.
    EXPECT_EQ(jab.boxes.size(), 4u);
    EXPECT_EQ(jab.attack, (std::vector<std::array<s16, 4>>{{-40, 18, 56, 14}, {-22, 9, 59, 7}}));
    EXPECT_TRUE(jab.catches.empty());

    const auto chips = placedChips(disc::fighterPicture(jab, 13));
    EXPECT_EQ(spelt(chips, disc::kCellBigDigit0, disc::kCharacterTop), "13");
    EXPECT_EQ(spelt(chips, disc::kCellSlotDigit0, disc::kLabelTop, disc::kCellSlotDash), "4-3-2");
    // The large number sits above the head, the label between them.
    for (const Placed& c : chips)
        if (c.cell >= disc::kCellBigDigit0 && c.cell < disc::kCellBigDigit0 + 10) EXPECT_GE(c.bottom, disc::kLabelTop);
    for (const Placed& c : chips)
        if (c.cell == disc::kCellMark || c.cell == disc::kCellLineH || c.cell == disc::kCellLineV)
            EXPECT_LE(c.top, disc::kLabelTop - 16) << c.left << "," << c.top;
    // Without a character there is no large number.
    EXPECT_EQ(spelt(placedChips(disc::fighterPicture(jab, -1)), disc::kCellBigDigit0, disc::kCharacterTop), "");
}

// With a budget, the frames past a sprite's first take the next free
// patterns, each a copy of the picture labelled with its own frame, until
// the patterns or the room run out; the rest share.
TEST(NumberedPictures, LaterFramesTakePatternsOfTheirOwnWhileTheBudgetLasts) {
    const struct {
        const char* name;
        u32 patterns;
        std::set<u32> reserved;
        u64 bytes;
        std::set<std::pair<u32, u32>> keep;
        // The pattern of table 4's pad (entries 0-2) and jab (entry 3) first
        // frames, and of table 5's frame, all from base 100.
        u32 pad, jab, again;
    } kCases[] = {
        {"room for all", 8, {}, 1000, {}, 103, 104, 105},
        {"patterns run out", 5, {}, 1000, {}, 103, 104, 100},
        {"room runs out", 8, {}, 40, {}, 103, 101, 100},
        {"a reserved pattern is skipped", 8, {3}, 1000, {}, 104, 105, 106},
        {"a kept first frame stays", 8, {}, 1000, {{4, 1}}, 101, 103, 104},
        {"no budget", 0, {}, 0, {}, 101, 101, 100},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.name);
        disc::PictureBudget budget;
        budget.patterns = k.patterns;
        budget.reserved = k.reserved;
        budget.keep_first = k.keep;
        budget.bytes = k.bytes;
        budget.cost = [](const disc::CharsetPicture&) { return u64{10}; };
        disc::CharsetBuild b;
        std::string error;
        ASSERT_TRUE(disc::buildCharset(kJabSet, 100, &b, &error, k.patterns ? &budget : nullptr)) << error;
        EXPECT_EQ(b.first_pattern[4].at(0), k.pad);
        EXPECT_EQ(b.first_pattern[4].at(2), k.pad);
        EXPECT_EQ(b.first_pattern[4].at(3), k.jab);
        EXPECT_EQ(b.first_pattern[5].at(0), k.again);
        // Each copy shows its original's posture and boxes, labelled with
        // its own frame; a shared pattern keeps its first frame's label.
        std::map<u32, const disc::CharsetPicture*> of;
        for (const disc::CharsetPicture& p : b.pictures) EXPECT_TRUE(of.emplace(p.sprite, &p).second) << p.sprite;
        const auto label = [&](u32 sprite) {
            const disc::CharsetPicture* p = of.at(sprite);
            return std::vector<s32>({p->table, p->entry, p->step});
        };
        EXPECT_EQ(label(k.pad), k.pad == 101 ? std::vector<s32>({0, 0, 1}) : std::vector<s32>({4, 0, 1}));
        EXPECT_EQ(label(k.again), k.again == 100 ? std::vector<s32>({4, 3, 2}) : std::vector<s32>({5, 0, 1}));
        EXPECT_EQ(of.at(k.again)->pose, "punch");
        EXPECT_EQ(of.at(k.again)->attack, of.at(100)->attack);
        EXPECT_EQ(of.at(k.pad)->pose, "stand");
    }
}

// An entrance picture (in=) and two table-9 frames showing it, past the
// jab set's tables.
std::string withEntrance() {
    std::string s = kJabSet;
    s.insert(s.find("table 0\n"), "picture +3 stand 0 hit=1 in=12\n");
    s.insert(s.find("table hiit\n"), "table 9\nanim entrance 4\nframe ctr=1 cg=+3 hit=1\nframe ctr=1 cg=+3 hit=1\n"
                                     "cmd comm_end 0 0 1\n");
    return s;
}

// Under a budget the entrance picture takes the pattern after the copies,
// which leave it one: the other frames keep the patterns they have without
// it while the patterns last, and its frames share it.
TEST(NumberedPictures, TheEntrancePictureComesAfterTheCopies) {
    const struct {
        const char* name;
        u32 patterns;
        u64 bytes;
        u32 pad, jab, again, entrance;
    } kCases[] = {
        {"room for all", 8, 1000, 103, 104, 105, 106},
        {"patterns run out: one copy fewer", 5, 1000, 103, 101, 100, 104},
        {"room runs out", 8, 40, 101, 101, 100, 103},
        {"no pattern left: where the text put it", 3, 1000, 101, 101, 100, 103},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.name);
        disc::PictureBudget budget;
        budget.patterns = k.patterns;
        budget.bytes = k.bytes;
        budget.cost = [](const disc::CharsetPicture&) { return u64{10}; };
        disc::CharsetBuild b;
        std::string error;
        ASSERT_TRUE(disc::buildCharset(withEntrance(), 100, &b, &error, &budget)) << error;
        EXPECT_EQ(b.first_pattern[4].at(0), k.pad);
        EXPECT_EQ(b.first_pattern[4].at(3), k.jab);
        EXPECT_EQ(b.first_pattern[5].at(0), k.again);
        EXPECT_EQ(b.first_pattern[9].at(0), k.entrance);
        const u32 second = b.anim_offset.at("table 9.entrance") + 16;
        EXPECT_EQ(b.bytes.at(second + 6) | b.bytes.at(second + 7) << 8, static_cast<int>(k.entrance));
        std::set<u32> sprites;
        for (const disc::CharsetPicture& p : b.pictures) {
            EXPECT_TRUE(sprites.insert(p.sprite).second) << p.sprite;
            if (p.entrance) EXPECT_EQ(p.sprite, k.entrance);
        }
    }
}

TEST(NumberedPictures, AnEntrancePictureReadsInAndItsNumber) {
    disc::CharsetBuild b;
    std::string error;
    ASSERT_TRUE(disc::buildCharset(withEntrance(), 100, &b, &error)) << error;
    ASSERT_EQ(b.pictures.size(), 4u);
    const disc::CharsetPicture& in = b.pictures[3];
    EXPECT_TRUE(in.entrance);
    EXPECT_EQ(in.slot, 12);
    const auto chips = placedChips(disc::fighterPicture(in, 3));
    std::vector<Placed> letters, figure;
    for (const Placed& c : chips)
        (c.cell >= disc::kCellTextSmall0 && c.cell < disc::kCellTextSmall0 + disc::kTextGlyphCount ? letters : figure)
            .push_back(c);
    ASSERT_EQ(letters.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(disc::kTextGlyphs[letters[i].cell - disc::kCellTextSmall0], "IN"[i]);
        EXPECT_EQ(letters[i].top, disc::kSlotTop);
    }
    EXPECT_LT(letters[0].left, letters[1].left);
    // The number after the letters, on their line.
    EXPECT_EQ(spelt(chips, disc::kCellSlotDigit0, disc::kSlotTop), "12");
    for (const Placed& c : figure)
        if (c.cell >= disc::kCellSlotDigit0 && c.cell < disc::kCellSlotDigit0 + 10 && c.top == disc::kSlotTop)
            EXPECT_GE(c.left, letters[1].right);
    for (const Placed& l : letters)
        for (const Placed& c : figure) EXPECT_FALSE(overlap(l, c)) << c.left << "," << c.top;
}

TEST(NumberedPictures, TheFistFillsItsAttackBoxAndStaysInside) {
    const std::array<s16, 4> kBoxes[] = {{-40, 18, 56, 14}, {-40, 24, 56, 44}, {-48, 22, 0, 12}, {-8, 8, 10, 8},
                                         {-52, 40, 40, 50}};
    for (const auto& box : kBoxes) {
        SCOPED_TRACE(testing::Message() << box[0] << " " << box[1] << " " << box[2] << " " << box[3]);
        disc::CharsetPicture pic;
        pic.pose = "stand";
        pic.attack = {box};
        const s32 left = box[0], right = box[0] + box[1], bottom = box[2], top = box[2] + box[3];
        std::vector<Placed> fill;
        for (const Placed& c : placedChips(disc::fighterPicture(pic, -1)))
            if (c.cell == disc::kCellFill) fill.push_back(c);
        ASSERT_FALSE(fill.empty());
        for (const Placed& c : fill) {
            EXPECT_GE(c.left, left);
            EXPECT_LE(c.right, right);
            EXPECT_GE(c.bottom, bottom);
            EXPECT_LE(c.top, top);
        }
        // Every pixel of the box is covered, and so is every cell's edge
        // inside the box (cells are 6 apart, 8 wide).
        for (s32 y = bottom; y < top; ++y)
            for (s32 x = left; x < right; ++x) {
                bool inner = false;
                for (const Placed& c : fill) {
                    const bool in = x >= c.left && x < c.right && y >= c.bottom && y < c.top;
                    // A cell's edge texels count only on the box's own edge.
                    const bool core = x >= (c.left == left ? left : c.left + 1) &&
                                      x < (c.right == right ? right : c.right - 1) &&
                                      y >= (c.bottom == bottom ? bottom : c.bottom + 1) &&
                                      y < (c.top == top ? top : c.top - 1);
                    inner = inner || (in && core);
                }
                EXPECT_TRUE(inner) << x << "," << y;
            }
    }
}

TEST(NumberedPictures, TheSlotIsWrittenClearOfTheFigureAndItsBoxes) {
    disc::MorePictures more;
    more.add("stand", 0, 1);
    more.add("stand", 0, 1, 29);
    EXPECT_EQ(more.lines, disc::text("picture +%d stand 0 hit=1\npicture +%d stand 0 hit=1 slot=29\n",
                                     disc::kAllSprites, disc::kAllSprites + 1));
    disc::CharsetBuild b;
    std::string error;
    ASSERT_TRUE(disc::buildCharset(disc::demoCharset("standing") + more.lines, 500, &b, &error)) << error;
    ASSERT_GE(b.pictures.size(), 2u);
    const disc::CharsetPicture& bare = b.pictures[b.pictures.size() - 2];
    const disc::CharsetPicture& numbered = b.pictures.back();
    EXPECT_EQ(bare.slot, -1);
    ASSERT_EQ(numbered.slot, 29);
    ASSERT_FALSE(numbered.boxes.empty());
    // The numbered picture drawn as its sprite would be without the slot.
    const auto draw = [&numbered](s32 slot) {
        disc::CharsetPicture pic = numbered;
        pic.slot = slot;
        // A long label, "5-123-45", beside the slot.
        pic.table = 5;
        pic.entry = 123;
        pic.step = 45;
        return placedChips(disc::fighterPicture(pic, 7));
    };
    const auto without = draw(bare.slot), with = draw(numbered.slot);
    // The same chips, then the two digits in the corner, touching none.
    ASSERT_EQ(with.size(), without.size() + 2);
    for (size_t i = 0; i < without.size(); ++i) {
        EXPECT_EQ(with[i].left, without[i].left) << i;
        EXPECT_EQ(with[i].top, without[i].top) << i;
        EXPECT_EQ(with[i].cell, without[i].cell) << i;
    }
    for (int d = 0; d < 2; ++d) {
        const Placed& digit = with[without.size() + d];
        EXPECT_EQ(digit.cell, disc::kCellSlotDigit0 + (d ? 9 : 2));
        EXPECT_EQ(digit.left, disc::kSlotLeft + 8 * d);
        EXPECT_EQ(digit.top, disc::kSlotTop);
        for (const Placed& other : without) EXPECT_FALSE(overlap(digit, other)) << other.left << "," << other.top;
    }
}

TEST(NumberedPictures, TheBuilderRefusesASlotThatIsNone) {
    const struct {
        const char* extra;
        const char* message;
    } kCases[] = {{"slot=56", "line 1: slot= takes a command slot 0-55, not '56'"},
                  {"slot=-1", "line 1: slot= takes a command slot 0-55, not '-1'"},
                  {"slot=x", "line 1: slot= takes a command slot 0-55, not 'x'"},
                  {"slot=", "line 1: slot= takes a command slot 0-55, not ''"},
                  {"in=100", "line 1: in= takes an entrance animation 0-99, not '100'"},
                  {"slots=3", "line 1: picture +k POSE PHASE hit=R [slot=N]"}};
    for (const auto& k : kCases) {
        disc::CharsetBuild b;
        std::string error;
        EXPECT_FALSE(disc::buildCharset(std::string("picture +0 stand 0 hit=1 ") + k.extra +
                                            "\ntable 0\nanim a 2\nframe ctr=1\ncmd comm_end 0 0 1\n",
                                        0, &b, &error));
        EXPECT_EQ(error, k.message);
    }
}

}  // namespace
