// The demo disc's throws and knock-downs: every set's throw attempts and
// command grabs name a throw of its table 2; each throw's animation holds
// its partner by a placement row on every held frame, connects, damages,
// lets go into a damage state and ends the thrower, and leads a partner on
// another set through that set's table 3 animation to its own release;
// a knocked-out fighter lies still after every knock-down, the others get
// up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Source/Game/rules/hit_overlap.h"
#include "demo_fighter.h"
#include "tools/disc/fighter_moves.h"

namespace {

struct Attempt {
    s16 table, anim;
};

// The rows that start a throw: the ground throws, the air throws of the
// characters that have them, the command grab.
std::vector<Attempt> attemptsOf(s16 c) {
    const disc::FighterMoves& m = disc::fighterMoves(c);
    std::vector<Attempt> out;
    for (const disc::MoveRow& r : m.ground_throw) out.push_back({4, r.char_ix});
    if (m.throws_in_air)
        for (const disc::MoveRow& r : m.air_throw) out.push_back({4, r.char_ix});
    if (disc::grabState(c))
        for (int k = 0; k < 4; ++k)
            out.push_back({5, m.command[1][static_cast<size_t>(4 * (disc::kGrabSlot - disc::kGroupBase[1]) + k)].char_ix});
    return out;
}

struct ThrowPlay {
    std::string thrower, partner;  // frame types other than 0, in order
    int escape = 0, recovery = 0;
    CHCMD own{}, release{};  // the thrower's cmmd at 7; the partner's release
    bool by_partner = false;  // released at the partner's own type 9
    bool unplaced = false;    // a held frame without a placement row
    bool bad_step = false;    // a placement naming no frame of the partner
    bool pushes = false;      // a held frame whose push boxes meet
};

class DemoThrows : public DemoFighterTest {
protected:
    static bool isFrame(const WORK* wk, s32 step) {
        const CharsetSummary& s = charset_summary[wk->charset_id];
        const u32 t = static_cast<u32>(wk->now_koc), a = static_cast<u32>(wk->char_index);
        if (step < 1 || static_cast<u32>(step) > s.records[t][a]) return false;
        const u8* r = reinterpret_cast<const u8*>(wk->char_table[t]) + (s.start[t][a] - s.offset[kAnimTableWord[t]]);
        return r[4 * s.record_words[t][a] * static_cast<u32>(step - 1) + 1] != 0;
    }

    // The throw `anim` of thrower t held on partner p as the throw states
    // drive them: the thrower animates; while it holds, the partner jumps
    // to the step its placement names, else animates.
    static ThrowPlay play(WORK* t, WORK* p, s16 anim) {
        ThrowPlay out;
        auto note = [](std::string& s, int type) { s += (s.empty() ? "" : " ") + std::to_string(type); };
        std::memset(t->xyz, 0, sizeof t->xyz);
        set_char_move_init(t, 2, anim);
        out.escape = t->cmyd.koc >> 8;
        out.recovery = t->cmyd.koc & 0xFF;
        t->cmyd.koc &= 0xFF;
        set_char_move_init(p, 3, t->cmyd.ix);
        s16 dir_old = 1;
        bool held = true;
        s32 lastT = -1, lastP = -1;
        for (int n = 0; n < 300; ++n) {
            if (n > 0) char_move(t);
            const bool freshT = t->cg_ix != lastT;
            lastT = t->cg_ix;
            if (freshT && t->cg_type != 0) note(out.thrower, t->cg_type);
            if (held) {
                if (!t->curr_rca) {
                    out.unplaced |= freshT;
                } else if (t->curr_rca->catch_nix != dir_old) {
                    dir_old = t->curr_rca->catch_nix;
                    out.bad_step |= !isFrame(p, dir_old);
                    char_move_index(p, dir_old);
                } else {
                    char_move(p);
                }
                if (p->cg_ix != lastP && p->cg_type != 0) note(out.partner, p->cg_type);
                lastP = p->cg_ix;
                // Placed as caught state 1 places it, the thrower at 0.
                if (const WORK_CATCH_POS* at = t->curr_rca) {
                    xy_set_pos(p->xyz[0], static_cast<s16>(t->rl_flag ? -at->catch_hos_x : at->catch_hos_x));
                    xy_set_pos(p->xyz[1], at->catch_hos_y);
                    p->rl_flag = static_cast<s8>(t->rl_flag ^ at->catch_flip);
                    out.pushes |= hit_check_subroutine(t, p, t->h_hos[0], p->h_hos[0]) != 0;
                }
                if (p->cg_type == 9) {
                    out.by_partner = true;
                    out.release = p->cmmd;
                    held = false;
                    char_move_z(p);
                }
            }
            if (!freshT) continue;
            if (t->cg_type == 6) t->rl_flag = static_cast<s8>(!t->rl_flag);
            if (t->cg_type == 8) {
                out.release = t->cmyd;
                held = false;
            }
            if (t->cg_type == 7) {
                out.own = t->cmmd;
                break;
            }
        }
        return out;
    }

    // A fighter on the floor from `p`'s current frame on, lying (a floor
    // reaction from its start, an airborne one from its landing): whether
    // it reached damage state 0 at step 3 and stayed on its frame, and the
    // frame types it went through.
    struct Down {
        bool lies = false, still = true;
        std::string types;
    };
    static Down lie(WORK* wk) {
        Down out;
        wk->routine_no[1] = 1;
        wk->routine_no[2] = 14;
        wk->routine_no[3] = 1;
        s32 last = -1;
        for (int n = 0; n < 400 && !out.lies && wk->cg_type != 0xFF && wk->cg_type != 0x40; ++n) {
            char_move(wk);
            if (wk->cg_ix != last && wk->cg_type != 0) out.types += std::to_string(wk->cg_type) + " ";
            last = wk->cg_ix;
            out.lies = wk->routine_no[1] == 1 && wk->routine_no[2] == 0 && wk->routine_no[3] == 3;
        }
        // Lying: its script holds the one frame.
        for (int n = 0; out.lies && n < 600; ++n) {
            char_move(wk);
            out.still &= wk->cg_ix == last && wk->cg_type == 0;
        }
        return out;
    }
};

TEST_F(DemoThrows, EveryThrowAttemptNamesAThrowOfItsSet) {
    for (s16 c = 0; c < 20; ++c) {
        SCOPED_TRACE(testing::Message() << "character " << c);
        WORK* wk = &onDisc(c)->wu;
        const CharsetSummary& s = charset_summary[plid_data[c]];
        ASSERT_TRUE(s.accepted);
        for (const Attempt& a : attemptsOf(c)) {
            set_char_move_init(wk, a.table, a.anim);
            const s16 state = a.table == 5 ? static_cast<s16>(disc::grabState(c)) : 1;
            const CHCMD front = wk->cmcf, rear = wk->cmcr, partner = wk->cmyd;
            for (const CHCMD& into : {front, rear}) {
                EXPECT_EQ(into.koc, 2) << a.table << "." << a.anim;
                EXPECT_EQ(into.ix, state) << a.table << "." << a.anim;
                ASSERT_GE(into.pat, 0);
                ASSERT_LT(static_cast<u32>(into.pat), s.records[2].size());
            }
            // A partner that starts its caught state before the throw's
            // animation has set the registers finds the same animation and
            // its recovery window alone.
            const s16 koc = partner.koc;
            set_char_move_init(wk, 2, front.pat);
            EXPECT_EQ(partner.ix, wk->cmyd.ix) << a.table << "." << a.anim;
            EXPECT_EQ(koc, wk->cmyd.koc & 0xFF) << a.table << "." << a.anim;
            set_char_move_init(wk, a.table, a.anim);
            // The attempt's catch reaches a partner's caught state 1, or 2
            // in the air.
            bool caught = false;
            for (int n = 0; n < 20 && !caught; ++n) {
                char_move(wk);
                if (wk->cg_ja.caix == 0 || wk->att.ng_type == 0) continue;
                caught = true;
                EXPECT_EQ(wk->att.ng_type, a.anim >= disc::kAirThrow && a.table == 4 ? 2 : 1);
                EXPECT_EQ(wk->vs_id & 0x1, 0x1);
                // Its reaction sets the released partner's damage row.
                EXPECT_EQ(wk->att.reaction, 89);
            }
            EXPECT_TRUE(caught) << a.table << "." << a.anim;
        }
    }
}

TEST_F(DemoThrows, EachThrowHoldsDamagesAndLetsGoOfAPartnerOnAnotherSet) {
    // Thrower's frame types: connected, damage, released (by the thrower's
    // 8 or counted at 9), its own end; the partner's: 2 and 3 as held, 9 its
    // own release.
    struct Case {
        s16 anim;
        const char* thrower;
        const char* partner;
        s16 release, own;
    } const kThrows[] = {
        {0, "2 3 9 7", "2 3 9", 16, 1},
        {1, "2 6 5 8 7", "2 3", 14, 1},
    };
    const struct {
        s16 c, anim;
        Case k;
    } kExtra[] = {
        {7, 2, {2, "2 3 9 7", "2 3 9", 16, 38}},  {9, 2, {2, "2 3 9 7", "2 3 9", 16, 38}},
        {15, 2, {2, "2 3 9 7", "2 3 9", 16, 38}}, {11, 3, {3, "2 3 5 9 7", "2 3 3 9", 16, 38}},
        {2, 3, {3, "2 30 3 9 7", "2 3 9", 14, 1}},
    };
    std::vector<std::pair<s16, Case>> all;
    for (s16 c = 0; c < 20; ++c)
        for (const Case& k : kThrows) all.push_back({c, k});
    for (const auto& e : kExtra) all.push_back({e.c, e.k});
    for (const auto& [c, k] : all) {
        SCOPED_TRACE(testing::Message() << "character " << c << " throw " << k.anim);
        const s16 partner = static_cast<s16>((c + 1) % 20);
        PLW* pt = onDisc(c);
        PLW* pv = onDisc(partner, 1);
        ASSERT_TRUE(charset_summary[plid_data[c]].accepted && charset_summary[plid_data[partner]].accepted);
        pt->tsukami_num = partner;
        const ThrowPlay r = play(&pt->wu, &pv->wu, k.anim);
        EXPECT_EQ(r.escape, 6);
        EXPECT_GT(r.recovery, 0);
        EXPECT_EQ(r.thrower, k.thrower);
        EXPECT_EQ(r.partner, k.partner);
        EXPECT_FALSE(r.unplaced);
        EXPECT_FALSE(r.bad_step);
        EXPECT_FALSE(r.pushes);
        EXPECT_EQ(r.release.koc, 1);
        EXPECT_EQ(r.release.ix, k.release);
        EXPECT_GT(r.release.pat, 0);  // the release set-up replaces the state's start
        EXPECT_EQ(r.own.koc, 0);
        EXPECT_EQ(r.own.ix, k.own);
        // A partner let go by its own type 9 that is knocked out goes on at
        // its cmms register: an address of its set.
        if (r.by_partner) {
            EXPECT_EQ(pv->wu.cmms.koc, 3);
            EXPECT_EQ(pv->wu.cmms.ix, pv->wu.char_index);
            EXPECT_TRUE(isFrame(&pv->wu, pv->wu.cmms.pat));
        }
    }
    EXPECT_EQ(log().find("data error"), std::string::npos) << log();
}

// After the release: the partner lands (a launch from its flight), lies
// and, knocked out, stays down in damage state 0 at step 3; alive, it gets
// up free.
TEST_F(DemoThrows, AReleasedPartnerLiesStillOnlyWhenKnockedOut) {
    for (s16 vital : {s16{-1}, s16{100}}) {
        for (s16 anim = 0; anim < 5; ++anim) {
            SCOPED_TRACE(testing::Message() << "vitality " << vital << " caught animation " << anim);
            WORK* wk = &onDisc(4)->wu;
            ASSERT_FALSE(HasFailure());
            wk->vital_new = vital;
            set_char_move_init(wk, 3, anim);
            char_move_cmja(wk);
            const Down d = lie(wk);
            EXPECT_EQ(d.lies, vital < 0) << d.types;
            EXPECT_TRUE(d.still);
            if (vital >= 0) {
                EXPECT_EQ(d.types, "5 1 1 1 64 ");
            }
        }
    }
}

TEST_F(DemoThrows, EveryKnockDownLeavesAKnockedOutFighterLying) {
    struct Range {
        s16 table, first, last;
    } const kDowns[] = {{1, 36, 43}, {1, 52, 63}, {1, 68, 69}, {1, 73, 73}, {6, 1, 19}, {6, 32, 34}};
    for (s16 c : {s16{11}, s16{2}}) {
        WORK* wk = &onDisc(c)->wu;
        ASSERT_FALSE(HasFailure());
        for (const Range& r : kDowns)
            for (s16 a = r.first; a <= r.last; ++a)
                for (s16 vital : {s16{-1}, s16{0}}) {
                    SCOPED_TRACE(testing::Message() << "character " << c << " animation " << r.table << "." << a
                                                    << " vitality " << vital);
                    wk->vital_new = vital;
                    set_char_move_init(wk, r.table, a);
                    // An airborne one from its landing.
                    if (r.table == 6) char_move_cmja(wk);
                    const Down d = lie(wk);
                    EXPECT_EQ(d.lies, vital < 0) << d.types;
                    EXPECT_TRUE(d.still);
                    if (vital >= 0) {
                        EXPECT_TRUE(wk->cg_type == 0xFF || wk->cg_type == 0x40) << d.types;
                    }
                }
    }
}

}  // namespace
