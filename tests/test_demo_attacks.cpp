// The demo disc's attack rows and the animations they name: the generated
// tables keep the rows the game's data gives, cover each character's used
// command slots, name only animations and motion rows the character's set
// has (the disc is refused otherwise), and the attacks carry the signals
// their states read, played on the select stand-in's characters 11 and 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "Source/Game/effects/eff_dispatch.h"
#include "Source/Game/effects/hit_mark_hosei.h"
#include "Source/Game/effects/pending_effects.h"
#include "Source/Game/fighters/attack_tables.h"
#include "Source/Game/fighters/motion_rows.h"
#include "Source/Game/fighters/mv_physics.h"
#include "Source/Game/rules/cmd_tables.h"
#include "Source/Game/rules/hit_overlap.h"
#include "demo_fighter.h"
#include "tools/disc/fighter_moves.h"

namespace {

std::string show(const PLW_ATTACK_SELECT& r) {
    return std::to_string(r.r_no) + "," + std::to_string(r.char_ix) + "," + std::to_string(r.data_ix);
}

TEST(DemoAttackRows, KeepTheRowsTheGameGives) {
    // Character 1's heavy punch in each posture, and the layout of every
    // character's normals: standing 3b + v, crouching 18 + 3b + v, air
    // 36 + 2b (+1 for variant 2).
    const struct {
        int table, button;
        PLW_ATTACK_SELECT rows[3];
    } kCharacter1[] = {{0, 2, {{0, 6, 0}, {4, 7, 0}, {0, 8, 0}}},
                       {1, 2, {{1, 24, 32}, {1, 25, 32}, {1, 26, 32}}},
                       {2, 2, {{3, 40, 0}, {3, 40, 0}, {8, 41, 51}}}};
    for (const auto& k : kCharacter1)
        for (int v = 0; v < 3; ++v)
            EXPECT_EQ(show(kNormals[k.table][1][k.button][v]), show(k.rows[v])) << k.table << " " << v;
    for (int c = 0; c < 20; ++c)
        for (int b = 0; b < 6; ++b)
            for (int v = 0; v < 3; ++v) {
                EXPECT_EQ(_asstbl_lv_0010[c][b][v].char_ix, 3 * b + v);
                EXPECT_EQ(_asstbl_lv_1010[c][b][v].char_ix, 18 + 3 * b + v);
                for (int t = 2; t < 5; ++t) EXPECT_EQ(kNormals[t][c][b][v].char_ix, 36 + 2 * b + (v == 2));
            }
    // Character 2's super arts and specials, strengths 0 to 3 by slot.
    const struct {
        int group, slot;
        PLW_ATTACK_SELECT rows[4];
    } kCharacter2[] = {
        {0, 20, {{0, 36, 0}, {0, 37, 0}, {0, 38, 0}, {0, 38, 0}}},
        {0, 21, {{0, 40, 0}, {0, 41, 0}, {0, 42, 0}, {0, 42, 0}}},
        {0, 22, {{0, 67, 0}, {0, 67, 0}, {0, 67, 0}, {0, 67, 0}}},
        {1, 28, {{34, 28, 38}, {35, 29, 39}, {36, 30, 40}, {37, 31, 41}}},
        {1, 29, {{0, 24, 0}, {0, 25, 0}, {0, 26, 0}, {0, 27, 0}}},
        {1, 30, {{0, 32, 42}, {0, 33, 43}, {0, 34, 44}, {0, 35, 45}}},
        {1, 31, {{0, 60, 0}, {0, 61, 0}, {0, 62, 0}, {66, 63, 0}}},
    };
    for (const auto& k : kCharacter2)
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(show(_assadr_lv_9900[2][k.group][4 * (k.slot - disc::kGroupBase[k.group]) + s]), show(k.rows[s]))
                << k.slot << " " << s;
}

// Four rows a slot from the group's base to the last slot the character's
// command list fills; a slot it lacks has zero rows.
TEST(DemoAttackRows, CoverTheSlotsEachCharacterUses) {
    for (int c = 0; c < 20; ++c)
        for (int g = 0; g < 4; ++g) {
            SCOPED_TRACE(testing::Message() << "character " << c << " group " << g);
            int last = -1;
            for (int s = disc::kGroupBase[g]; s < disc::kGroupEnd[g]; ++s) {
                const bool used = pl_cmd[c][s] != dm_cmd_xx;
                EXPECT_EQ(disc::usesSlot(c, s), used) << s;
                if (used) last = s;
            }
            const u32 rows = last < 0 ? 0u : 4u * static_cast<u32>(last - disc::kGroupBase[g] + 1);
            ASSERT_EQ(_assadr_lv_9900_rows[c][g], rows);
            EXPECT_EQ(_assadr_lv_9900[c][g] == nullptr, rows == 0);
            for (u32 i = 0; i < rows; ++i) {
                const PLW_ATTACK_SELECT& r = _assadr_lv_9900[c][g][i];
                if (!disc::usesSlot(c, disc::kGroupBase[g] + static_cast<int>(i / 4))) {
                    EXPECT_EQ(show(r), "0,0,0") << i;
                } else {
                    EXPECT_GT(r.char_ix, 0) << i;
                }
            }
        }
}

// The game's check of each set on the disc and the rows that name its
// animations: normal attacks, throws by their state's table (4), command
// moves, the taunt and the leap from table 5; each data index a motion row.
TEST(DemoAttackRows, NameOnlyAnimationsAndMotionRowsOfTheCharactersSet) {
    for (s16 c = 0; c < 20; ++c) {
        SCOPED_TRACE(testing::Message() << "character " << c);
        const std::vector<u8> set = setOnDisc(c);
        const CharsetCheck chk = charset_check(set.data(), static_cast<u32>(set.size()), static_cast<u32>(plid_data[c]));
        ASSERT_EQ(chk.message, "");
        const CharsetSummary& s = chk.summary;
        auto named = [&](const PLW_ATTACK_SELECT& r, u32 table, const std::string& what) {
            EXPECT_LT(static_cast<u32>(r.char_ix), s.start[table].size()) << what << " " << show(r);
            EXPECT_LT(static_cast<u32>(r.data_ix), s.rows[11]) << what << " " << show(r) << ": motion row";
        };
        for (int t = 0; t < 5; ++t)
            for (const auto& button : kNormals[t][c])
                for (const PLW_ATTACK_SELECT& r : button) named(r, 4, "normal");
        for (int g = 0; g < 4; ++g)
            for (u32 i = 0; i < _assadr_lv_9900_rows[c][g]; ++i) named(_assadr_lv_9900[c][g][i], 5, "command");
        const disc::FighterMoves& m = disc::fighterMoves(c);
        auto fixed = [&](const disc::MoveRow& r, u32 table, const char* what) {
            named(PLW_ATTACK_SELECT{r.r_no, r.char_ix, r.data_ix}, table, what);
        };
        fixed(m.taunt, 5, "taunt");
        fixed(m.leap, 5, "leap");
        for (const disc::MoveRow& r : m.ground_throw) fixed(r, 4, "ground throw");
        if (m.throws_in_air)
            for (const disc::MoveRow& r : m.air_throw) fixed(r, 4, "air throw");
    }
}

// The disc is refused when a set lacks what a row names.
TEST(DemoAttackRows, AreRefusedWhenTheSetLacksWhatTheyName) {
    const disc::Manifest m = demoManifest();
    ASSERT_FALSE(testing::Test::HasFailure());
    std::string error;
    const u32 file = m.groups[12].file;  // character 11's main group
    const struct {
        u32 table, entries, motion_rows;
        const char* message;
    } kAttackCases[] = {
        {5, 61, 200, "character 11: the taunt names animation 5.61 that its set fighter-11 lacks"},
        {5, 200, 130, "character 11: slot 20 strength 0 names motion row 130 that its set fighter-11 lacks"},
        {4, 41, 200, "character 11: _asstbl_lv_2010 button 2 variant 2 names animation 4.41 that its set fighter-11 lacks"},
    };
    for (const auto& k : kAttackCases) {
        disc::DiscImage img = demoDisc();
        disc::CharsetShape& shape = img.charset_shape.at(file);
        shape.entries[k.table] = std::min(shape.entries[k.table], k.entries);
        shape.motion_rows = std::min(shape.motion_rows, k.motion_rows);
        std::string source;
        EXPECT_FALSE(disc::attackTablesSource(m, img, &source, &error));
        EXPECT_EQ(error, k.message);
    }
    std::string source;
    EXPECT_TRUE(disc::attackTablesSource(m, demoDisc(), &source, &error)) << error;
}

// Where a row comes from, for a character.
enum From : u8 { kStanding, kCrouching, kAir, kSuperArt, kSpecial, kAirSpecial, kTaunt, kLeap, kThrow };
// How the state plays it: on the floor, airborne from the start, airborne
// from each type 1, 20 or 30 seen on the floor. Airborne postures start at
// height 60.
enum Flight : u8 { kGround, kAirborne, kFrom1, kFrom20, kFrom30 };

struct AttackCase {
    From from;
    s8 button, variant;
    Flight flight;
    s16 row;        // motion row of the flight; -1 the row's own
    u8 posture;     // pat_status of the header
    u8 cancel;      // cg_cancel of the new attack's frame
    u16 meoshi;     // its cg_meoshi
    u8 gain;        // the attack's gain kind
    // Frame types other than 0 in order, "hit" or "catch" for a new attack
    // with attack or catch boxes, "sign" for the super-art sign (effect
    // entry 13), L the landing.
    const char* signals;
    s16 character = -1;  // the case's character, -1 both
};

const AttackCase kAttackCases[] = {
    {kStanding, 0, 0, kGround, 0, 0, 4, 0, 4, "hit 64 255"},
    {kStanding, 1, 0, kGround, 0, 0, 0, 0, 4, "hit 64 255"},
    {kStanding, 2, 0, kGround, 0, 0, 0, 0, 7, "hit 64 255"},
    {kStanding, 2, 1, kGround, 0, 0, 0, 0, 7, "20 hit 64 255"},  // steps in: 0 to 4 to 1
    {kStanding, 3, 2, kGround, 0, 0, 4, 0, 4, "hit 64 255"},
    {kStanding, 4, 0, kGround, 0, 0, 8, 0x40, 4, "hit 64 255"},  // the target combo
    {kStanding, 5, 1, kGround, 0, 0, 0, 0, 7, "hit 64 255"},
    {kCrouching, 0, 0, kGround, 0, 32, 4, 0, 4, "hit 64 255"},
    {kCrouching, 2, 0, kFrom1, -1, 32, 0, 0, 7, "1 hit L 64 255"},
    {kCrouching, 5, 2, kGround, 0, 32, 0, 0, 7, "hit 64 255"},
    {kAir, 0, 0, kAirborne, 7, 22, 4, 0, 4, "hit L 64 255"},
    {kAir, 4, 2, kAirborne, 7, 22, 0, 0, 4, "hit L 64 255"},
    {kAir, 2, 2, kFrom1, -1, 22, 0, 0, 7, "20 1 hit 20 L 64 255"},  // the dive of state 8
    {kThrow, 0, 0, kGround, 0, 0, 0, 0, 4, "catch 64 255"},
    {kThrow, 2, 0, kGround, 0, 0, 0, 0, 4, "catch 64 255"},
    // Character 11's super art rises twice, landing between (40 the
    // three-punch window), and dives; character 2's strikes standing.
    {kSuperArt, 20, 0, kFrom20, 7, 0, 0, 0, 7, "sign 20 hit L 40 20 hit 30 L 64 255", 11},
    {kSuperArt, 20, 0, kGround, 0, 0, 0, 0, 7, "sign hit 64 255", 2},
    // A rush (20, on its own rows a push added: 25), the rising blow (30).
    {kSpecial, 28, 0, kFrom30, 7, 0, 0, 0, 7, "20 25 hit 30 hit L 64 255", 11},
    {kSpecial, 28, 3, kFrom30, 7, 0, 0, 0, 7, "20 25 hit 30 hit L 64 255", 11},
    {kSpecial, 28, 0, kFrom30, 7, 0, 0, 0, 7, "20 hit 30 hit L 64 255", 2},
    {kSpecial, 28, 3, kFrom30, 7, 0, 0, 0, 7, "20 hit 30 hit L 64 255", 2},
    // A lift added (20), the blow, a dive added (30).
    {kAirSpecial, 46, 1, kAirborne, 7, 22, 0, 0, 7, "20 hit 30 L 64 255"},
    // The personal actions: character 11's blows (20) before its gauge
    // bonus (40), character 2's gauge bonus and its power-up on 0x40.
    {kTaunt, 0, 0, kGround, 0, 0, 0, 0, 0, "20 40 64 255", 11},
    {kTaunt, 0, 0, kGround, 0, 0, 0, 0, 0, "40 64 255", 2},
    {kLeap, 0, 0, kFrom20, -1, 0, 0, 0, 7, "20 hit L 64 255"},
};

struct PlayedAttack {
    std::string signals;
    u8 posture = 0, cancel = 0, gain = 0;
    u16 meoshi = 0;
    s32 airborne = 0;
};

class DemoAttackSets : public DemoFighterTest {
protected:
    static PLW_ATTACK_SELECT rowOf(s16 c, const AttackCase& k, u32* table) {
        const disc::FighterMoves& m = disc::fighterMoves(c);
        auto fixed = [](const disc::MoveRow& r) { return PLW_ATTACK_SELECT{r.r_no, r.char_ix, r.data_ix}; };
        *table = 5;
        switch (k.from) {
        case kStanding: *table = 4; return _asstbl_lv_0010[c][k.button][k.variant];
        case kCrouching: *table = 4; return _asstbl_lv_1010[c][k.button][k.variant];
        case kAir: *table = 4; return _asstbl_lv_2010[c][k.button][k.variant];
        case kThrow: *table = 4; return fixed(m.ground_throw[static_cast<size_t>(k.button)]);
        case kTaunt: return fixed(m.taunt);
        case kLeap: return fixed(m.leap);
        default: break;
        }
        const int g = k.from == kSuperArt ? 0 : k.from == kSpecial ? 1 : 3;
        return _assadr_lv_9900[c][g][4 * (k.button - disc::kGroupBase[g]) + k.variant];
    }

    // `each` sees every frame shown; `started` each new attack's first.
    using Look = std::function<void(const WORK*)>;
    static PlayedAttack play(WORK* wk, u32 table, const PLW_ATTACK_SELECT& r, const AttackCase& k, const Look& each = {},
                       const Look& started = {}) {
        PlayedAttack out;
        s32 lastIx = -1, lastEffects = static_cast<s32>(not_built_calls.count);
        u16 lastAttack = wk->attack_num;
        bool flying = false;
        auto note = [&](const std::string& s) { out.signals += (out.signals.empty() ? "" : " ") + s; };
        auto seen = [&] {
            if (wk->cg_ix == lastIx) return;
            lastIx = wk->cg_ix;
            if (each) each(wk);
            if (wk->cg_type != 0) note(std::to_string(wk->cg_type));
            if (wk->attack_num != lastAttack) {
                lastAttack = wk->attack_num;
                note(wk->cg_ja.atix ? "hit" : wk->cg_ja.caix ? "catch" : "no boxes");
                out.cancel = wk->cg_cancel;
                out.meoshi = wk->cg_meoshi;
                out.gain = static_cast<u8>(wk->add_arts_point);
                if (started) started(wk);
            }
            if (wk->cg_effect == 13) note("sign");
            if (static_cast<s32>(not_built_calls.count) != lastEffects) {
                lastEffects = static_cast<s32>(not_built_calls.count);
                note("effect " + effect_name(not_built_calls.last_id));
            }
        };
        auto takeOff = [&] {
            setup_mvxy_data(wk, static_cast<u32>(k.row < 0 ? r.data_ix : k.row));
            add_mvxy_speed(wk);
            flying = true;
        };
        std::memset(wk->xyz, 0, sizeof wk->xyz);
        // Air attacks start in the air.
        if (k.posture >= 14 && k.posture < 32) wk->xyz[1].cal = 60 << 16;
        set_char_move_init(wk, static_cast<s16>(table), r.char_ix);
        out.posture = wk->pat_status;
        seen();
        if (k.flight == kAirborne) takeOff();
        const u8 from = k.flight == kFrom1 ? 1 : k.flight == kFrom30 ? 30 : 20;
        for (int n = 0; n < 400 && wk->cg_type != 0xFF; ++n) {
            if (flying) {
                out.airborne += 1;
                if (flyOneFrame(wk)) {
                    flying = false;
                    note("L");
                }
            } else {
                char_move(wk);
            }
            seen();
            if (k.flight >= kFrom1 && wk->cg_type == from && !flying) takeOff();
        }
        return out;
    }

    // Every case on characters 11 and 2, each fighter on its set.
    using Each = std::function<void(WORK*, u32 table, const PLW_ATTACK_SELECT&, const AttackCase&)>;
    void playAll(const Each& check) {
        for (s16 c : {11, 2}) {
            PLW* pl = onDisc(c);
            ASSERT_FALSE(HasFailure());
            for (const AttackCase& k : kAttackCases) {
                if (k.character >= 0 && k.character != c) continue;
                u32 table = 0;
                const PLW_ATTACK_SELECT r = rowOf(c, k, &table);
                SCOPED_TRACE(testing::Message() << "character " << c << " animation " << table << "." << r.char_ix);
                check(&pl->wu, table, r, k);
            }
        }
    }
};

TEST_F(DemoAttackSets, EachAttackGivesTheSignalsItsStateReads) {
    playAll([&](WORK* wk, u32 table, const PLW_ATTACK_SELECT& r, const AttackCase& k) {
        const PlayedAttack p = play(wk, table, r, k);
        EXPECT_EQ(p.signals, k.signals);
        EXPECT_EQ(p.posture, k.posture);
        EXPECT_EQ(p.cancel, k.cancel);
        EXPECT_EQ(p.meoshi, k.meoshi);
        EXPECT_EQ(p.gain, k.gain);
        if (k.flight != kGround) {
            EXPECT_LE(p.airborne, 60);
        }
    });
    EXPECT_EQ(log().find("data error"), std::string::npos) << log();
}

TEST_F(DemoAttackSets, FramesCarryTheBoxesAndRowsTheJudgementReads) {
    const int kPow[3] = {6, 12, 20};
    std::set<int> tradeClasses;
    int marked = 0;
    playAll([&](WORK* on, u32 table, const PLW_ATTACK_SELECT& r, const AttackCase& k) {
        const bool normal = k.from == kStanding || k.from == kCrouching || k.from == kAir;
        // The header's reach covers the farthest attack box's front edge
        // in 8-pixel units, rounded up.
        int reach = 0, range = -1;
        auto each = [&](const WORK* wk) {
            EXPECT_EQ(missingBoxes(wk), "") << "frame " << wk->cg_ix;
            if (range < 0) range = wk->hit_range;
            if (!wk->cg_ja.atix) return;
            const s16* box = wk->h_att[0][0];
            reach = std::max({reach, -box[0], -(box[0] + box[1])});
        };
        auto started = [&](const WORK* wk) {
            if (wk->cg_ja.caix) {
                EXPECT_NE(wk->h_cat[0][1], 0);
            }
            if (!wk->cg_ja.atix) return;
            EXPECT_EQ(wk->vs_id & 0x5, 0x5);
            // Recoils, the sweep's knock-down and the launcher.
            const u8 code = wk->att.reaction;
            EXPECT_TRUE((code >= 32 && code <= 39) || code == 89) << int{code};
            EXPECT_LE(wk->att.level, 3);
            EXPECT_NE(wk->att.guard & 0x3, 0);   // a parry
            EXPECT_NE(wk->att.guard & 0x18, 0);  // a guard on the ground
            EXPECT_TRUE(wk->att.impact != 0 && wk->att.piyo != 0 && wk->att.hs_me > 0 && wk->att.hs_you > 0);
            if (normal) {
                EXPECT_EQ(wk->att.pow, kPow[k.button % 3]);
                tradeClasses.insert(wk->kind_of_waza & 0x04 ? 3 : wk->kind_of_waza & 0x02 ? 2 : 1);
            }
            if (wk->att.mkh_ix == 0) return;
            ++marked;
            EXPECT_LT(wk->att.mkh_ix, kHitMarkHoseiRows);
            const s16* spot = hit_mark_hosei_table[wk->att.mkh_ix];
            EXPECT_TRUE(spot[0] != 0 || spot[1] != 0) << "row " << int{wk->att.mkh_ix};
        };
        play(on, table, r, k, each, started);
        EXPECT_EQ(range, (reach + 7) / 8);
    });
    EXPECT_EQ(tradeClasses, (std::set<int>{1, 2, 3}));
    EXPECT_GT(marked, 0);
}

TEST_F(DemoAttackSets, JabLauncherAndSweepReachAtPushDistance) {
    // Character 11 facing right at 0, character 2 facing it where the push
    // boxes part: the jab's, the launcher's and the sweep's boxes meet a
    // body box.
    PLW* opponent = onDisc(2, 1);
    PLW* pl = onDisc(11);
    ASSERT_FALSE(HasFailure());
    WORK* a = &pl->wu;
    WORK* d = &opponent->wu;
    u32 table = 0;
    set_char_move_init(a, 0, 0);
    set_char_move_init(d, 0, 0);
    d->rl_flag = 0;
    ASSERT_TRUE(a->h_hos && d->h_hos && d->h_bod);
    s16 x = 0;
    while (x < 200 && hit_check_subroutine(a, d, a->h_hos[0], d->h_hos[0]) == 0) xy_set_pos(d->xyz[0], ++x);
    while (x < 200 && hit_check_subroutine(a, d, a->h_hos[0], d->h_hos[0]) != 0) xy_set_pos(d->xyz[0], ++x);
    ASSERT_LT(x, 200);
    for (const AttackCase& k : {kAttackCases[0], kAttackCases[8], kAttackCases[9]}) {
        int reached = 0;
        const PLW_ATTACK_SELECT row = rowOf(11, k, &table);
        play(a, table, row, k, {}, [&](const WORK* wk) {
            for (int b = 0; b < 4; ++b) reached += hit_check_subroutine(wk, d, wk->h_att[0][0], d->h_bod[0][b]) > 0;
        });
        EXPECT_GT(reached, 0) << "animation " << table << "." << row.char_ix << " at distance " << x;
    }
}

// The marks the blows show: every attack names a row of the hit marks'
// table (146 rows); every normal a seen one, by strength from the
// directional rows, punches from 13-28 and kicks from 29-44 (the crouching
// heavy ones aside). Character 11's blows name rows of several groups and
// some burn, shock or freeze (attributes 1, 2 and 3).
class DemoAttackMarks : public DemoFighterTest {};

TEST_F(DemoAttackMarks, EveryBlowShowsAMark) {
    // The rows whose hits is 0: a sound and a shake, nothing seen.
    const std::set<int> kUnseen = {0, 66, 70, 80, 81, 82, 83, 88, 89, 90, 91, 92, 93, 94, 95, 112, 113, 114};
    // The first rows of the table's groups.
    const std::set<int> kGroups = {0,  1,  5,  9,  13, 29, 45, 61, 62, 64, 65, 66, 67, 70, 71, 72, 76, 80, 84, 85, 86,
                                   87, 88, 96, 97, 100, 108, 112, 115, 119, 123, 127, 131, 132, 133, 137, 141, 143, 144, 145};
    for (s16 c = 0; c < 20; ++c) {
        SCOPED_TRACE(testing::Message() << "character " << c);
        for (void* b : blocks_) eeFree(b);
        blocks_.clear();
        const bool failed = HasFailure();
        WORK* wk = &onDisc(c)->wu;
        ASSERT_EQ(HasFailure(), failed);
        std::set<int> groups, attributes;
        // The marks of the attacks animation t.a starts, until it ends or
        // stays.
        auto marks = [&](u32 t, s16 a) {
            std::vector<int> out;
            set_char_move_init(wk, static_cast<s16>(t), a);
            u16 last = 0;
            for (int n = 0; n < 120 && wk->cg_type != 0xFF; ++n) {
                if (wk->attack_num != last && wk->cg_ja.atix) {
                    out.push_back(wk->att.hit_mark);
                    groups.insert(*std::prev(kGroups.upper_bound(wk->att.hit_mark)));
                    attributes.insert(wk->at_attribute);
                }
                last = wk->attack_num;
                char_move(wk);
            }
            return out;
        };
        for (int t = 0; t < 5; ++t)
            for (int b = 0; b < 6; ++b)
                for (int v = 0; v < 3; ++v) {
                    const s16 a = kNormals[t][c][b][v].char_ix;
                    const std::vector<int> m = marks(4, a);
                    ASSERT_FALSE(m.empty()) << "normal 4." << a;
                    for (int mark : m) {
                        EXPECT_LT(mark, 146) << "normal 4." << a;
                        EXPECT_FALSE(kUnseen.count(mark)) << "normal 4." << a << " mark " << mark;
                        if (t == 1 && b % 3 == 2) continue;  // the launcher and the sweep
                        EXPECT_EQ(mark >= 13 && mark <= 28, b < 3) << "normal 4." << a << " mark " << mark;
                        EXPECT_EQ(mark >= 29 && mark <= 44, b >= 3) << "normal 4." << a << " mark " << mark;
                    }
                }
        if (c != 11) continue;
        for (int g = 0; g < 4; ++g)
            for (u32 i = 0; i < _assadr_lv_9900_rows[c][g]; ++i) marks(5, _assadr_lv_9900[c][g][i].char_ix);
        marks(5, disc::fighterMoves(c).leap.char_ix);
        EXPECT_GE(groups.size(), 4u);
        for (int group : {13, 29, 45, 72, 100}) EXPECT_TRUE(groups.count(group)) << "group from " << group;
        EXPECT_EQ(attributes, (std::set<int>{0, 1, 2, 3}));
    }
    EXPECT_EQ(log().find("data error"), std::string::npos) << log();
}

}  // namespace
