#pragma once
// Two fighters on the damage fixture's set run through the whole control
// step (Player_control) in the fight, each test from the boot's state, with
// what the round's settle hands to the round manager recorded per frame.
#include "Source/Game/fighters/pl_settle.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/conclusion.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/fight_music.h"
#include "Source/Game/fighters/pl_setup.h"
#include "Source/Game/presentation/special_finishes.h"
#include "Source/Game/presentation/round_objects.h"
#include "damage_fixture.h"

class SettleTest : public DamageStates {
protected:
    void SetUp() override {
        DamageStates::SetUp();
        prepare();
    }
    // Both fighters standing in the fight again, as a test begins.
    void restart() {
        reset();
        clearRules();
        clear();
        fight(damage_fixture::damageSet(), 1, 150, 200);
        parabora_own_table[kAttacker] = char_init_data[1].prot;
        piyori_type[0].genkai = piyori_type[1].genkai = 100;
        prepare();
    }
    static void prepare() {
        clearSettle();
        // Either side may strike: both are the attacker's character, whose
        // knock-back blocks the set holds.
        plw[0].player_number = plw[1].player_number = kAttacker;
        for (s16 side = 0; side < 2; ++side) {
            w(side).vital_new = w(side).vital_old = 160;
            set_char_move_init(&w(side), 0, 0);
        }
        piyori_type[0].genkai = 100;
        omop_vital_ix[0] = omop_vital_ix[1] = 1;  // no regeneration nor drain
        pcon_rno[0] = 1;
    }
    void TearDown() override {
        clearSettle();
        omop_vital_ix[0] = omop_vital_ix[1] = 0;
        DamageStates::TearDown();
    }
    static void clearSettle() {
        Clear_Pcon();
        pcon_dp_flag = 0;
        round_timer.half.h = 99;  // the clock runs
        round_timer.half.l = 0;
        Round_Result = 0;
        Round_num = 0;
        Conclusion_Flag = 0;
        Conclusion_Type = 0;
        Winner_id = Loser_id = 0;
        Complete_Victory = 0;
        Complete_Judgement = 0;
        Event_Judge_Gals = 0;
        Forbid_Break = 0;
        Shin_Rashe_BGM = 0;
        rashe_wins = 0;
        Demo_Flag = 1;
        request_message = 0;
        message_index = 0;
        effect_D3_calls = FinishObjectCalls{};
        grade_set_round_result_calls = GradeSideCalls{};
        init_slow_flag();
        round_slow_flag = 0;
        settle_test_rest();
    }

    // Fighter `side` knocked out and lying (damage state 0, step 3), or
    // still on its way down (step 1 of a looping animation).
    static void knockedOut(s16 side, bool lying = true) {
        PLW& p = plw[side];
        p.dead_flag = 1;
        p.wu.vital_new = p.wu.vital_old = -1;
        p.wu.routine_no[1] = 1;
        p.wu.routine_no[2] = 0;
        p.wu.routine_no[3] = lying ? 3 : 1;
    }
    // Side `side` has the revival super art stocked.
    static void revivalStocked(s16 side) {
        super_arts[side].gauge_type = 3;
        super_arts[side].ok = 1;
    }

    // The round manager's judges' restart at `step`, the tally over:
    // `winner` won.
    static void judged(s16 step, s8 winner) {
        pcon_rno[0] = 2;
        pcon_rno[1] = 3;
        pcon_rno[2] = step;
        Winner_id = winner;
        Loser_id = static_cast<s8>(winner ^ 1);
        Event_Judge_Gals = -1;
        Complete_Judgement = 1;
    }

    // The frame (counted from 1) on which each hand-over first happened,
    // 0 when it did not.
    struct Seen {
        int victory = 0, grade = 0, wkey = 0;
        s16 grade_id = -1;
    };
    // `frames` control steps; the winner's input cut is side `winner`'s.
    static Seen run(int frames, s16 winner) {
        Seen s;
        for (int f = 1; f <= frames; ++f) {
            const u32 grades = grade_set_round_result_calls.count;
            Player_control();
            clear_hit_queue();  // nothing judges the queued boxes here
            if (!s.victory && Complete_Victory) s.victory = f;
            if (!s.grade && grade_set_round_result_calls.count != grades) {
                s.grade = f;
                s.grade_id = grade_set_round_result_calls.id;
            }
            if (!s.wkey && plw[winner].wkey_flag) s.wkey = f;
        }
        return s;
    }
};
