// The ranking screen in the attract loop and after a game over: its pieces
// as the front log lists them (kind, value, x, y relative to layer 0,
// routine), the records drawn from hand-made fixtures, the screen's length
// and a full pool; and the scene command that uncovers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/frontend/ranking_screen.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/screen_effects/eff58.h"
#include "Source/Game/screen_effects/pending_widgets.h"
#include "effect_lists.h"
#include "flow_fixture.h"
#include "sheet_fixture.h"

namespace {

struct Piece {
    int kind, value, x, y, routine;
    bool operator==(const Piece&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Piece& p) {
    return o << "{" << p.kind << " " << p.value << " " << p.x << " " << p.y << " " << p.routine << "}";
}

constexpr int kGlyph = 26, kLabel = 24, kEmblem = 0;

class RankingScreen : public GameFlowTest {
protected:
    std::vector<Piece> pieces;
    // Front-log frames of the first piece and of the screen's end.
    int pieceFrame = -1, endFrame = -1, startFrame = -1;

    void SetUp() override {
        GameFlowTest::SetUp();
        hostSetTestOptions({{"front-log", ""}});
        boot();
    }
    static RANKING_RECORD& rec(int index) { return Ranking_Data[index]; }

    void take() {
        for (const std::string& line : hostTakeTestOutput()) {
            int f = 0;
            Piece p{};
            if (std::sscanf(line.c_str(), "front-log %d ranking-piece %d %d %d %d %d", &f, &p.kind, &p.value, &p.x,
                            &p.y, &p.routine) == 6) {
                pieces.push_back(p);
                if (pieceFrame < 0) pieceFrame = f;
            } else if (std::sscanf(line.c_str(), "front-log %d ranking-end", &f) == 1 &&
                       line.find("ranking-end") != std::string::npos) {
                endFrame = f;
            } else if (line.find(" screen ranking ") != std::string::npos) {
                std::sscanf(line.c_str(), "front-log %d", &startFrame);
            }
        }
    }
    // The attract loop's ranking of group `type` (the first of the pass
    // when `first`), run for `frames` frames or to its end.
    void attract(s8 type, int frames, bool first = true) {
        // The loads an earlier build queued are in.
        ASSERT_TRUE(until([] { return Check_LDREQ_Clear() != 0; }, 2000));
        G_No[0] = 1;
        Set_G_No(first ? 4 : 6, 0, 0);
        std::memset(D_No, 0, sizeof D_No);
        Rank_Type = type;
        Demo_Type = type == 0 ? 0 : 1;
        Cover_Timer = 23;
        run(frames);
    }
    // The ranking after a game over that placed in group `type`.
    void afterGameOver(s8 type, u8 rank0, u8 rank1, int frames) {
        G_No[0] = 2;
        Set_G_No(6, 2, 0);
        Rank_Type = type;
        Present_Rank[0] = rank0;
        Present_Rank[1] = rank1;
        run(frames);
    }
    void run(int frames) {
        for (int i = 0; i < frames && endFrame < 0; ++i) {
            frame();
            take();
        }
    }
    // The five lines' pieces (left of x 200) at y `y` of kind `kind` with
    // values in [lo, hi].
    std::vector<Piece> at(int y, int kind, int lo, int hi) const {
        std::vector<Piece> out;
        for (const Piece& p : pieces)
            if (p.x < 200 && p.y == y && p.kind == kind && p.value >= lo && p.value <= hi) out.push_back(p);
        return out;
    }
};

std::vector<Piece> glyphs(std::vector<std::pair<int, int>> values_x, int y, int routine = 0) {
    std::vector<Piece> out;
    for (auto [v, x] : values_x) out.push_back({kGlyph, v, x, y, routine});
    return out;
}

// Group 0's lines: scores in eight right-aligned places, the CPU grade mark
// (0xFF and any negative as 0, above 31 none), the all-clear mark, the face.
TEST_F(RankingScreen, ScoreLinesShowTheirDigitsGradeMarkAllClearMarkAndFace) {
    struct Row {
        u32 score;
        s8 cpu_grade;
        u8 all_clear;
        u16 player;
        std::vector<std::pair<int, int>> digits;  // value, x
    };
    const std::vector<std::pair<int, int>> nines = {{84, -16}, {84, 0}, {84, 16}, {84, 32},
                                                    {84, 48},  {84, 64}, {84, 80}, {84, 96}};
    const Row rows[5] = {
        {0, -1, 1, 15, {{75, 96}}},
        {12'345, 40, 0, 3, {{76, 32}, {77, 48}, {78, 64}, {79, 80}, {80, 96}}},
        {99'999'999, 31, 1, 19, nines},
        {100'000'000, -100, 0, 20, nines},  // above the eight places: shown as the most
        {100'000, 7, 0, 0, {{76, 16}, {75, 32}, {75, 48}, {75, 64}, {75, 80}, {75, 96}}},
    };
    for (int i = 0; i < 5; ++i) {
        RANKING_RECORD& r = rec(i);
        r.score = rows[i].score;
        r.cpu_grade = rows[i].cpu_grade;
        r.all_clear = rows[i].all_clear;
        r.player = rows[i].player;
    }
    const RANKING_RECORD kept = rec(2);
    attract(0, 3);
    const int gradeGlyph[5] = {98, -1, 129, 98, 105};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const int y = 160 - 32 * i;
        EXPECT_EQ(at(y, kGlyph, 75, 84), glyphs(rows[i].digits, y));
        EXPECT_EQ(at(y, kGlyph, 98, 129), gradeGlyph[i] < 0 ? std::vector<Piece>{} : glyphs({{gradeGlyph[i], 124}}, y));
        EXPECT_EQ(at(y + 19, kGlyph, 74, 74), rows[i].all_clear ? glyphs({{74, 136}}, y + 19) : std::vector<Piece>{});
        EXPECT_EQ(at(y + 16, kGlyph, 47, 66),
                  rows[i].player <= 19 ? glyphs({{47 + rows[i].player, 168}}, y + 16) : std::vector<Piece>{});
    }
    // The records themselves are not changed.
    EXPECT_EQ(std::memcmp(&rec(2), &kept, sizeof kept), 0);
    EXPECT_EQ(rec(3).score, 100'000'000u);
}

// Group 5's lines: wins as hundreds, tens (3 pixels on) and units (6 on),
// the wins label, the grade mark and no all-clear mark.
TEST_F(RankingScreen, WinsLinesShowOnlyTheirPlacesTheLabelAndNoAllClearMark) {
    struct Row {
        u16 wins;
        std::vector<std::pair<int, int>> digits;
    };
    const std::vector<std::pair<int, int>> nines = {{139, -16}, {139, 3}, {139, 22}};
    const Row rows[5] = {{7, {{137, 22}}},
                         {70, {{137, 3}, {130, 22}}},
                         {105, {{131, -16}, {130, 3}, {135, 22}}},
                         {999, nines},
                         {1'000, nines}};
    for (int i = 0; i < 5; ++i) {
        rec(5 + i).wins = rows[i].wins;
        rec(5 + i).all_clear = 1;
        rec(5 + i).grade = static_cast<s8>(i);
    }
    attract(5, 3, false);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const int y = 160 - 32 * i;
        EXPECT_EQ(at(y, kGlyph, 130, 139), glyphs(rows[i].digits, y));
        EXPECT_EQ(at(y, kLabel, 6, 6), (std::vector<Piece>{{kLabel, 6, 56, y, 0}}));
        EXPECT_EQ(at(y, kGlyph, 98, 129), glyphs({{98 + i, 120}}, y));
        EXPECT_TRUE(at(y + 19, kGlyph, 74, 74).empty());
        // The name moves the rest on by 16 outside group 0.
        EXPECT_EQ(at(y + 16, kGlyph, 47, 66).at(0).x, 168);
    }
    // The second ranking of a pass queues no demonstration.
    EXPECT_EQ(Demo_PL_Index, 0);
}

// Letter codes are glyph numbers: a code past the sheet's letters draws
// nothing and the name keeps its places.
TEST_F(RankingScreen, TheNameDrawsItsCodesAndSkipsOnesOutsideTheSheet) {
    const u8 name[3] = {0, 47, 46};
    std::memcpy(rec(0).name, name, 3);
    attract(0, 3);
    EXPECT_EQ(at(160, kGlyph, 0, 46), glyphs({{0, -104}, {46, -56}}, 160));
}

// The attract variant: the headings, the single-record page of the paired
// group with its emblem, and the next demonstration queued on the pass's
// first ranking.
TEST_F(RankingScreen, TheAttractPageOfThePairedGroupsBestRecord) {
    struct Case {
        s8 type;
        std::vector<Piece> page;
    };
    const Case cases[] = {
        {0,
         {{kLabel, 4, -143, 32, 0}, {kLabel, 0, 0, 200, 1},     {kLabel, 1, -384, 200, 1},
          {kLabel, 5, 168, 32, 0},  {kLabel, 10, 512, 80, 0},   {kLabel, 13, 504, 40, 0},
          {kLabel, 7, 240, 68, 0},  {kEmblem, 11, 248, 60, 2},  {kGlyph, 12, 328, 71, 0},
          {kGlyph, 8, 352, 71, 0},  {kGlyph, 17, 376, 71, 0},   {kGlyph, 62, 416, 345, 0},
          {kGlyph, 76, 392, 32, 0}, {kGlyph, 75, 408, 32, 0},   {kGlyph, 75, 424, 32, 0},
          {kGlyph, 75, 440, 32, 0}, {kGlyph, 75, 456, 32, 0},   {kGlyph, 75, 472, 32, 0}}},
        {5,
         {{kLabel, 4, -143, 32, 0}, {kLabel, 2, 0, 200, 1},     {kLabel, 3, -384, 200, 1},
          {kLabel, 5, 168, 32, 0},  {kLabel, 10, 512, 80, 0},   {kLabel, 13, 504, 40, 0},
          {kLabel, 7, 240, 68, 0},  {kEmblem, 11, 248, 60, 2},  {kGlyph, 24, 328, 71, 0},
          {kGlyph, 20, 352, 71, 0}, {kGlyph, 17, 376, 71, 0},   {kGlyph, 66, 432, 345, 0},
          {kGlyph, 76, 424, 32, 0}, {kGlyph, 75, 440, 32, 0},   {kLabel, 11, 480, 40, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.type});
        pieces.clear();
        attract(c.type, 3);
        // The five lines' glyphs and wins labels stand left of x 200.
        std::vector<Piece> got, want = c.page;
        for (const Piece& p : pieces)
            if (p.x >= 200 || (p.kind != kGlyph && !(p.kind == kLabel && p.value == 6))) got.push_back(p);
        EXPECT_EQ(got, want);
    }
}

// After a game over the pieces stand in place (routine 5, the emblem 6):
// the five lines with the grade shifted 3, or the group's single page.
TEST_F(RankingScreen, AfterAGameOverTheReachedGroupStandsInPlace) {
    struct Case {
        s8 type;
        std::vector<Piece> some;  // in spawn order, among the others
    };
    const Case cases[] = {
        {0,
         {{kLabel, 4, -143, 32, 5}, {kGlyph, 10, -104, 160, 5}, {kGlyph, 14, -80, 160, 5}, {kGlyph, 21, -56, 160, 5},
          {kGlyph, 108, 123, 160, 5}, {kGlyph, 74, 135, 179, 5}, {kGlyph, 62, 168, 176, 5}, {kLabel, 0, 0, 200, 5},
          {kLabel, 5, 168, 32, 5}}},
        {5, {{kLabel, 4, -143, 32, 5}, {kGlyph, 131, -16, 160, 5}, {kGlyph, 130, 3, 160, 5}, {kLabel, 2, 0, 200, 5}}},
        {10,
         {{kLabel, 10, 128, 80, 5}, {kLabel, 13, 120, 40, 5}, {kLabel, 7, -144, 68, 5}, {kEmblem, 11, -136, 60, 6},
          {kGlyph, 12, -56, 71, 5}, {kGlyph, 62, 48, 345, 5}, {kGlyph, 76, 24, 32, 5}, {kLabel, 1, 0, 200, 5}}},
        {15,
         {{kEmblem, 11, -136, 60, 6}, {kGlyph, 24, -56, 71, 5}, {kGlyph, 66, 48, 345, 5}, {kGlyph, 76, 40, 32, 5},
          {kGlyph, 75, 56, 32, 5}, {kLabel, 11, 96, 40, 5}, {kLabel, 3, 0, 200, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.type});
        pieces.clear();
        if (c.type == 5) rec(5).wins = 105;
        afterGameOver(c.type, 99, 99, 40);
        size_t from = 0;
        for (const Piece& want : c.some) {
            auto it = std::find(pieces.begin() + static_cast<long>(from), pieces.end(), want);
            ASSERT_NE(it, pieces.end()) << want;
            from = static_cast<size_t>(it - pieces.begin()) + 1;
        }
        for (const Piece& p : pieces) EXPECT_EQ(p.routine, p.kind == kEmblem ? 6 : 5) << p;
        // Only the five-line groups draw the lines' label 4.
        const bool lines = c.type < 10;
        EXPECT_EQ(std::count(pieces.begin(), pieces.end(), Piece{kLabel, 4, -143, 32, 5}), lines ? 1 : 0);
    }
}

// From the pieces' frame: 301 frames, 331 with a new entry among the five
// (either side), 332 for a single page; the attract variant 422 frames plus
// its 13-frame wipe from its first step.
TEST_F(RankingScreen, TheScreensLastTheirFrames) {
    struct Case {
        s8 type;
        u8 rank0, rank1;
        int frames;
    };
    const Case cases[] = {{0, 99, 99, 301}, {5, 7, 2, 331}, {0, 2, 99, 331}, {10, 99, 99, 332}, {15, 0, 0, 332}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.type} << " " << int{c.rank0} << " " << int{c.rank1});
        pieceFrame = endFrame = -1;
        afterGameOver(c.type, c.rank0, c.rank1, 400);
        ASSERT_GE(endFrame, 0);
        EXPECT_EQ(endFrame - pieceFrame, c.frames);
    }
    pieceFrame = endFrame = startFrame = -1;
    attract(0, 500);
    ASSERT_GE(endFrame, 0);
    EXPECT_EQ(pieceFrame - startFrame, 1);
    EXPECT_EQ(endFrame - startFrame, 422 + 13);
    EXPECT_EQ(Cover_Timer, 24);
}

// A full pool: the pieces that find no work are skipped and the screen
// still ends, the next demonstration queued.
TEST_F(RankingScreen, AFullPoolSkipsPiecesAndTheScreenStillEnds) {
    attract(0, 1);
    ASSERT_EQ(D_No[1], 1);  // the next frame builds
    fillPool(4);
    std::vector<WORK*> fillers;
    for (WORK* wk : runListWorks(4))
        if (wk->id == 0) fillers.push_back(wk);
    ASSERT_GE(fillers.size(), 3u);
    for (size_t i = 0; i < 3; ++i) push_effect_work(fillers[fillers.size() - 1 - i]);
    std::vector<std::string> lines;
    frame();
    for (const std::string& l : hostTakeTestOutput()) lines.push_back(l);
    int shown = 0;
    bool queued = false;
    for (const std::string& l : lines) {
        shown += l.find("ranking-piece") != std::string::npos ? 1 : 0;
        queued = queued || l.find("demo-queued") != std::string::npos;
    }
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(queued);
    run(500);
    EXPECT_GE(endFrame, 0);
}

class SceneCover : public SheetTest {};

// Kind 1: after its delay the screen stays covered while Cover_Timer runs
// out, then the reverse wipe runs to its end and the work is freed.
TEST_F(SceneCover, TheCoverWipeWaitsForCoverTimerThenUncovers) {
    for (const s8 start : {s8{3}, s8{0}}) {
        SCOPED_TRACE(int{start});
        effect_work_init();
        Cover_Timer = start;
        Exec_Wipe = 0;
        ASSERT_EQ(effect_58_init(kSceneCover, 1, -1), 0);
        WORK* wk = firstOf(4, 58);
        ASSERT_NE(wk, nullptr);
        std::vector<int> timers;
        int steps = 0;
        // The delay's step, then the covered steps until the wipe starts.
        while (Exec_Wipe == 0 && steps < 10) {
            frame([&] { effect_58_move(wk); });
            timers.push_back(Cover_Timer);
            ++steps;
        }
        const std::vector<int> want = start == 3 ? std::vector<int>{3, 2, 1, 0} : std::vector<int>{0, -1};
        EXPECT_EQ(timers, want);
        // The reverse wipe is done on its 13th step, the work freed on the next.
        int wiping = 0;
        while (countOf(4, 58) == 1 && wk->routine_no[0] == 1 && wiping < 20) {
            frame([&] { effect_58_move(wk); });
            ++wiping;
        }
        EXPECT_EQ(wiping, 13);
        EXPECT_EQ(wk->routine_no[0], 99);
        EXPECT_EQ(Exec_Wipe, 0);
        frame([&] { effect_58_move(wk); });
        EXPECT_EQ(countOf(4, 58), 0);
    }
}

// The silent ranking piece takes a work that stays until the pool's reset;
// with the pool full it takes none.
TEST_F(SceneCover, ARankingPieceKeepsItsWorkAndAFullPoolRefusesIt) {
    effect_work_init();
    ASSERT_EQ(effect_67_init(26, 10, 20, 180, 5, 10, 0, 0), 0);
    for (int i = 0; i < 400; ++i) frame([] { Basic_Sub_Ex(); });
    EXPECT_EQ(countOf(4, 67), 1);
    fillPool(4);
    EXPECT_EQ(effect_67_init(26, 10, 20, 180, 5, 10, 0, 0), -1);
    effect_work_init();
    EXPECT_EQ(countOf(4, 67), 0);
}

}  // namespace
