/*
 * Builds and times the ranking page in two variants picked by D_No[0]: an attract page that slides
 * in, and a page that stands in place after a game over. Both step on D_No[1]: they set up the
 * background, spawn the record pieces in one build step, then count D_Timer down until Ranking_X
 * is set. The build first takes layer 0's position as its origin. The Setup_ functions then draw
 * record Rank at the shared cursor and move it on for the next call, so their order makes the
 * columns. Rank_Type picks the group and the column layout.
 */
#include "Source/Game/frontend/ranking_screen.h"

#include <algorithm>

#include "Source/Game/effects/eff_order.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/ranking.h"
#include "Source/Game/frontend/demo_fight.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/frontend/front_log.h"
#include "Source/Game/frontend/mode_state.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/screen_effects/eff76.h"
#include "Source/Game/resources/MMTMCNT.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/screen_effects/eff58.h"
#include "Source/Game/screen_effects/pending_widgets.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/stages/bg_etc.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_pos.h"
#include "Source/Game/stages/bg_work.h"

s8 Rank;
s16 Rank_Pos_X, Rank_Pos_Y;
s32 Ranking_X;

namespace {
// Piece kinds: the grade emblem, the label sheet, the glyph sheet.
constexpr s16 kEmblem = 0, kLabel = 24, kGlyph = 26;
constexpr s16 kDelay = 180;
constexpr s16 kGlyphPriority = 10;
// Routines: slide left, slide right, the emblem sliding left; in place.
constexpr s16 kSlideLeft = 0, kSlideRight = 1, kEmblemSlide = 2, kInPlace = 5, kEmblemInPlace = 6;
// Glyph sheet: faces from 47, the all-clear mark, the two digit rows, the
// grade marks from 98.
constexpr s16 kFaces = 47, kAllClear = 74, kDigits = 75, kWinDigits = 130, kGradeMarks = 98;
// What the sheets hold: a bad card's record outside them shows nothing there.
constexpr u8 kLastLetter = 46;
// These limits keep an index inside its own stretch of the glyph sheet: the last face is 47 + 19 =
// 66, below the all-clear mark at 74, and the last grade mark is 98 + 31 = 129, just below the win
// digits at 130.
constexpr u16 kLastCharacter = 19;
constexpr s16 kLastGrade = 31;
constexpr u32 kMostScore = 99'999'999;
// Wins are drawn in three digit cells; an uncapped 1234 would give 12 hundreds and a glyph past
// the digit row.
constexpr u16 kMostWins = 999;
constexpr u8 kPortraitSlot = 85;
constexpr s16 kLineX = -104, kLineY = 160, kLineStep = 32;
constexpr s16 kAttractTime = 420;
// The attract page writes this for both sides; any value of 5 or more reads as unplaced in
// afterGameOverBuild.
constexpr u8 kNoEntry = 99;
constexpr u16 kRankingMusic = 57;

// Layer 0's position when the pieces were built; the pieces stand relative
// to it.
s16 originX, originY;

void piece(s16 kind, s16 x, s16 y, s16 value, s16 priority, s16 routine, s16 colour = 0) {
    // A negative result is not logged, and the page goes on without that piece.
    if (effect_67_init(kind, x, y, kDelay, value, priority, routine, colour) < 0) return;
    Front_Log("ranking-piece %d %d %d %d %d", kind, value, x - originX, y - originY, routine);
}

void glyph(s16 value, s16 dx, s16 dy, s16 r, s16 colour = 0) {
    piece(kGlyph, static_cast<s16>(Rank_Pos_X + dx), static_cast<s16>(Rank_Pos_Y + dy), value, kGlyphPriority, r,
          colour);
}

void label(s16 value, s16 dx, s16 dy, s16 priority, s16 routine) {
    piece(kLabel, static_cast<s16>(originX + dx), static_cast<s16>(originY + dy), value, priority, routine);
}

void labelAtCursor(s16 value, s16 dy, s16 r) {
    piece(kLabel, Rank_Pos_X, static_cast<s16>(Rank_Pos_Y + dy), value, kGlyphPriority, r);
}

void advance(s16 dx) { Rank_Pos_X = static_cast<s16>(Rank_Pos_X + dx); }

// The cast and the modulo keep the index within 0 to 19 for any Rank: -1 becomes 255 and reads
// record 15.
const RANKING_RECORD& record() { return Ranking_Data[static_cast<u8>(Rank) % 20]; }

// A stored grade as shown: negative (0xFF among them) counts as 0, above the
// emblems' 31 it is -1 (none shown).
s16 shownGrade(s8 g) {
    if (g < 0) return 0;
    return g > kLastGrade ? -1 : g;
}

// The hundreds, tens and units of the wins, with glyph base `base` and the
// tens' and units' shift `shift`: the units' cursor is left on the units.
void winsDigits(s16 base, s16 shift, s16 r) {
    // 42 leaves the hundreds cell blank and draws 4 and 2, 305 keeps its inner 0, and 7 draws the
    // units alone. The cursor moves on 32 pixels in each case. The shift widens only the drawn
    // spacing: with 3 the digits stand at 0, 19 and 38.
    const u16 w = std::min(record().wins, kMostWins);
    const s16 h = static_cast<s16>(w / 100), t = static_cast<s16>(w / 10 % 10), u = static_cast<s16>(w % 10);
    if (h != 0) {
        glyph(static_cast<s16>(base + h), 0, 0, r);
        advance(16);
        glyph(static_cast<s16>(base + t), shift, 0, r);
    } else {
        advance(16);
        if (t != 0) glyph(static_cast<s16>(base + t), shift, 0, r);
    }
    advance(16);
    glyph(static_cast<s16>(base + u), static_cast<s16>(2 * shift), 0, r);
}

// The emblem of the paired group's best record: its CPU grade for group 0,
// else its grade.
void emblem(s16 dx, s16 dy, s16 routine, bool cpuGrade) {
    const s16 g = shownGrade(cpuGrade ? Ranking_Data[10].cpu_grade : Ranking_Data[15].grade);
    if (g >= 0)
        piece(kEmblem, static_cast<s16>(originX + dx), static_cast<s16>(originY + dy), g, kGlyphPriority, routine, 1);
}

void portrait(s16 record, u8 order, u8 timer) {
    Order_Dir[kPortraitSlot] = static_cast<u8>(record);
    Order[kPortraitSlot] = order;
    Order_Timer[kPortraitSlot] = timer;
    effect_76_init(kPortraitSlot);
}

// Labels 10, 13 and 7 of the single-record page, label 10 at x dx.
void pageLabels(s16 dx, s16 routine) {
    label(10, dx, 80, 35, routine);
    label(13, static_cast<s16>(dx - 8), 40, 35, routine);
    label(7, static_cast<s16>(dx - 272), 68, 30, routine);
    base_y_pos = 40;
}

void startLines() {
    Rank_Pos_X = static_cast<s16>(originX + kLineX);
    Rank_Pos_Y = static_cast<s16>(originY + kLineY);
}

// The five lines of group Rank_Type with routine r and grade shift s.
void fiveLines(s16 r, s16 s) {
    // Both layouts bring the face to the same column. Group 0 moves on 72 for the name, 152 for
    // the score and 48 for the grade; the other layout moves 88, 136 and 48. Either way the sum is
    // 272, so the face stands at -104 + 272 = 168 from the origin.
    for (s16 i = 0; i < 5; ++i) {
        Rank = static_cast<s8>(Rank_Type + i);
        Setup_Name(r);
        if (Rank_Type == 0) {
            Setup_Score(r);
            advance(s);
            Setup_grade(r);
            // Takes the shift back, so that it moves the grade mark but not the face after it.
            advance(static_cast<s16>(-s));
        } else {
            Setup_Wins(r);
            Setup_grade(r);
        }
        Setup_Face(r);
        Rank_Pos_X = static_cast<s16>(originX + kLineX);
        // The five lines stand at 160, 128, 96, 64 and 32 above the origin.
        Rank_Pos_Y = static_cast<s16>(Rank_Pos_Y - kLineStep);
    }
}

// The single-record page of record `rec` with the cursor at (dx, dy).
void singlePage(s16 rec, s16 dx, s16 dy, s16 r) {
    // Rank is set first because the Setup_ calls find their record through it. Heights are set
    // afresh from y, but x moves are relative, so a changed advance in one builder shifts whatever
    // is drawn after it.
    Rank = static_cast<s8>(rec);
    Rank_Pos_X = static_cast<s16>(originX + dx);
    const s16 y = static_cast<s16>(originY + dy);
    Rank_Pos_Y = static_cast<s16>(y - 1);
    Setup_Name(r);
    advance(16);
    Rank_Pos_Y = static_cast<s16>(y + 257);
    Setup_Face(r);
    Rank_Pos_Y = static_cast<s16>(y - 40);
    advance(-32);
    if (rec < 15) {
        advance(-80);
        Setup_Score(r);
    } else {
        advance(-32);
        Setup_Wins2(r);
    }
}

void readOrigin() {
    // Has to run before startLines and the label calls, which add these values; a stale origin
    // would shift the whole page.
    originX = bg_w.bgw[0].wxy[0].disp.pos;
    originY = bg_w.bgw[0].wxy[1].disp.pos;
}

void finished() {
    Ranking_X = 1;
    Front_Log("ranking-end");
}

// The next demonstration's pair, arts and stage, their files queued.
void queueNextDemo() {
    // The set-up calls come first because the queue calls below read My_char and bg_w.stage.
    Setup_Demo_PL();
    Setup_Demo_Arts();
    Setup_Demo_Stage();
    for (s16 side = 0; side < 2; ++side) {
        // A side holds one fighter's files at a time.
        purge_player_texture(side);
        Push_LDREQ_Queue_Player(side, My_char[side]);
    }
    // Closing the stage here would take this screen's background down.
    queue_stage_files_open(bg_w.stage);
    Front_Log("demo-queued %d %d stage %d", My_char[0], My_char[1], bg_w.stage);
}

void attractBuild() {
    Switch_Screen(1);
    D_Timer = kAttractTime;
    readOrigin();
    startLines();
    Setup_Ranking_Obj();
    Setup_Score_Obj();
    label(5, 168, 32, 20, kSlideLeft);
    fiveLines(kSlideLeft, 4);
    portrait(static_cast<s16>(Rank_Type + 10), 1, kDelay);
    pageLabels(512, kSlideLeft);
    emblem(248, 60, kEmblemSlide, Rank_Type == 0);
    singlePage(static_cast<s16>(Rank_Type + 10), 328, 72, kSlideLeft);
    // Goes straight to the waiting branch of attract, which steps on D_No[2]. Nothing in this
    // variant resets D_No[2], so it must be 0 on entry.
    D_No[1] = 4;
    if (G_No[1] < 6) queueNextDemo();
}

void attract() {
    switch (D_No[1]) {
        case 0:
            Switch_Screen(1);
            Front_Log("screen ranking %d 0", Rank_Type);
            BGM_Request(kRankingMusic);
            Purge_mmtm_area(4);
            Make_texcash_of_list(2);
            make_texcash_work(14);
            Suicide[0] = 0;
            Present_Rank[0] = Present_Rank[1] = kNoEntry;
            Ranking_Sub();
            // Made after Ranking_Sub, since that call clears the screen's objects.
            effect_58_init(kSceneCover, 1, -1);
            D_No[1] = 1;
            break;
        case 1: attractBuild(); break;
        default:
            switch (D_No[2]) {
                case 0:
                    // From 420, this lets 419 frames pass and starts the leave on the 420th.
                    if (--D_Timer > 0) break;
                    if (Demo_Flag == 0 && Demo_Type == 0) {
                        Clear_Personal_Data(0);
                        Clear_Personal_Data(1);
                    }
                    Switch_Screen_Init();
                    SsBgmFadeOut(1638);
                    D_No[2] = 1;
                    break;
                case 1:
                    if (Switch_Screen(0) == 0) break;
                    Game01_Sub();
                    Cover_Timer = 24;
                    D_No[2] = 2;
                    break;
                default:
                    Switch_Screen(1);
                    finished();
                    break;
            }
            break;
    }
}

void afterGameOverBuild() {
    D_No[1] = 2;
    D_Timer = 1;
    readOrigin();
    startLines();
    if (Rank_Type == 0 || Rank_Type == 5) {
        label(4, -143, 32, 30, kInPlace);
        fiveLines(kInPlace, 3);
        // When either side placed in the first five, step 3 adds a 30-frame hold. Otherwise step 4
        // finds D_Timer at 1 and goes on to the 300-frame wait in the next frame.
        D_No[1] = Present_Rank[0] < 5 || Present_Rank[1] < 5 ? 3 : 4;
    } else {
        portrait(Rank_Type, 3, 1);
        pageLabels(128, kInPlace);
        emblem(-136, 60, kEmblemInPlace, Rank_Type == 10);
        singlePage(Rank_Type, -56, 72, kInPlace);
    }
    constexpr s16 kHeading[4] = {0, 2, 1, 3};
    // Groups 0, 5, 10 and 15 give headings 0, 2, 1 and 3, matching the pairs in Setup_Score_Obj;
    // the mask keeps the index inside the array.
    label(kHeading[(Rank_Type / 5) & 3], 0, 200, 10, kInPlace);
    if (Rank_Type == 0 || Rank_Type == 5) label(5, 168, 32, 20, kInPlace);
}

// Counts D_Timer down; at 0 the next step with `next` frames.
void hold(s16 next) {
    // The argument is the length of the step that follows, not of this one: hold(30) in step 3
    // sets how long step 4 lasts.
    if (--D_Timer > 0) return;
    ++D_No[1];
    D_Timer = next;
}

void afterGameOver() {
    switch (D_No[1]) {
        case 0:
            Front_Log("screen ranking %d 1", Rank_Type);
            make_texcash_work(14);
            Demo_Type = 0;
            Ranking_Sub();
            D_No[1] = 1;
            break;
        case 1: afterGameOverBuild(); break;
        case 2:
            D_No[1] = 3;
            D_Timer = 1;
            break;
        case 3: hold(30); break;
        case 4: hold(300); break;
        default:
            // The equality holds in one frame of the countdown, so the fade is requested once, 60
            // frames before the end.
            if (--D_Timer == 60) SsBgmFadeOut(546);
            if (D_Timer > 0) break;
            // Put back to 1, so a further call would report the end again instead of counting
            // below 0.
            D_Timer = 1;
            finished();
            break;
    }
}
}  // namespace

s32 Ranking() {
    // Cleared on each call, so a 1 can only come from a finished() in this same frame. The
    // background is still drawn in that last frame.
    Ranking_X = 0;
    if (D_No[0] == 0)
        attract();
    else
        afterGameOver();
    BG_Draw_System();
    return Ranking_X;
}

void Name_Sub(s16 i, s16 r) {
    const u8 code = record().name[i];
    // A code above 46 draws nothing but still takes its 24-pixel cell, so the letters after it
    // keep their places.
    if (code <= kLastLetter) glyph(code, 0, 0, r);
    advance(24);
}

void Setup_Name(s16 r) {
    for (s16 i = 0; i < 3; ++i) Name_Sub(i, r);
    if (Rank_Type != 0) advance(16);
}

void Setup_Score(s16 r) {
    // The cap matters because the modulo below would drop a ninth digit and show 123,456,789 as
    // 23,456,789. 1200 leaves four cells blank and draws 1, 2, 0, 0; a score of 0 still draws one
    // 0, because place 1 ends the leading run.
    const u32 score = std::min(record().score, kMostScore);
    u32 place = 10'000'000;
    bool leading = true;
    for (s16 i = 0; i < 8; ++i, place /= 10) {
        advance(16);
        const s16 d = static_cast<s16>(score / place % 10);
        if (d != 0 || place == 1) leading = false;
        if (!leading) glyph(static_cast<s16>(kDigits + d), 0, 0, r);
    }
    advance(24);
}

void Setup_Wins(s16 r) {
    winsDigits(kWinDigits, 3, r);
    advance(40);
    labelAtCursor(6, 0, r);
    advance(64);
}

void Setup_Wins2(s16 r) {
    winsDigits(kDigits, 0, r);
    advance(40);
    labelAtCursor(11, 8, r);
}

void Setup_grade(s16 r) {
    const RANKING_RECORD& rec = record();
    const s16 g = shownGrade(Rank_Type == 0 ? rec.cpu_grade : rec.grade);
    if (g >= 0) glyph(static_cast<s16>(kGradeMarks + g), 0, 0, r);
    // Tested apart from the grade, so the mark appears even when the grade itself is out of range
    // and not drawn.
    if (Rank_Type == 0 && rec.all_clear) glyph(kAllClear, 12, 19, r);
    advance(48);
}

void Setup_Face(s16 r) {
    const u16 player = record().player;
    if (player <= kLastCharacter) glyph(static_cast<s16>(kFaces + player), 0, 16, r, 1);
    advance(40);
}

void Setup_Ranking_Obj() { label(4, -143, 32, 30, kSlideLeft); }

void Setup_Score_Obj() {
    const s16 first = Rank_Type == 0 ? 0 : 2;
    label(first, 0, 200, 10, kSlideRight);
    label(static_cast<s16>(first + 1), -384, 200, 10, kSlideRight);
}

void Ranking_Sub() {
    // The clearing comes before the new background is set up. The build step reads layer 0's
    // position one step later, when these calls are done.
    System_all_clear_Level_B();
    bg_etc_write(Rank_Type == 0 ? 1 : 6);
    bg_pos_hosei2();
    Bg_Family_Set();
}
