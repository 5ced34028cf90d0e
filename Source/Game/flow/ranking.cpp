/*
 * Keeps four ranking lists of five records in one array: score, wins, computer grade and grade,
 * with list n starting at 5 * n. Check_Ranking builds a side's record in Present_Data, inserts it
 * into each list and leaves the places to report in Rank_In. Ranking_Init fills the save sets from
 * the built-in table and does not touch Ranking_Data.
 */
#include "Source/Game/flow/ranking.h"

#include <string>

#include "Host/kernel/host_test_options.h"

#include "Source/Game/flow/candidates.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/match_records.h"
#include "Source/Game/rules/grade.h"
#include "Source/Game/rules/rules.h"

RANKING_RECORD Ranking_Data[20];
RANKING_RECORD Present_Data[2];
// Indexed by side, then list: a place from 0 to 4, or -1 for nothing to report.
s8 Rank_In[2][4];
s8 Request_Disp_Rank[2][4];
u8 Final_Result_id;
u8 WGJ_Target;
u16 WGJ_Win;
u32 WGJ_Score;
u8 Keep_Grade[2];

namespace {

// Names of the built-in records; codes counted from A.
constexpr u8 L(char c) { return static_cast<u8>(c - 'A'); }

// Row must be 0 to 4. Row 3 gives score 70000, 7 wins and colour 3. The values are positional, so
// they must follow the member order of RANKING_RECORD.
constexpr RANKING_RECORD def(const char* n, u16 player, s8 cpu_grade, s8 grade, int row) {
    constexpr u8 kAllClear[5] = {1, 0, 1, 0, 0};
    return RANKING_RECORD{{L(n[0]), L(n[1]), L(n[2])},
                          player,
                          static_cast<u32>(100000 - 10000 * row),
                          cpu_grade,
                          grade,
                          static_cast<u16>(10 - row),
                          static_cast<u8>(row),
                          kAllClear[row]};
}

RANKING_RECORD* list_of(s32 list) { return &Ranking_Data[5 * list]; }

// Strictly less, here and in the other comparisons: on a full tie the older record stays ahead.
bool above_score(const RANKING_RECORD& nw, const RANKING_RECORD& at) { return at.score < nw.score; }
bool above_wins(const RANKING_RECORD& nw, const RANKING_RECORD& at) { return at.wins < nw.wins; }
// Score decides only between equal computer grades.
bool above_cpu_grade(const RANKING_RECORD& nw, const RANKING_RECORD& at) {
    if (nw.cpu_grade != at.cpu_grade) return nw.cpu_grade > at.cpu_grade;
    return at.score < nw.score;
}
bool above_grade(const RANKING_RECORD& nw, const RANKING_RECORD& at) {
    if (nw.grade != at.grade) return nw.grade > at.grade;
    return at.wins < nw.wins;
}

// With the test option rank-in, the side's run takes the list's first
// place whatever it scored.
bool forcedFirst(s32 list, s16 pl) {
    const auto v = hostTestOption("rank-in");
    int sk[2];
    std::string error;
    // A missing or unparsable option gives false, leaving the normal comparison in force.
    return v && hostParseRankIn(*v, sk, &error) && sk[0] == pl && sk[1] == list;
}

// The first place the record beats takes it; the rest move down, the fifth drops out.
s32 insert(s32 list, s16 pl, bool (*above)(const RANKING_RECORD&, const RANKING_RECORD&)) {
    RANKING_RECORD* r = list_of(list);
    const RANKING_RECORD& nw = Present_Data[pl];
    const bool first = forcedFirst(list, pl);
    for (s32 i = 0; i < 5; ++i) {
        if (!first && !above(nw, r[i])) continue;
        // Shifts from the bottom so no record is overwritten before it is copied. For place 1, old
        // 3 goes to 4, 2 to 3 and 1 to 2.
        for (s32 j = 4; j > i; --j) r[j] = r[j - 1];
        r[i] = nw;
        return i;
    }
    return -1;
}

// Both sides' reports in the score and wins lists follow their records.
void report_place(s32 list, s16 pl, s32 place) {
    // Must be stored first, since Check_Partners_Rank reads it.
    Rank_In[pl][list] = static_cast<s8>(place);
    Check_Partners_Rank(static_cast<s16>(list), pl);
}

// Only a first place of the grade lists is named; a new one takes it from the other side.
void report_first_only(s32 list, s16 pl, s32 place) {
    if (place != 0) {
        // Places 1 to 4 stay in the list but are not reported.
        Rank_In[pl][list] = -1;
    } else {
        Rank_In[pl][list] = 0;
        Rank_In[pl ^ 1][list] = -1;
    }
}

}  // namespace

// Each group of five is one list, already sorted by that list's own rule; insert relies on this
// order.
const RANKING_RECORD Score_Ranking_Table[20] = {
    def("KOV", 15, 10, 0, 0),  def("ALM", 16, 9, 0, 1),   def("RIS", 17, 8, 0, 2),   def("TEO", 18, 7, 0, 3),
    def("NAD", 19, 6, 0, 4),   def("VEL", 15, 10, 10, 0), def("ORI", 16, 9, 9, 1),   def("BUK", 17, 8, 8, 2),
    def("SAM", 18, 7, 7, 3),   def("ZED", 19, 6, 6, 4),   def("MIR", 15, 11, 0, 0),  def("KAT", 5, 9, 0, 1),
    def("LEO", 4, 8, 0, 2),    def("DAN", 10, 7, 0, 3),   def("IVA", 8, 6, 0, 4),    def("YUR", 19, 11, 11, 0),
    def("PET", 1, 9, 9, 1),    def("GAL", 4, 8, 8, 2),    def("HAN", 10, 7, 7, 3),   def("ELF", 8, 6, 6, 4),
};

void Ranking_Init() {
    for (int set = 0; set < 4; ++set) {
        for (int i = 0; i < 20; ++i) save_w[set].Ranking[i] = Score_Ranking_Table[i];
    }
}

s32 Check_Sort_Score(s16 pl) { return insert(0, pl, above_score); }
s32 Check_Sort_Wins(s16 pl) { return insert(1, pl, above_wins); }
s32 Check_Sort_CPU_Grade(s16 pl) { return insert(2, pl, above_cpu_grade); }
s32 Check_Sort_Grade(s16 pl) { return insert(3, pl, above_grade); }

// Only compares against place i, 0 to 4; the list is not changed.
s32 Check_CPU_Grade_Score(s16 pl, s16 i) { return above_cpu_grade(Present_Data[pl], list_of(2)[i]) ? 1 : 0; }
s32 Check_Grade_Score(s16 pl, s16 i) { return above_grade(Present_Data[pl], list_of(3)[i]) ? 1 : 0; }

// Moves the other side's place down when this side entered at or above it: with mine 1, 2 becomes
// 3, and 4 becomes -1 because that record dropped out. Places above mine, and -1, stay.
void Check_Partners_Rank(s16 list, s16 pl) {
    s8& other = Rank_In[pl ^ 1][list];
    const s8 mine = Rank_In[pl][list];
    if (mine < 0 || other < mine) return;
    other = static_cast<s8>(other + 1 >= 5 ? -1 : other + 1);
}

s32 Check_Ranking(s16 pl) {
    // The record must be complete before the sorts below, which read it from Present_Data.
    RANKING_RECORD& rec = Present_Data[pl];
    for (int k = 0; k < 3; ++k) rec.name[k] = kUnnamedRank[k];
    rec.player = Stock_My_char[pl];
    rec.player_color = static_cast<u8>(Stock_Player_Color[pl]);
    rec.score = Score[pl][0] + Continue_Coin[pl];
    rec.wins = Stock_Win_Record[pl];
    rec.cpu_grade = static_cast<s8>(judge_final[pl][0].vs_cpu_grade[12] & 0xFF);
    rec.grade = Best_Grade[pl];
    rec.all_clear = Break_Com[pl][0] ? 1 : 0;

    report_place(0, pl, Check_Sort_Score(pl));
    report_place(1, pl, Check_Sort_Wins(pl));
    report_first_only(2, pl, Check_Sort_CPU_Grade(pl));
    report_first_only(3, pl, Check_Sort_Grade(pl));
    for (s8 place : Rank_In[pl]) {
        if (place >= 0) return 1;
    }
    return 0;
}

void Clear_Disp_Ranking(s16 pl) {
    for (int k = 0; k < 4; ++k) {
        // As an s8 this is -1, which the checks for a place or request at 0 or above take as none.
        Request_Disp_Rank[pl][k] = static_cast<s8>(255);
        Rank_In[pl][k] = static_cast<s8>(255);
    }
}

void Setup_Final_Grade() {
    // A run with this flag set keeps the result fields as they are.
    if (Break_Com[Player_id][0] != 0) return;
    const s8 lo = LOSER;
    Final_Result_id = static_cast<u8>(lo);
    WGJ_Target = static_cast<u8>(lo);
    WGJ_Win = Win_Record[lo];
    WGJ_Score = Score[lo][0] + Continue_Coin[lo];
}
