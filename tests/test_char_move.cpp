// The animation engine: starts, the record loop, frame decoding, attack
// serials, chain-cancel switches, the chain rules and what a bad address
// or an endless script does.
#include <string>
#include <vector>

#include "Source/Game/flow/settings.h"
#include "anim_fixture.h"

namespace {

// Sprites the work shows on the start call and each of `calls` calls after.
std::vector<int> sprites(WORK* wk, int calls) {
    // The start call has already decoded a frame, so its sprite is entry 0 and the result holds
    // calls + 1 entries. Expected lists must count the start as the first showing.
    std::vector<int> out{wk->cg_number};
    for (int i = 0; i < calls; ++i) {
        char_move(wk);
        out.push_back(wk->cg_number);
    }
    return out;
}

using CharMove = AnimTest;

TEST_F(CharMove, AFrameOfCountNIsSeenOnNCallsCountingTheStart) {
    install(R"(table 0
anim a 2
frame ctr=3 cg=10
frame ctr=2 cg=11
cmd comm_end 0 0 1
)",
            11);
    WORK* wk = object();
    set_char_move_init(wk, 0, 0);
    EXPECT_EQ(wk->cg_ctr, 3);
    EXPECT_EQ(wk->K5_init_flag, 1);
    // Count 3 covers the start and calls 1 and 2, count 2 covers calls 3 and 4, and call 5 runs
    // comm_end, which leads back to step 1 and decodes sprite 10 again.
    EXPECT_EQ(sprites(wk, 6), (std::vector<int>{10, 10, 10, 11, 11, 10, 10}));
}

TEST_F(CharMove, AOneFrameLoopDecodesEveryCall) {
    install("table 0\nanim a 2\nframe ctr=1 cg=7 se=5\ncmd comm_end 0 0 1\n", 11);
    WORK* wk = object();
    set_char_move_init(wk, 0, 0);
    for (int i = 0; i < 5; ++i) char_move(wk);
    // One request from the start and one from each of the five calls: with a count of 1 every call
    // runs through comm_end and decodes the same frame anew, so its sound is asked for again
    // although the step stays 1.
    EXPECT_EQ(sound_request_calls.count, 6u);
    EXPECT_EQ(sound_request_calls.number, 5);
    EXPECT_EQ(step(wk), 1);
}

TEST_F(CharMove, AttackSerialsAdvanceEveryAttackFrameAndChangeOnlyOnANewAttack) {
    install(std::string(R"(table 0
anim a 4
frame ctr=1 cg=1 att=-5
frame ctr=1 cg=2 att=5
frame ctr=1 cg=3 att=-1
cmd comm_end 0 0 1
)") + kFighterTables,
            1);
    PLW* pl = fighter();
    WORK* wk = &pl->wu;
    // A character whose gain kind 2 (row 1) gives 2 at an attack's start,
    // kind 0 (row 5) nothing.
    pl->player_number = 15;
    super_arts[0].gauge_len = 128;
    super_arts[0].store_max = 1;
    omop_sa_gauge_ix[0] = 2;
    // The settings are global, so they are copied here and put back further down. The EXPECT_
    // macros go on after a failure and the restore is still reached; an ASSERT_ in between could
    // return early and leak the changed value into later tests.
    const _SAVE_W saved = save_w[Present_Mode];
    save_w[Present_Mode].Battle_Number[Play_Type] = 1;
    // Each attack frame advances this shared counter, but only a negative att copies it into
    // attack_num. From 100, att=-5 gives 101 and 101, att=5 gives 102 and leaves 101, and att=-1
    // takes a new serial.
    att_req = 100;
    set_char_move_init(wk, 0, 0);
    EXPECT_EQ(wk->attack_num, 101);
    EXPECT_EQ(wk->att_hit_ok, 1);
    EXPECT_EQ(wk->cg_att_ix, 5);
    EXPECT_EQ(pl->caution_flag, 1);
    EXPECT_EQ(grade_add_att_renew_calls.count, 1u);
    EXPECT_EQ(gauge_h(super_arts[0].gauge), 0);
    // Cleared by hand so that the next frame can show it leaves the flag alone: att=5 goes on with
    // the running attack, and only a new one sets att_hit_ok again.
    wk->att_hit_ok = 0;
    char_move(wk);
    EXPECT_EQ(att_req, 102);
    EXPECT_EQ(wk->attack_num, 101);
    EXPECT_EQ(wk->att_hit_ok, 0);
    // The serial wraps to 1, never 0.
    att_req = 32767;
    char_move(wk);
    EXPECT_EQ(wk->attack_num, 1);
    // 2 units, x 120 / 100.
    EXPECT_EQ(gauge_h(super_arts[0].gauge), 2);
    save_w[Present_Mode] = saved;
    // Row 1 unpacked: level 0x93, guard 0x85, dir 0x27, piyo 0x25, ng_type 0x37.
    EXPECT_EQ(wk->zu_flag, 0x80);
    // Several row bytes hold two values. 0x93 gives its top bit to zu_flag, 1 here and 3 to the
    // level; 0x85 gives 8 and 5, 0x27 gives 2 and 7, 0x25 gives 2 to add_arts_point, and 0x37
    // gives 3 and 7.
    EXPECT_EQ(wk->at_attribute, 1);
    EXPECT_EQ(wk->att.level, 3);
    EXPECT_EQ(wk->kezuri_pow, 8);
    EXPECT_EQ(wk->att.guard, 5);
    EXPECT_EQ(wk->att_zuru, 2);
    EXPECT_EQ(wk->att.dir, 7);
    EXPECT_EQ(wk->dir_atthit, 9);  // facing right: 16 - 7
    EXPECT_EQ(wk->add_arts_point, 2);
    EXPECT_EQ(wk->vs_id, 3);
    EXPECT_EQ(wk->att.ng_type, 7);
}

TEST_F(CharMove, ZeroChipDamageBecomes24ForAFighterWithoutTheRule) {
    install(std::string("table 0\nanim a 4\nframe ctr=1 att=-5\ncmd comm_end 0 0 1\n") + kFighterTables, 1);
    PLW* pl = fighter();
    set_char_move_init(&pl->wu, 0, 0);
    EXPECT_EQ(pl->wu.kezuri_pow, 24);
    // With this bit set the row's own 0 stands. The value is worked out when the attack frame is
    // decoded, so the animation has to be started again before the flag shows.
    pl->spmv_ng_flag = 0x4000;
    set_char_move_init(&pl->wu, 0, 0);
    EXPECT_EQ(pl->wu.kezuri_pow, 0);
}

TEST_F(CharMove, ATwoWordAnimationAfterAFourWordOneHasNoBoxes) {
    install(std::string(R"(table 0
anim four 4
frame ctr=5 cg=1 hit=1
cmd comm_end 0 0 1
anim two 2
frame ctr=5 cg=2
cmd comm_end 0 0 1
)") + kFighterTables,
            1);
    PLW* pl = fighter();
    WORK* wk = &pl->wu;
    set_char_move_init(wk, 0, 0);
    EXPECT_EQ(wk->cg_hit_ix, 1);
    EXPECT_EQ((*wk->h_bod)[0][0], -16);
    // A two-word record has no box word to overwrite the old one, so the start itself must reset
    // the index; otherwise row 1's boxes would stay on the new sprite. A chain switch differs: it
    // keeps cg_hit_ix.
    set_char_move_init(wk, 0, 1);
    EXPECT_EQ(wk->cg_hit_ix, 0);
    EXPECT_EQ(wk->h_bod, wk->body_adrs);  // row 0: no boxes
}

TEST_F(CharMove, ATransformedFighterPassesSoundsFrom352With1536Added) {
    install(std::string(R"(table 0
anim a 2
frame ctr=1 se=352
frame ctr=1 se=351
cmd comm_end 0 0 1
)") + kFighterTables,
            1);
    struct Case {
        bool object;
        u16 first, second;
    } cases[] = {{false, 1888, 351}, {true, 1888, 351}};
    for (const Case& c : cases) {
        PLW* pl = fighter();
        pl->metamorphose = 1;
        WORK* wk = &pl->wu;
        if (c.object) {
            // An object of fighter 0, on the fighter's set.
            wk = object(1);
            // The object is not transformed itself; these two ids lead to fighter 0, whose
            // metamorphose flag decides the sound.
            obj_.master_work_id = 1;
            obj_.master_id = 0;
        }
        set_char_move_init(wk, 0, 0);
        // The number stays as the frame gives it and only the code is shifted: 352 + 1536 = 1888.
        // The next frame's 351 lies just below the limit and passes unchanged.
        EXPECT_EQ(sound_request_calls.number, 352);
        EXPECT_EQ(sound_request_calls.code, c.first);
        char_move(wk);
        EXPECT_EQ(sound_request_calls.code, c.second);
    }
}

// The decoded frame's bytes 8-23 after a chain switch from `from` words
// into `to` words.
TEST_F(CharMove, AChainSwitchZeroesTheWordsASmallerRecordNoLongerWrites) {
    // Records of 6, 4 and 2 words take 24, 16 and 8 bytes. Going from six to four leaves bytes
    // 16-23 unwritten, and from four to two bytes 8-23, yet the switch clears only 16-23 in both
    // cases.
    install(std::string(R"(table 0
anim six 6
frame ctr=9 cg=1 hit=1 extdat=7 zoom=33 rival=0 addxy=0 status=5
cmd comm_end 0 0 1
anim four 4
frame ctr=9 cg=2 hit=1 extdat=8
cmd comm_end 0 0 1
anim two 2
frame ctr=9 cg=3
cmd comm_end 0 0 1
)") + kFighterTables,
            1);
    PLW* pl = fighter();
    WORK* wk = &pl->wu;
    // Six into four: cg_zoom .. cg_status (bytes 16-23) cleared.
    set_char_move_init(wk, 0, 0);
    // The third value is the animation and the fourth the step, counted from 1. char_move_cmms2
    // only moves the position and clears bytes; char_move_z then decodes the frame there.
    wk->cmms = CHCMD{0, 0, 1, 1};
    char_move_cmms2(wk);
    EXPECT_EQ(wk->cg_zoom, 0);
    EXPECT_EQ(wk->cg_status, 0);
    EXPECT_EQ(wk->cg_extdat, 7);  // not yet decoded
    char_move_z(wk);
    EXPECT_EQ(wk->cg_number, 2);
    EXPECT_EQ(wk->cg_extdat, 8);
    // Four into two: bytes 16-23 again; the 4-word fields keep their values.
    wk->cg_zoom = 99;
    // The first switch already left cg_zoom at 0 and a four-word frame does not write it, so the
    // 99 planted above is what proves that this switch clears it too.
    wk->cmms = CHCMD{0, 0, 2, 1};
    char_move_cmms2(wk);
    EXPECT_EQ(wk->cg_zoom, 0);
    EXPECT_EQ(wk->cg_extdat, 8);
    EXPECT_EQ(wk->cg_hit_ix, 1);
    EXPECT_EQ(wk->cmbk.ix, 1);  // the back address: the four-word animation
    char_move_z(wk);
    EXPECT_EQ(wk->cg_number, 3);
    EXPECT_EQ(wk->cg_extdat, 8);
}

TEST_F(CharMove, ReturnToTheCancelPositionOutsideAChainCancelHoldsTheFrame255Calls) {
    install(std::string(R"(table 0
anim a 2
frame ctr=1 cg=1
cmd comm_retmj
frame ctr=1 cg=2
cmd comm_end 0 0 1
)") + kFighterTables,
            1);
    PLW* pl = fighter();
    WORK* wk = &pl->wu;
    set_char_move_init(wk, 0, 0);
    // Saves the current position by hand, since no chain cancel has done so here. comm_retmj goes
    // back to whatever was saved last.
    setup_comm_retmj(wk);  // the cancel position: step 1
    char_move(wk);         // runs comm_retmj: back at step 1, counter 0
    EXPECT_EQ(wk->cg_ctr, 0);
    EXPECT_EQ(wk->cg_number, 1);
    // The counter is one byte, so the first call takes it from 0 to 255 and the 255th to 1. Only
    // the call after that reaches 0 and moves on to the command.
    for (int i = 0; i < 255; ++i) char_move(wk);
    EXPECT_EQ(wk->cg_number, 1);
    EXPECT_EQ(wk->cg_ctr, 1);
    char_move(wk);  // on from step 1: the command again
    EXPECT_EQ(wk->cg_number, 1);
    EXPECT_EQ(wk->cg_ctr, 0);
}

TEST_F(CharMove, AChainCancelNowRunsTheCommandsAndReturnsThroughTheCancelPosition) {
    install(std::string(R"(table 0
anim base 2
frame ctr=20 cg=1
frame ctr=20 cg=2
cmd comm_end 0 0 1
anim go 2
cmd comm_sps 0 0 40
frame ctr=3 cg=5
cmd comm_end 0 0 1
anim back 2
cmd comm_retmj
frame ctr=3 cg=6
cmd comm_end 0 0 1
)") + kFighterTables,
            1);
    PLW* pl = fighter();
    WORK* wk = &pl->wu;
    set_char_move_init(wk, 0, 0);
    // Into "go": the command runs, its frame is decoded by the next call.
    wk->cmms = CHCMD{0, 0, 1, 1};
    // Returns 1 when the script goes on to its own frame, and 0 below when comm_retmj has led
    // back. The sprite is still the old one at this point, but the commands before the frame have
    // taken effect, here posture 40 from comm_sps.
    EXPECT_EQ(char_move_cmms3(wk), 1);
    EXPECT_EQ(wk->pat_status, 40);
    EXPECT_EQ(wk->cg_number, 1);
    EXPECT_EQ(pl->meoshi_jump_flag, 0);
    char_move(wk);
    EXPECT_EQ(wk->cg_number, 5);
    EXPECT_EQ(wk->cmbk.ix, 0);
    // Into "back": comm_retmj restores the position saved on entry.
    set_char_move_init(wk, 0, 0);
    // Moves to step 2 first, so that the return is told apart from a plain restart at step 1. No
    // setup_comm_retmj is needed: char_move_cmms3 saves this position itself before it switches.
    char_move_index(wk, 2);
    wk->cmms = CHCMD{0, 0, 2, 1};
    EXPECT_EQ(char_move_cmms3(wk), 0);
    EXPECT_EQ(wk->char_index, 0);
    EXPECT_EQ(step(wk), 2);
    EXPECT_EQ(wk->cg_number, 2);
}

// The chain rules of a fighter's frame, by rule mask, move kind and state.
TEST_F(CharMove, ChainRulesOfAFightersFrame) {
    install(std::string(R"(table 0
anim normal 4 kind=2
frame ctr=9 cg=1 meoshi=0x110 cancel=0x08
cmd comm_end 0 0 1
anim light 4 kind=0
frame ctr=9 cg=1 meoshi=0x1FF cancel=0x08
cmd comm_end 0 0 1
anim special 4 kind=8
frame ctr=9 cg=1 cancel=0x40
cmd comm_end 0 0 1
anim super 4 kind=0x40
frame ctr=9 cg=1 cancel=0x40
cmd comm_end 0 0 1
)") + kFighterTables,
            1);
    struct Case {
        const char* what;
        s16 anim;
        // Goes into spmv_ng_flag2. By the rows below, 0x1 strips chain bits, 0x8 strips cancel
        // 0x40 from the EX kind, 0x2 stops the special kind gaining 0x20, 0x200000 switches the
        // air class off, and 0x3000000 keeps the low cancel bits 0x03 out.
        u32 rules;
        // State 0 is in the ground class and 3 in the air class; state 1 counts as ground only on
        // sub-step 1. State 9 is in neither, so the first rows show rules 1 to 3 alone.
        s16 character, state, sub;
        // The value after the rules. Under rule 1 the light kind's 0x1FF loses 0x60 and becomes
        // 0x19F, while the kind with strength bits drops from 0x110 to 0.
        u16 meoshi;
        // The flag does not follow from cancel 0x40 alone: the special kind also ends with 0x40
        // when rule 3 is off and still expects 0, while the EX kind expects 1.
        u8 cancel, hit_flag;
    } cases[] = {
        {"rule 1, kind with strength bits", 0, 0x1, 0, 9, 0, 0, 0x00, 0},
        {"rule 1, light kind keeps the chain bits", 1, 0x1, 0, 9, 0, 0x19F, 0x08, 0},
        {"rule 2, EX kind with the rule", 3, 0x8, 0, 9, 0, 0, 0x00, 0},
        {"rule 2, EX kind without it", 3, 0x0, 0, 9, 0, 0, 0x40, 1},
        {"rule 3, special gets special and EX", 2, 0x0, 0, 9, 0, 0, 0x60, 0},
        {"rule 3 off", 2, 0x2, 0, 9, 0, 0, 0x40, 0},
        {"ground class", 1, 0x0, 0, 0, 0, 0x760, 0x0B, 0},
        {"ground class, character 4", 1, 0x0, 4, 0, 0, 0x770, 0x0B, 0},
        {"ground class 9 on sub-step 1", 1, 0x0, 0, 1, 1, 0x760, 0x0B, 0},
        {"class 9 on another sub-step", 1, 0x0, 0, 1, 0, 0x1FF, 0x08, 0},
        {"ground class without dash and jump", 1, 0x3000000, 0, 0, 0, 0x760, 0x08, 0},
        {"air class", 1, 0x0, 0, 3, 0, 0x660, 0x08, 0},
        {"air class, character 7", 0, 0x0, 7, 3, 0, 0x640, 0x08, 0},
        {"air class with its rule", 1, 0x200000, 0, 3, 0, 0x1FF, 0x08, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PLW* pl = fighter();
        // All of this must be in place before the start, because the start decodes the frame and
        // applies the rules at once.
        pl->spmv_ng_flag2 = c.rules;
        pl->player_number = c.character;
        pl->wu.routine_no[1] = 4;
        pl->wu.routine_no[2] = c.state;
        pl->wu.routine_no[3] = c.sub;
        pl->wu.meoshi_hit_flag = 0;
        set_char_move_init(&pl->wu, 0, c.anim);
        EXPECT_EQ(pl->wu.cg_meoshi, c.meoshi);
        EXPECT_EQ(pl->wu.cg_cancel, c.cancel);
        EXPECT_EQ(pl->wu.meoshi_hit_flag, c.hit_flag);
    }
}

TEST_F(CharMove, MarkedStepsAndTheJumpToThem) {
    install(R"(table 0
anim a 2
frame ctr=1 cg=1 mark=3
frame ctr=1 cg=2
frame ctr=1 cg=3
cmd comm_end 0 0 1
)",
            11);
    WORK* wk = object();
    set_char_move_init(wk, 0, 0);
    // A mark is kept apart from the frame type, which reads 0 here. char_move_wca goes straight to
    // the step it names: sprite 3 appears, where an ordinary call would have shown sprite 2.
    EXPECT_EQ(wk->cg_wca_ix, 3);
    EXPECT_EQ(wk->cg_type, 0);
    char_move_wca(wk);
    EXPECT_EQ(wk->cg_number, 3);
}

TEST_F(CharMove, ARandomSoundRowDrawsOneValueAlsoWhenSwitchingWithoutPlaying) {
    install(std::string(R"(table 0
anim a 4
frame ctr=9 cg=1 se=0x800
cmd comm_end 0 0 1
anim b 4
frame ctr=9 cg=2 se=0x800
cmd comm_end 0 0 1
)") + kFighterTables,
            1);
    PLW* pl = fighter();
    set_char_move_init(&pl->wu, 0, 0);
    EXPECT_EQ(Random_ix16, 1);
    EXPECT_EQ(sound_request_calls.count, 1u);
    EXPECT_GE(sound_request_calls.number, 5);
    // The switch decodes the new frame without playing its sound, but still draws: the index goes
    // from 1 to 2 while the request count stays 1. Skipping the draw would shift every later value
    // taken from the same index.
    exset_char_move_init(&pl->wu, 0, 1);
    EXPECT_EQ(Random_ix16, 2);
    EXPECT_EQ(sound_request_calls.count, 1u);
    EXPECT_EQ(pl->wu.cg_number, 2);
    EXPECT_EQ(pl->wu.cg_ctr, 9);  // the count runs on
}

// A bad address ends the animation: a log line, no sprite, no boxes, the
// end signal, and nothing runs until the next good start.
TEST_F(CharMove, ABadAddressEndsTheAnimationUntilTheNextGoodStart) {
    install(std::string(R"(table 0
anim a 4
frame ctr=2 cg=4 hit=1
cmd comm_uja
anim b 4
frame ctr=2 cg=5 hit=1
cmd comm_end 0 0 1
)") + kFighterTables,
            1);
    struct Case {
        const char* what;
        void (*act)(WORK*);
        const char* line;
    } cases[] = {
        {"a register past the table",
         [](WORK* wk) {
             // The frame lasts 2 calls including the start, so the first char_move only counts
             // down and the second runs comm_uja, which jumps to this register. Only animations 0
             // and 1 exist.
             wk->cmja = CHCMD{0, 0, 7, 1};
             char_move(wk);
             char_move(wk);
         },
         "data error: charset 1 table 0 animation 7 step 1: no such animation"},
        {"a register past the animation",
         [](WORK* wk) {
             // Animation 1 has two steps, its frame and comm_end, so step 3 is the first one
             // outside.
             wk->cmja = CHCMD{0, 0, 1, 3};
             char_move(wk);
             char_move(wk);
         },
         "data error: charset 1 table 0 animation 1 step 3: step outside the animation"},
        {"a start from code", [](WORK* wk) { set_char_move_init(wk, 3, 0); },
         "data error: charset 1 table 3 animation 0 step 1: no such animation"},
        {"the marked step 0", [](WORK* wk) { char_move_wca(wk); },
         "data error: charset 1 table 0 animation 0 step 0: position outside the animation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PLW* pl = fighter();
        WORK* wk = &pl->wu;
        set_char_move_init(wk, 0, 0);
        ASSERT_EQ(wk->cg_number, 4);
        // The last case relies on the frame having no mark: the marked step is then 0, and steps
        // count from 1.
        c.act(wk);
        EXPECT_NE(log().find(c.line), std::string::npos) << log();
        EXPECT_EQ(wk->cg_type, 0xFF);
        EXPECT_EQ(wk->cg_number, 0);
        EXPECT_EQ(wk->h_bod, wk->body_adrs);
        EXPECT_EQ(wk->h_att, wk->attack_adrs);
        // An ended animation must not even count down, so the counter is compared with its own
        // value from before the call.
        const u8 ctr = wk->cg_ctr;
        char_move(wk);
        EXPECT_EQ(wk->cg_ctr, ctr);
        set_char_move_init(wk, 0, 1);
        EXPECT_EQ(wk->cg_number, 5);
    }
}

TEST_F(CharMove, AScriptThatReachesNoFrameEndsAfter4096Commands) {
    install(R"(table 0
anim start 2
frame ctr=1 cg=1
cmd comm_jmp 0 1 1
anim self 2
cmd comm_jmp 0 1 1
anim loop 2
label top
cmd comm_dummy
cmd comm_wadd 0 1 0x7FFF
cmd comm_wceq 1 0 top
frame ctr=1
cmd comm_end 0 0 1
)",
            11);
    for (s16 anim : {1, 2}) {
        WORK* wk = object();
        set_char_move_init(wk, 0, 0);
        if (anim == 2) {
            set_char_move_init(wk, 0, 2);
        } else {
            // Animation 1 is entered through the jump after the first frame, and animation 2 by a
            // start, so the limit is seen to hold on both ways into a script.
            char_move(wk);
        }
        EXPECT_EQ(wk->cg_type, 0xFF);
        EXPECT_NE(log().find("4096 commands without a frame"), std::string::npos);
        // The loop's counter ran once every three commands.
        if (anim == 2) {
            // A round is comm_dummy, comm_wadd and comm_wceq. 4096 = 3 x 1365 + 1, so the last
            // command run is a comm_dummy and the add has run 1365 times.
            EXPECT_EQ(wk->cmwk[0], 1365);
        }
    }
}

TEST_F(CharMove, ASwitchWithoutAFrameAtTheSameStepIsRefused) {
    install(R"(table 0
anim long 2
frame ctr=5 cg=1
frame ctr=5 cg=2
frame ctr=5 cg=3
cmd comm_end 0 0 1
anim short 2
frame ctr=5 cg=9
cmd comm_end 0 0 1
anim wide 4
frame ctr=5 cg=8
frame ctr=5 cg=8
frame ctr=5 cg=8
cmd comm_end 0 0 1
)",
            11);
    WORK* wk = object();
    set_char_move_init(wk, 0, 0);
    char_move_index(wk, 3);
    ASSERT_EQ(wk->cg_number, 3);
    // Two different refusals: "short" has no third frame, and "wide" has one but in four-word
    // records, while the running animation uses two. Either way the old animation and sprite stay.
    for (s16 other : {1, 2}) {
        exset_char_move_init(wk, 0, other);
        EXPECT_EQ(wk->char_index, 0);
        EXPECT_EQ(wk->cg_number, 3);
    }
    EXPECT_NE(log().find("no frame at the same step"), std::string::npos);
    // At step 1 "short" does have a frame of the same size, so the same switch now succeeds.
    char_move_index(wk, 1);
    exset_char_move_init(wk, 0, 1);
    EXPECT_EQ(wk->cg_number, 9);
}

TEST_F(CharMove, AWorkOnARefusedSetIsNotRun) {
    // Table 8 of character 17's slot needs 38 entries.
    disc::CharsetBuild b;
    std::string error;
    ASSERT_TRUE(disc::buildCharset(std::string("table 0\nanim a 2\nframe ctr=1\ncmd comm_end 0 0 1\n") + kFighterTables,
                                   0, &b, &error));
    u8* p = static_cast<u8*>(eeMalloc(b.bytes.size()));
    blocks_.push_back(p);
    std::memcpy(p, b.bytes.data(), b.bytes.size());
    ASSERT_FALSE(charset_install(p, static_cast<u32>(b.bytes.size()), 20));
    PLW* pl = fighter(0, 20);
    // Taken after the refused install has written its line, so the comparison at the end shows
    // that starting and stepping add nothing.
    const std::string before = log();
    set_char_move_init(&pl->wu, 0, 0);
    char_move(&pl->wu);
    EXPECT_EQ(pl->wu.cg_number, 0);
    EXPECT_EQ(pl->wu.cg_type, 0xFF);
    // Null, unlike after a bad address, where the pointer rests on row 0 of the set's table: a
    // refused set gives the work no table to point into.
    EXPECT_EQ(pl->wu.h_bod, nullptr);
    EXPECT_EQ(log(), before);  // the refusal said it once
}

TEST_F(CharMove, StartsClampAndKeepThePostureOnRequest) {
    install(R"(table 0
anim a 2 status=3 kind=9
frame ctr=5 cg=1
frame ctr=5 cg=2
cmd comm_end 0 0 1
anim b 2 status=20 kind=70
frame ctr=5 cg=3
frame ctr=5 cg=4
cmd comm_end 0 0 1
)",
            11);
    WORK* wk = object();
    wk->work_id = 1 | 16;  // an attacking object: takes its attack class
    // Negative animation and step are raised to the first of each. The last argument 0 takes
    // posture and kind from the animation; 1 keeps those the work already has.
    set_char_move_init2(wk, 0, -4, -2, 0);
    EXPECT_EQ(wk->char_index, 0);
    EXPECT_EQ(wk->cg_number, 1);
    EXPECT_EQ(wk->cmoa.ix, 0);  // the origin, set while it was empty
    EXPECT_EQ(wk->at_koa, 16);
    // Step 2 of animation b shows sprite 4, but status 20 and kind 70 are ignored, so 3 and 9
    // remain from animation a. The next start passes 0 and takes the 70.
    set_char_move_init2(wk, 0, 1, 2, 1);
    EXPECT_EQ(wk->cg_number, 4);
    EXPECT_EQ(wk->pat_status, 3);
    EXPECT_EQ(wk->kind_of_waza, 9);
    EXPECT_EQ(wk->cmoa.ix, 0);  // kept
    set_char_move_init2(wk, 0, 1, 1, 0);
    EXPECT_EQ(wk->kind_of_waza, 70);
    EXPECT_EQ(wk->kow, 70);
    EXPECT_EQ(wk->at_koa, 2048);  // kinds past the table read its last entry
}

}  // namespace
