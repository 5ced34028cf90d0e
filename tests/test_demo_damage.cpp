// The demo disc's damage animations, knock-back rows and the attack rows
// that lead to them: every character's tables 1 and 6 reach the entries
// the reactions name, each animation gives the signals its damage state
// reads, played as the state plays it on the stand-ins' sets, and the
// attacks carry the reactions, guards, chip and contact data they need.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "Source/Game/anim/charset_check.h"
#include "Source/Game/fighters/dm_tables.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/mv_physics.h"
#include "demo_fighter.h"
#include "tools/disc/fighter_moves.h"

namespace {

// The posture of a fighter lying on the floor.
constexpr u8 kLying = 38;

// How the state plays it: from its start; held (the jump to the marked
// step when the pause starts, 33 frames, the jump when it ends); held and
// airborne until the floor (a table 1 air reaction then ends its pause);
// or flying from its second type 1.
enum DamagePlay : u8 { kFromStart, kHeld, kHeldAir, kUpFrom1 };

struct DamageCase {
    s16 table, first, last;  // entries first to last play alike
    u8 posture;
    DamagePlay play;
    // Frame types other than 0 in order after the pause, L the landing.
    const char* signals;
};

const DamageCase kDamageCases[] = {
    // Guards, recoils without launch and the hit recoils, per level.
    {1, 0, 1, 0, kHeld, "64 255"},
    {1, 2, 2, 32, kHeld, "64 255"},
    {1, 4, 5, 0, kHeld, "64 255"},
    {1, 6, 6, 32, kHeld, "64 255"},
    {1, 8, 35, 0, kHeld, "64 255"},
    {1, 44, 47, 0, kHeld, "64 255"},
    {1, 74, 77, 0, kHeld, "64 255"},
    {1, 78, 81, 32, kHeld, "64 255"},
    {1, 82, 85, 0, kHeld, "64 255"},
    {1, 86, 89, 32, kHeld, "64 255"},
    {1, 92, 95, 0, kHeld, "64 255"},
    {1, 48, 51, 32, kHeld, "64 255"},
    // The air guard and air recoil land standing and end their pause.
    {1, 3, 3, 20, kHeldAir, "L 64 255"},
    {1, 7, 7, 20, kHeldAir, "L 64 255"},
    // Knock-downs along the floor and in place: down on a type 5, sliding.
    {1, 36, 43, 0, kFromStart, "5 1 1 1 255"},
    {1, 52, 63, 0, kFromStart, "5 1 1 1 255"},
    // Getting up (from lying, posture 38) and the quick stands: the first
    // rising frame 11, the frames a wake-up attack may be entered in 12.
    {1, 64, 64, 38, kUpFrom1, "11 1 12 1 L 64 255"},
    {1, 71, 72, 0, kUpFrom1, "11 1 12 1 L 64 255"},
    {1, 67, 67, 0, kFromStart, "255"},
    {1, 68, 69, 0, kFromStart, "1 255"},
    {1, 70, 70, 0, kFromStart, ""},
    {1, 73, 73, 0, kFromStart, "255"},
    // Airborne: recoverable ones land free, the launch gets up, the rest
    // lie until the state gets them up (odd ones bounce first).
    {6, 0, 0, 20, kHeldAir, "L 64 255"},
    {6, 35, 35, 20, kHeldAir, "L 64 255"},
    {6, 1, 1, 20, kHeldAir, "L 5 1 11 12 64 255"},
    {6, 2, 2, 20, kHeldAir, "L 5 1 1 1 255"},
    {6, 3, 3, 20, kHeldAir, "L 2 1 5 1 1 1 255"},
    {6, 18, 18, 20, kHeldAir, "L 5 1 1 1 255"},
    {6, 19, 19, 20, kHeldAir, "L 2 1 5 1 1 1 255"},
    {6, 32, 34, 20, kHeldAir, "L 5 1 1 1 255"},
};

struct PlayedReaction {
    std::string signals, boxes;
    u8 posture = 0, end_posture = 0;
    bool looped = false, free_in_pause = false;
    int sounds = 0;
};

class DemoDamageSet : public DemoFighterTest {
protected:
    static PlayedReaction play(WORK* wk, s16 table, s16 anim, DamagePlay how) {
        PlayedReaction out;
        s32 lastIx = -1;
        std::set<s32> visited;
        bool flying = false, up = false;
        int ones = 0;
        auto note = [&](const std::string& s) { out.signals += (out.signals.empty() ? "" : " ") + s; };
        auto seen = [&](bool count) {
            if (wk->cg_ix == lastIx) return;
            // Back at a frame it showed: it loops (from its first or a later one).
            if (!visited.insert(wk->cg_ix).second) out.looped = true;
            lastIx = wk->cg_ix;
            if (out.boxes.empty()) out.boxes = missingBoxes(wk);
            if (wk->cg_se != 0) ++out.sounds;
            if (wk->cg_type == 1) ++ones;
            if (count && wk->cg_type != 0) note(std::to_string(wk->cg_type));
        };
        std::memset(wk->xyz, 0, sizeof wk->xyz);
        set_char_move_init(wk, table, anim);
        out.posture = wk->pat_status;
        seen(true);
        if (how == kHeld || how == kHeldAir) {
            char_move_wca(wk);
            seen(false);
            // The longest pause: nothing frees or ends the state.
            for (int n = 0; n < 33 && how == kHeld; ++n) {
                char_move(wk);
                seen(false);
                out.free_in_pause |= wk->cg_type == kFreeType || wk->cg_type == 0xFF;
            }
            if (how == kHeld) char_move_wca(wk);
            seen(true);
        }
        if (how == kHeldAir) {
            setup_mvxy_data(wk, 9);
            flying = true;
        }
        for (int n = 0; n < 300 && wk->cg_type != 0xFF; ++n) {
            if (flying) {
                if (flyOneFrame(wk)) {
                    flying = false;
                    note("L");
                    // A landing in the pause holds until it ends.
                    if (table == 1 && how == kHeldAir) char_move_wca(wk);
                }
            } else {
                char_move(wk);
            }
            seen(true);
            if (how == kUpFrom1 && ones == 2 && !up) {
                setup_mvxy_data(wk, 19);
                up = flying = true;
            }
        }
        out.end_posture = wk->pat_status;
        return out;
    }
    static constexpr u8 kFreeType = 0x40;
};

TEST_F(DemoDamageSet, EachReactionGivesTheSignalsItsStateReads) {
    for (s16 c : kStandIn) {
        PLW* pl = onDisc(c);
        ASSERT_FALSE(HasFailure());
        for (const DamageCase& k : kDamageCases)
            for (s16 a = k.first; a <= k.last; ++a) {
                SCOPED_TRACE(testing::Message() << "character " << c << " animation " << k.table << "." << a);
                const PlayedReaction p = play(&pl->wu, k.table, a, k.play);
                EXPECT_EQ(p.signals, k.signals);
                EXPECT_EQ(p.posture, k.posture);
                EXPECT_EQ(p.boxes, "");
                EXPECT_FALSE(p.free_in_pause);
                if (k.signals[0] == 0) {
                    EXPECT_TRUE(p.looped);
                }
                // Free again on the floor, crouching when it was hit crouching.
                if (p.signals.find("64") != std::string::npos) {
                    EXPECT_FALSE(p.end_posture >= 14 && p.end_posture < 32) << int{p.end_posture};
                    EXPECT_EQ(p.end_posture >= 32, k.posture >= 32 && k.posture != kLying);
                } else if (p.signals.find("5 1") != std::string::npos) {
                    EXPECT_EQ(p.end_posture, kLying);  // down, lying
                }
            }
        // The stun's loop shakes the pad on every other frame.
        EXPECT_GT(play(&pl->wu, 1, 70, kFromStart).sounds, 2);
        EXPECT_EQ(log().find("data error"), std::string::npos) << log();
    }
}

// State 17's recovery switches to the jump's fall in place: every step
// of table 6 animation 0 is a frame in animation 35 too.
TEST_F(DemoDamageSet, TheRecoverableAirHitSwitchesToTheFallAtEveryStep) {
    WORK* wk = &onDisc(11)->wu;
    ASSERT_FALSE(HasFailure());
    const CharsetSummary& s = charset_summary[plid_data[11]];
    ASSERT_EQ(s.records[6][0], s.records[6][35]);
    for (s16 step = 1; step <= static_cast<s16>(s.records[6][0]); ++step) {
        set_char_move_init(wk, 6, 0);
        wk->cg_wca_ix = step;
        char_move_wca(wk);
        if (wk->char_index != 0 || wk->now_koc != 6) continue;  // a command led elsewhere
        const s16 at = wk->cg_ix;
        exset_char_move_init(wk, 6, 35);
        EXPECT_EQ(wk->char_index, 35) << "step " << step;
        EXPECT_EQ(wk->cg_ix, at);
    }
    EXPECT_EQ(log().find("no frame at the same step"), std::string::npos) << log();
}

// Every character: tables 1 and 6 reach the entries the reactions name,
// table 6 animation 8 starts on pattern 40 of the character's group, the
// pattern both held-pose rows show, and the knock-back rows reach the four
// types the attack rows use.
TEST_F(DemoDamageSet, EveryCharacterHasTheReactionsAndKnockBackRows) {
    for (s16 c = 0; c < 20; ++c) {
        SCOPED_TRACE(testing::Message() << "character " << c);
        WORK* wk = &onDisc(c)->wu;
        ASSERT_FALSE(HasFailure());
        const CharsetSummary& s = charset_summary[plid_data[c]];
        EXPECT_GE(s.start[1].size(), 96u);
        EXPECT_GE(s.start[6].size(), 36u);
        set_char_move_init(wk, 0, 0);
        const u16 first = wk->cg_number;
        set_char_move_init(wk, 6, 8);
        EXPECT_EQ(wk->cg_number - first, 40);
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(exdm_ix_data[row][c][4], wk->cg_number) << "row " << row;
        }
        EXPECT_GE(s.rows[24], 4u);
    }
}

// The disc is refused when a set's table 6 animation 8 shows no pattern.
TEST(DemoDamageTables, AreRefusedWithoutThePatternOfTheHeldPose) {
    const disc::Manifest m = demoManifest();
    ASSERT_FALSE(testing::Test::HasFailure());
    std::string error, source;
    disc::DiscImage img = demoDisc();
    img.charset_shape.at(m.groups[12].file).first_pattern[6].erase(8);  // character 11's main group
    EXPECT_FALSE(disc::damageTablesSource(m, img, &source, &error));
    EXPECT_EQ(error, "character 11: its set fighter-11 has no frame at animation 6.8");
}

TEST_F(DemoDamageSet, KnockBackPushesAwayAndSlowerForHeavierFighters) {
    const u32 saved = parabora_own_table[11];
    WORK* wk = &onDisc(11)->wu;
    ASSERT_FALSE(HasFailure());
    parabora_own_table[11] = char_init_data[plid_data[11]].prot;
    wk->dm_plnum = 11;
    for (u16 type = 0; type < 4; ++type) {
        s32 last = 0;
        for (s8 weight = 0; weight < 4; ++weight) {
            SCOPED_TRACE(testing::Message() << "type " << type << " weight " << int{weight});
            wk->dm_butt_type = type;
            wk->weight_level = weight;
            setup_butt_own_data(wk);
            EXPECT_LT(wk->mvxy.a[0].sp, 0);
            EXPECT_LT(wk->mvxy.d[1].sp, 0);  // a flight comes down
            if (weight > 0) {
                EXPECT_GT(wk->mvxy.a[0].sp, last);
            }
            last = wk->mvxy.a[0].sp;
            // Only the sweep's slide stays on the floor, slowing to a stop.
            EXPECT_EQ(wk->mvxy.a[1].sp == 0, type == 2);
            if (type == 2) {
                EXPECT_GT(wk->mvxy.d[0].sp, 0);
            }
        }
    }
    parabora_own_table[11] = saved;
    EXPECT_EQ(log().find("data error"), std::string::npos) << log();
}

// The attack rows the damage states need, on the stand-ins.
TEST_F(DemoDamageSet, AttackRowsLaunchKnockDownChipAndJumpOnContact) {
    struct Row {
        u8 reaction, level, jump, guard, but_ix;
        s16 chip;
    };
    auto attackOf = [](WORK* wk, s16 table, s16 anim, int* frames) {
        set_char_move_init(wk, table, anim);
        *frames = 0;
        for (int n = 0; n < 40 && wk->cg_ja.atix == 0; ++n, ++*frames) char_move(wk);
        // A fighter's attack without chip data chips by 24.
        return Row{wk->att.reaction, wk->att.level, wk->jump_att_flag, wk->att.guard, wk->att.but_ix, wk->kezuri_pow};
    };
    auto show = [](const Row& r) {
        return std::to_string(r.reaction) + " lv" + std::to_string(r.level) + " j" + std::to_string(r.jump) + " g" +
               std::to_string(r.guard) + " b" + std::to_string(r.but_ix) + " chip" + std::to_string(r.chip);
    };
    for (s16 c : kStandIn) {
        SCOPED_TRACE(testing::Message() << "character " << c);
        WORK* wk = &onDisc(c)->wu;
        ASSERT_FALSE(HasFailure());
        const disc::FighterMoves& m = disc::fighterMoves(c);
        const std::vector<u8> set = setOnDisc(c);
        const struct {
            s16 table, anim;
            const char* row;
        } kRows[] = {
            {4, 0, "32 lv0 j0 g63 b0 chip24"},                         // standing light punch
            {4, 24, "89 lv2 j0 g63 b1 chip24"},                        // crouching heavy punch: launches
            {4, 33, "39 lv2 j0 g9 b2 chip24"},                         // crouching heavy kick: sweeps, low
            {4, 36, "32 lv0 j64 g54 b0 chip24"},                       // jump attacks: no crouching guard
            {4, 41, "38 lv2 j64 g54 b0 chip24"},
            {5, m.command[1][0].char_ix, "36 lv2 j0 g63 b1 chip4"},   // specials chip
            {5, m.command[0][0].char_ix, "37 lv3 j0 g63 b3 chip8"},   // super arts chip more
        };
        for (const auto& k : kRows) {
            int frames = 0;
            EXPECT_EQ(show(attackOf(wk, k.table, k.anim, &frames)), k.row) << k.table << "." << k.anim;
        }
        // The standing light punch strikes on its third frame shown.
        int frames = 0;
        attackOf(wk, 4, 0, &frames);
        EXPECT_EQ(frames, 2);
        // Impacts pick several push-back rows.
        std::set<u8> impacts;
        for (s16 a : {0, 3, 6, 24, 33}) {
            attackOf(wk, 4, a, &frames);
            impacts.insert(wk->att.impact);
        }
        EXPECT_EQ(impacts, (std::set<u8>{8, 12, 13, 16, 24}));
        // The standing medium punch's contact data jumps to record 7, a
        // frame of the same animation.
        for (s16 a : {3, 4, 5}) {
            attackOf(wk, 4, a, &frames);
            EXPECT_EQ(wk->cg_extdat, 0x47) << a;
            const CharsetSummary& s = charset_summary[plid_data[c]];
            const size_t ix = static_cast<size_t>(a);
            ASSERT_GT(s.records[4][ix], 6u);
            EXPECT_NE(set[s.start[4][ix] + 4 * s.record_words[4][ix] * 6 + 1], 0) << a;  // a frame count
        }
    }
}

}  // namespace
