// The demo disc's moves that put the special objects on the screen:
// character 11's prop moves call their entries frame by frame and carry
// the signals the objects wait for; character 12's ball throw holds its
// catch window and throws in its catch part; every set staggers back up
// when the steerable ball touches it.
#include <gtest/gtest.h>

#include <string>

#include "demo_fighter.h"
#include "tools/disc/fighter_moves.h"

namespace {

class DemoPropMoves : public DemoFighterTest {
protected:
    // Animation `entry` of `table` played from its start with the
    // animation step alone: "E.P@N" for each frame calling entry E with P
    // (N counted from 1), "tT@N" for each typed frame, "=R" when cmwk[0]
    // is set to R at the call of entry `answer` (as its spawner does),
    // "*@N" where an attack starts; it stops at 255 or a held frame of
    // type `until`.
    static std::string play(WORK* wk, s16 table, s16 entry, s32 answer = -1, u8 until = 0) {
        std::string out;
        auto note = [&](const std::string& s) { out += (out.empty() ? "" : " ") + s; };
        wk->cmwk[0] = 0;
        set_char_move_init(wk, table, entry);
        s16 lastIx = -1;
        u16 lastAttack = wk->attack_num;
        for (int n = 1; n < 200; ++n) {
            if (wk->cg_ix != lastIx) {
                lastIx = wk->cg_ix;
                const std::string at = "@" + std::to_string(n);
                if (wk->cg_effect) note(std::to_string(wk->cg_effect) + "." + std::to_string(wk->cg_eftype) + at);
                if (wk->cg_effect == answer) wk->cmwk[0] = 1;
                if (wk->attack_num != lastAttack) note("*" + at);
                lastAttack = wk->attack_num;
                if (wk->cg_type) note("t" + std::to_string(wk->cg_type) + at);
                if (wk->cg_type == 0xFF || (until && wk->cg_type == until)) break;
            }
            char_move(wk);
        }
        return out;
    }
};

TEST_F(DemoPropMoves, CharacterElevensMovesCallTheirEntriesOnTheirFrames) {
    const disc::FighterMoves& m = disc::fighterMoves(11);
    const struct {
        const char* name;
        disc::MoveRow row;
        s32 answer;  // the entry whose spawn writes cmwk[0] = 1
        const char* want;
        bool transformed = false;  // playing another character: no rose
    } kMoves[] = {
        {"crouching medium punch", m.normal[1][1][0], -1,
         "12.5@3 12.7@4 12.20@5 10.0@6 28.2@8 *@8 t9@22 t64@30 t255@34"},
        {"crouching medium kick", m.normal[1][4][2], -1, "14.0@3 30.13@5 *@27 t64@55 t255@59"},
        {"crouching light kick, no rose", m.normal[1][3][1], -1, "58.0@1 45.0@6 *@6 t64@12 t255@16", true},
        {"crouching light kick, the rose thrown", m.normal[1][3][1], 45, "58.0@1 45.0@6 *@6 *@8 t64@24 t255@28"},
        {"jumping heavy kick", m.normal[3][5][0], -1, "55.0@1 7.0@2 40.0@3 *@5"},
    };
    WORK* wk = &onDisc(11)->wu;
    ASSERT_FALSE(HasFailure());
    PLW& p = *reinterpret_cast<PLW*>(wk);
    const s16 own = p.player_number;
    for (const auto& k : kMoves) {
        SCOPED_TRACE(k.name);
        // A fighter playing another character is refused the rose.
        p.player_number = static_cast<s16>(k.transformed ? (My_char[wk->id] + 1) % 20 : own);
        // The jump attack falls, held, until the floor would take it.
        EXPECT_EQ(play(wk, 4, k.row.char_ix, k.answer), k.want);
    }
    p.player_number = own;
    // Every variant of a button plays the same.
    for (int v = 1; v < disc::kVariants; ++v)
        EXPECT_EQ(play(wk, 4, m.normal[1][1][v].char_ix), play(wk, 4, m.normal[1][1][0].char_ix));
    EXPECT_EQ(log().find("data error"), std::string::npos) << log();
}

// The ball throw: after the take-off (20) and the stun gain (30) a held
// frame of type 40 waits for the catch; the catch part (cmj4) writes
// cmwk[6] = 1 before the second hop, and without a ball neither shows.
TEST_F(DemoPropMoves, CharacterTwelvesBallThrowWaitsForTheCatchAndThrows) {
    const disc::MoveRow& t = disc::fighterMoves(12).taunt;
    WORK* wk = &onDisc(12)->wu;
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(play(wk, 5, t.char_ix, -1, 40), "t20@9 t30@12 t40@15");
    for (int n = 0; n < 30; ++n) {
        char_move(wk);
        ASSERT_EQ(wk->cg_type, 40) << "the catch window ended by itself at " << n;
    }
    wk->cmwk[6] = 0;
    char_move_cmj4(wk);
    int at = 0;
    for (int n = 1; n < 40 && wk->cg_type != 20; ++n) {
        char_move(wk);
        if (wk->cmwk[6] == 1 && at == 0) at = n;
    }
    EXPECT_EQ(wk->cg_type, 20);
    EXPECT_GT(at, 0) << "no throw signal in the catch part";
    EXPECT_EQ(play(wk, 5, static_cast<s16>(t.char_ix + 1), -1, 40), "t20@9 t30@12");
}

// Animation 63 of table 9, as the steerable ball starts it (from its
// first record): back on a held 255 within 20 frames, reporting no end.
TEST_F(DemoPropMoves, EverySetStaggersBackUpFromTheBallsTouch) {
    for (s16 c = 0; c < 20; ++c) {
        WORK* wk = &onDisc(c)->wu;
        ASSERT_FALSE(HasFailure()) << "character " << c;
        wk->routine_no[3] = 1;
        set_char_move_init2(wk, 9, 63, 1, 0);
        int n = 0;
        for (; n < 20 && wk->cg_type != 0xFF; ++n) char_move(wk);
        EXPECT_EQ(wk->cg_type, 0xFF) << "character " << c;
        EXPECT_GT(n, 8) << "character " << c;
        EXPECT_EQ(wk->routine_no[3], 1) << "character " << c;
    }
    EXPECT_EQ(log().find("data error"), std::string::npos) << log();
}

}  // namespace
