// The script commands, each run by the engine inside a script: the command
// stands at step 2 of animation a, between a first frame (sprite 1) and
// frames at steps 3 to 7 (sprites 3 to 7); animation b shows sprites 21 and
// 22. Where the script went after the command shows in the sprite of the
// frame the call ended on; the fields it set are checked after. Tables by
// kind: the commands, the jump registers, the speed commands, and the
// parameters the set check refuses, run on the handler itself.
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "Source/Game/anim/char_cmd.h"
#include "Source/Game/anim/charset_opcodes.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/PulPul.h"
#include "Source/Game/presentation/car_floor.h"
#include "Source/Game/rules/cmd_work.h"
#include "Source/Game/stages/bg_work.h"
#include "anim_fixture.h"

namespace {

// Positions and speeds are fixed point with 16 fraction bits: px(5) is 0x50000, and px(5) + 0x8000
// is five and a half. comm_mpcy compares whole pixels, so five and a half does not count as above
// 5 and its row falls through to sprite 3.
constexpr s32 px(s32 n) { return n * 65536; }

// The object work lives at the head of a fighter-sized block filled with a
// pattern, so a fighter field written onto an object shows.
alignas(PLW) unsigned char g_box[sizeof(PLW)];
// Copy of the box that play takes once a row's `before` has run, so what the row itself set up is
// not mistaken for a write by the command.
unsigned char g_box_before[sizeof(PLW)];

// What one row works on. Exactly one of pl and eff is set, depending on Who, so the steps of a
// fighter row must not use eff, nor those of an object row pl. The pointers lead into game records
// or g_box, which the next start resets; a Ctx owns nothing.
struct Ctx {
    WORK* wk;
    PLW* pl;        // the work as a fighter, null for the object
    EFF_WORK* eff;  // the work as an object, null for a fighter
    // Distance commands measure to the target: works at 100 and 160 are 60 apart, which is within
    // the 60 of one comm_rngc row and, with 40 in place of 160, outside the 59 of the next.
    // Objects start without a target, so they take the false branch unless a row links them to
    // one.
    PLW* you;       // the other fighter: a fighter's target
};
using Step = void (*)(Ctx&);
// Many commands appear once for each kind, because an object has no fighter fields: the command
// must then leave out that part or do nothing.
enum Who { kAsFighter, kAsObject };

// One run of one command. The row succeeds if the sprites seen after the successive calls equal
// `shows` and the checks in `after` hold. Both steps may be null.
struct CommandRow {
    const char* op;
    // A plain number as a branch target is a step, while +n and -n count from the command's own
    // step 2: +3 gives sprite 5, -1 gives sprite 1, and -0 runs the command again. @name goes
    // through a register or a special action instead; @ret, for example, follows cmsw. comm_ixfw
    // and comm_ixbw also count from step 2, so forward 2 ends on sprite 4.
    const char* params;  // in the builder's syntax
    Who who;
    // Runs between the start and the first call of the engine, so registers set here are the ones
    // the command finds.
    Step before;             // after the start, which shows sprite 1
    // The length of this list is also the number of engine calls made.
    std::vector<int> shows;  // the sprite after each call
    Step after;
    const char* script = nullptr;  // animation a, CMD standing for the command
};

// The first frame lasts one count, so the next call leaves it, runs the command and stops on the
// next frame reached. That frame holds for nine counts, long enough for its sprite to be read. In
// steps 3 to 7 the sprite number equals the step, so a shown 5 means that the script went on at
// step 5. Falling through gives 3.
const char* const kAnimA = R"(frame ctr=1 cg=1
CMD
frame ctr=9 cg=3
frame ctr=9 cg=4
frame ctr=9 cg=5
frame ctr=9 cg=6
frame ctr=9 cg=7
cmd comm_end 0 0 1
)";
// The body is step 3 and the exit step 5. A count of 3 shows 3, 3, 3, 5. Counts 0 and 1 both give
// one pass, because the test comes after the body. With 0x4002 the count is taken from cmwk[2]. A
// count of 0x8000 is worked on in 16 bits: after one pass it stands at 32767, so the loop goes on.
const char* const kFor = "frame ctr=1 cg=1\nCMD\nframe ctr=1 cg=3\ncmd comm_nex\nframe ctr=9 cg=5\ncmd comm_end 0 0 1\n";
// The same shape for the second loop pair, which keeps its count in cml2 and not in cmlp.
const char* const kFor2 = "frame ctr=1 cg=1\nCMD\nframe ctr=1 cg=3\ncmd comm_nex2\nframe ctr=9 cg=5\ncmd comm_end 0 0 1\n";
// An inner loop of two inside an outer loop of two shows sprite 3 four times before the exit. With
// one loop register for both, the inner count would overwrite the outer one.
const char* const kNested = R"(frame ctr=1 cg=1
CMD
cmd comm_for 0 0 2
frame ctr=1 cg=3
cmd comm_nex
cmd comm_nex2
frame ctr=9 cg=5
cmd comm_end 0 0 1
)";
// Any attack result would go to sprite 4.
const char* const kThenHjmp = "frame ctr=1 cg=1\nCMD\ncmd comm_hjmp 5 5 5\nframe ctr=9 cg=3\nframe ctr=9 cg=4\ncmd comm_end 0 0 1\n";

// Writes the source text of a whole set around one command. The two animations carry different
// status and kind values, 2 and 3 against 9 and 7, so a row can tell whose header was applied. Row
// 2 of the mvxy table has a different value in nearly every column, so a mixed-up column shows.
std::string charset(const char* script, const std::string& command) {
    std::string a = script ? script : kAnimA;
    // The script has to contain CMD: replace throws std::out_of_range when find returns npos.
    a.replace(a.find("CMD"), 3, "cmd " + command);
    return "table 0\nanim a 4 status=2 kind=3\n" + a +
           "anim b 4 status=9 kind=7\nframe ctr=9 cg=21\nframe ctr=9 cg=22\ncmd comm_end 0 0 1\n" + kFighterTables +
           "table mvxy\nrow 0-1\nrow 2 512 -256 1 768 0 2\n";
}

// Leaves out the code field, since the loop commands keep their running count there.
void reg(const CHCMD& r, s16 koc, s16 ix, s16 pat) {
    EXPECT_EQ(r.koc, koc);
    EXPECT_EQ(r.ix, ix);
    EXPECT_EQ(r.pat, pat);
}
// The back address: the step after the command.
void back_here(Ctx& c) { reg(c.wk->cmbk, 0, 0, 3); }
// Nothing past the object's own record was written.
void beyond_kept(Ctx&) {
    // The compared range starts right after the object's own record, so the object's fields may
    // change freely while the first byte beyond them may not.
    EXPECT_EQ(std::memcmp(g_box + sizeof(EFF_WORK), g_box_before + sizeof(EFF_WORK), sizeof g_box - sizeof(EFF_WORK)), 0);
}
// Animation b has index 1 and its step 2 shows sprite 22, a sprite found nowhere else, so 22
// proves that the register was followed.
void to_b2(CHCMD& r) { r = CHCMD{0, 0, 1, 2}; }

// The game records the commands read or write, as the boot left them.
struct Globals {
    // Each field must have the type and size of the game record it is paired with in `each`,
    // because the copies below take the size from this side.
    BG_WORK bg;
    PULPUL_WORK pp[2];
    s16 req[2][2];
    s8 sel[2];
    s16 max_vitality;
    u8 dp_flag;
    u16 timer;
    s16 floor[3];
    WAZA_WORK waza[2][kCommandSlots];

    // The generic lambda lets one body serve arrays, structs and plain numbers alike. The cast to
    // void* makes the raw byte copy explicit.
    void save() {
        each([](auto& mine, const auto& game) { std::memcpy(static_cast<void*>(&mine), &game, sizeof mine); });
    }
    void restore() {
        each([](const auto& mine, auto& game) { std::memcpy(static_cast<void*>(&game), &mine, sizeof mine); });
    }
    // The single list of pairs, used in both directions, so save and restore cannot drift apart. A
    // command that writes a further global needs a field above and a line here.
    template <typename F>
    void each(F f) {
        f(bg, bg_w);
        f(pp, ppwork);
        f(req, vib_req);
        f(sel, vib_sel);
        f(max_vitality, Max_vitality);
        f(dp_flag, pcon_dp_flag);
        f(timer, Game_timer);
        f(floor, bs2_floor);
        f(waza, waza_work);
    }
};

class ScriptCommands : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        // Taken after the base set-up, so this is the state that each row starts from again.
        boot_.save();
    }
    void TearDown() override {
        // Goes before the base TearDown, in the reverse order of SetUp.
        boot_.restore();
        AnimTest::TearDown();
    }

    // A fresh row on the set `text`: the boot's records, both pads taking
    // vibration.
    Ctx start(Who who, const std::string& text) {
        // The records are put back first and the row's own values written afterwards, since the
        // restore covers vib_sel and Max_vitality and would undo them.
        reset();
        boot_.restore();
        // The vibration checks of comm_quay read a request for each of the two pads, so both are
        // switched on here.
        vib_sel[0] = vib_sel[1] = 1;
        // The vitality commands take a percentage of this. 50 means 80 of 160, so 79 is below it
        // and 80 is not. The row that lowers the maximum to 150 shows the rounding: 33 percent is
        // 49.5, and 49 matches.
        Max_vitality = 160;
        // Slot 1 is the one the fighter call and the object's charset_id below refer to.
        install(text, 1);
        PLW* you = &plw[1];
        you->wu.work_id = 1;
        you->wu.id = 1;
        if (who == kAsFighter) {
            PLW* pl = fighter(0, 1);
            // Links the opponent back to the tested fighter, so commands that act on both find
            // each other from either side.
            you->wu.target_adrs = &pl->wu;
            return Ctx{&pl->wu, pl, nullptr, you};
        }
        // The order matters: the pattern fills the whole box, then the new object overwrites just
        // its own head. What still reads 0x5A lies past the object's record.
        std::memset(g_box, 0x5A, sizeof g_box);
        // Value-initialised, so the links to master and target start null. The object rows with no
        // `before` rely on that to see what a command does without them.
        EFF_WORK* e = new (g_box) EFF_WORK{};
        e->wu.work_id = 16;
        // Faces the object the way the fighter rows start, which comm_flip shows to be 1.
        e->wu.rl_flag = 1;
        e->wu.charset_id = 1;
        set_char_base_data(&e->wu);
        return Ctx{&e->wu, nullptr, e, you};
    }

    // Starts animation a with `command` at step 2 on a fresh work, then
    // `before`, then `calls` calls of the engine: the sprite after each.
    template <typename Before>
    std::vector<int> play(Ctx* c, Who who, const std::string& command, Before before, size_t calls,
                          const char* script = nullptr) {
        *c = start(who, charset(script, command));
        // A fatal failure inside start ends start alone, so it has to be looked for here before
        // the context is used.
        if (HasFatalFailure()) return {};
        // Shows the first frame of animation a without running the command, which the check for
        // sprite 1 confirms.
        set_char_move_init(c->wk, 0, 0);
        EXPECT_EQ(c->wk->cg_number, 1);
        before(*c);
        // Has to follow `before`, or the row's own writes would count as differences.
        std::memcpy(g_box_before, g_box, sizeof g_box);
        std::vector<int> shown;
        // One call may pass several commands but ends on a frame, so each entry is the sprite
        // where that call stopped.
        for (size_t k = 0; k < calls; ++k) {
            char_move(c->wk);
            shown.push_back(c->wk->cg_number);
        }
        return shown;
    }

    Globals boot_{};
};

// The work is built anew for each row, so rows may be added or moved freely. What a command did is
// read in two ways: the sprite tells where the script went, and the `after` step tells which
// fields changed. A row with sprite 3 and no `after` states that the command lets the script go on
// and needs nothing that such a work lacks.
TEST_F(ScriptCommands, EachCommandInAScript) {
    // In two-way conditions the last two parameters are the steps for true and false, so \"4 5\"
    // shows 4 or 5. One-way conditions name one step and otherwise fall through to 3. comm_if_l
    // tests for a shared bit, or with 0x8000 set for an exact match: 6 accepts a lever of 2, while
    // 0x8006 wants 6. With 0x4000 set the value is read from a work register: 0x4003 means
    // cmwk[3].
    const std::vector<CommandRow> rows = {
        // Control flow.
        {"comm_dummy", "", kAsFighter, {}, {3}, {}},
        // Started by set_char_move_init2 with the origin unset; then unset, then set.
        {"comm_roa", "", kAsObject, [](Ctx& c) { c.wk->cmoa = {}; set_char_move_init2(c.wk, 0, 0, 1, 0); }, {1},
         [](Ctx& c) { reg(c.wk->cmoa, 0, 0, 1); }},
        {"comm_roa", "", kAsObject, [](Ctx& c) { c.wk->cmoa = {}; }, {1}, [](Ctx& c) { reg(c.wk->cmoa, 0, 0, 1); }},
        {"comm_roa", "", kAsObject, [](Ctx& c) { to_b2(c.wk->cmoa); }, {22}, {}},
        {"comm_end", "0 0 5", kAsFighter, {}, {5}, {}},
        {"comm_jmp", "0 b 2", kAsFighter, [](Ctx& c) { c.wk->kow = 0; }, {22},
         [](Ctx& c) {
             // The jump records where it came from: step 3 of animation a, which is where a later
             // comm_back would go on.
             back_here(c);
             // Status and kind come from the header of animation b. The third field was zeroed
             // before the run, so its 7 was written by the jump as well.
             EXPECT_EQ(c.wk->pat_status, 9);
             EXPECT_EQ(c.wk->kind_of_waza, 7);
             EXPECT_EQ(c.wk->kow, 7);
         }},
        {"comm_jpss", "0 b 2", kAsFighter, [](Ctx& c) { c.wk->pat_status = 55, c.wk->kind_of_waza = 66; }, {22},
         [](Ctx& c) {
             // Same jump and same back address as comm_jmp, but the values 55 and 66 survive: the
             // header of animation b is not applied.
             back_here(c);
             EXPECT_EQ(c.wk->pat_status, 55);
             EXPECT_EQ(c.wk->kind_of_waza, 66);
         }},
        {"comm_jsr", "0 b 2", kAsFighter, [](Ctx& c) { c.wk->cmbk = {0, 9, 9, 9}; }, {22},
         [](Ctx& c) {
             // A call keeps its return address in cmsw, where comm_ret looks for it, and leaves
             // the back address alone, so the two ways of returning do not disturb each other.
             reg(c.wk->cmsw, 0, 0, 3);
             reg(c.wk->cmbk, 9, 9, 9);
         }},
        {"comm_ret", "", kAsFighter, [](Ctx& c) { to_b2(c.wk->cmsw); }, {22}, {}},
        {"comm_for", "0 0 3", kAsFighter, [](Ctx& c) { c.wk->pat_status = 55; }, {3, 3, 3, 5},
         [](Ctx& c) { EXPECT_EQ(c.wk->pat_status, 55); }, kFor},
        {"comm_for", "0 0 1", kAsFighter, {}, {3, 5}, {}, kFor},
        {"comm_for", "0 0 0", kAsFighter, {}, {3, 5}, {}, kFor},
        {"comm_for", "0 0 0x4002", kAsFighter, [](Ctx& c) { c.wk->cmwk[2] = 2; }, {3, 3, 5}, {}, kFor},
        {"comm_for", "0 0 0x8000", kAsFighter, {}, {3, 3}, [](Ctx& c) { EXPECT_EQ(c.wk->cmlp.code, 32767); }, kFor},
        {"comm_nex", "", kAsFighter, [](Ctx& c) { c.wk->cmlp = {2, 0, 1, 2}; }, {22}, [](Ctx& c) { EXPECT_EQ(c.wk->cmlp.code, 1); }},
        {"comm_nex", "", kAsFighter, [](Ctx& c) { c.wk->cmlp = {0, 0, 1, 2}; }, {3}, {}},
        {"comm_for2", "0 0 2", kAsFighter, {}, {3, 3, 5}, {}, kFor2},
        {"comm_for2", "0 0 2", kAsFighter, {}, {3, 3, 3, 3, 5}, {}, kNested},
        {"comm_nex2", "", kAsFighter, [](Ctx& c) { c.wk->cml2 = {1, 0, 1, 2}; }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->cml2.code, 0); }},
        {"comm_ixfw", "0 0 2", kAsFighter, {}, {4}, {}},
        {"comm_ixfw", "0 0 1", kAsFighter, {}, {3}, {}},
        {"comm_ixbw", "0 0 1", kAsFighter, {}, {1}, {}},
        {"comm_back", "", kAsFighter, [](Ctx& c) { to_b2(c.wk->cmbk); }, {22}, {}},
        {"comm_retmj", "", kAsFighter, [](Ctx& c) { c.wk->cmb2 = {0, 0, 1, 4}, c.pl->meoshi_jump_flag = 1; }, {1},
         [](Ctx& c) {
             // Unlike the other returns, this one takes the stored index as it is: 4 is put in
             // cg_ix directly, which is step 2 at four per step. The call ends there without
             // loading that frame, so sprite 1 still shows, while the header of b has already
             // given status 9.
             EXPECT_EQ(c.wk->char_index, 1);
             EXPECT_EQ(c.wk->cg_ix, 4);
             EXPECT_EQ(c.wk->pat_status, 9);
             EXPECT_EQ(c.pl->meoshi_jump_flag, 0);
         }},
        {"comm_abbak", "", kAsFighter, [](Ctx& c) { to_b2(c.wk->cmb3); }, {22}, {}},
        {"comm_rhsja", "0 b 2", kAsFighter, {}, {3},
         [](Ctx& c) {
             // The letter b in the parameters became index 1. For a fighter the command also
             // raises hsjp_ok, which says that the register is filled.
             reg(c.wk->cmhs, 0, 1, 2);
             EXPECT_EQ(c.pl->hsjp_ok, 1);
         }},
        {"comm_rhsja", "0 b 2", kAsObject, {}, {3},
         [](Ctx& c) {
             // The register belongs to the common work, so an object gets it as well. hsjp_ok is a
             // fighter field and has to be left out here.
             reg(c.wk->cmhs, 0, 1, 2);
             beyond_kept(c);
         }},
        {"comm_uhsja", "", kAsFighter, [](Ctx& c) { to_b2(c.wk->cmhs), c.pl->hsjp_ok = 1; }, {22},
         [](Ctx& c) {
             back_here(c);
             // Taking the jump uses it up; comm_rhsja has to arm it again.
             EXPECT_EQ(c.pl->hsjp_ok, 0);
         }},
        // Branch targets (comm_wceq on an equal register branches).
        {"comm_wceq", "0 0 1", kAsFighter, {}, {1}, {}},
        {"comm_wceq", "0 0 +1", kAsFighter, {}, {3}, {}},
        {"comm_wceq", "0 0 +3", kAsFighter, {}, {5}, {}},
        {"comm_wceq", "0 0 -1", kAsFighter, {}, {1}, {}},
        {"comm_wceq", "0 0 @dummy", kAsFighter, {}, {3}, {}},
        {"comm_wceq", "0 0 @ret", kAsFighter, [](Ctx& c) { to_b2(c.wk->cmsw); }, {22}, {}},
        {"comm_wceq", "0 0 @back", kAsFighter, [](Ctx& c) { to_b2(c.wk->cmbk); }, {22}, {}},
        {"comm_wceq", "0 0 @nex", kAsFighter, [](Ctx& c) { c.wk->cmlp = {2, 0, 1, 2}; }, {22},
         [](Ctx& c) { EXPECT_EQ(c.wk->cmlp.code, 1); }},
        {"comm_wceq", "0 0 @nex2", kAsFighter, [](Ctx& c) { c.wk->cml2 = {2, 0, 1, 2}; }, {22}, {}},
        {"comm_wceq", "0 0 @wca", kAsFighter, [](Ctx& c) { c.wk->cg_wca_ix = 5; }, {5}, {}},
        {"comm_wceq", "0 0 @retmj", kAsFighter, [](Ctx& c) { c.wk->cmb2 = {0, 0, 1, 4}; }, {1},
         [](Ctx& c) { EXPECT_EQ(c.wk->char_index, 1); }},
        {"comm_wceq", "0 0 @abbak", kAsFighter, [](Ctx& c) { to_b2(c.wk->cmb3); }, {22}, {}},
        // Registers and values.
        {"comm_sps", "0 0 0x1234", kAsFighter, {}, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->pat_status, 0x34); }},
        {"comm_setr", "3 7", kAsFighter, {}, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->routine_no[3], 7); }},
        {"comm_addr", "3 -2", kAsFighter, [](Ctx& c) { c.wk->routine_no[3] = 5; }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->routine_no[3], 3); }},
        {"comm_mdat", "1 2 3", kAsFighter, {}, {3}, [](Ctx& c) { reg(c.wk->cmmd, 1, 2, 3); }},
        {"comm_ydat", "1 2 3", kAsFighter, {}, {3}, [](Ctx& c) { reg(c.wk->cmyd, 1, 2, 3); }},
        {"comm_cafr", "1 2 3", kAsFighter, {}, {3}, [](Ctx& c) { reg(c.wk->cmcf, 1, 2, 3); }},
        {"comm_care", "1 2 3", kAsFighter, {}, {3}, [](Ctx& c) { reg(c.wk->cmcr, 1, 2, 3); }},
        {"comm_ngda", "1 2 3", kAsFighter, {}, {3}, [](Ctx& c) { reg(c.wk->cmyd, 1, 2, 3); }},
        {"comm_gets", "", kAsFighter, [](Ctx& c) { c.wk->pat_status = 99, c.wk->kind_of_waza = 99; }, {3},
         [](Ctx& c) {
             // The values come from the header of animation a, over the 99s set before, so
             // comm_gets undoes a status changed in the middle of the script.
             EXPECT_EQ(c.wk->pat_status, 2);
             EXPECT_EQ(c.wk->kind_of_waza, 3);
         }},
        {"comm_s123", "1 2 3", kAsFighter, [](Ctx& c) { c.wk->routine_no[4] = 9; }, {3},
         [](Ctx& c) { EXPECT_EQ(std::vector<s16>(c.wk->routine_no, c.wk->routine_no + 8), (std::vector<s16>{0, 1, 2, 3, 9, 0, 0, 0})); }},
        {"comm_s456", "4 5 6", kAsFighter, [](Ctx& c) { c.wk->routine_no[3] = c.wk->routine_no[7] = 9; }, {3},
         [](Ctx& c) { EXPECT_EQ(std::vector<s16>(c.wk->routine_no, c.wk->routine_no + 8), (std::vector<s16>{0, 0, 0, 9, 4, 5, 6, 9})); }},
        {"comm_a123", "1 0 -1", kAsFighter,
         [](Ctx& c) { c.wk->routine_no[1] = 2, c.wk->routine_no[2] = 5, c.wk->routine_no[3] = 3; }, {3},
         [](Ctx& c) { EXPECT_EQ(std::vector<s16>(c.wk->routine_no, c.wk->routine_no + 8), (std::vector<s16>{0, 3, 5, 2, 0, 0, 0, 0})); }},
        {"comm_a456", "1 -1 2", kAsFighter,
         [](Ctx& c) { c.wk->routine_no[4] = 4, c.wk->routine_no[5] = 5, c.wk->routine_no[6] = 6; }, {3},
         [](Ctx& c) { EXPECT_EQ(std::vector<s16>(c.wk->routine_no, c.wk->routine_no + 8), (std::vector<s16>{0, 0, 0, 0, 5, 4, 8, 0})); }},
        {"comm_wset", "0 1 0x0F", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 0x1234; }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->cmwk[0], 4); }},
        {"comm_wset", "0 2 0x100", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 0x34; }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->cmwk[0], 0x134); }},
        {"comm_wset", "0 3 1", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 0x7FFF; }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->cmwk[0], -32768); }},
        {"comm_wset", "0 4 1", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = -32768; }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->cmwk[0], 32767); }},
        {"comm_wset", "0 5 2", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 0x4000; }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->cmwk[0], -32768); }},
        {"comm_wset", "0 6 -2", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 7; }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->cmwk[0], -3); }},
        {"comm_wset", "0x13 0 42", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 7; }, {3},
         [](Ctx& c) {
             // Bit 0x10 of the register number is dropped, so 0x13 writes register 3. The second
             // parameter picks the operation: 0 set, 1 and, 2 or, 3 add, 4 subtract, 5 multiply, 6
             // divide. Results wrap in 16 bits, 0x7FFF + 1 giving -32768, and division goes toward
             // zero, 7 / -2 giving -3.
             EXPECT_EQ(c.wk->cmwk[3], 42);
             EXPECT_EQ(c.wk->cmwk[0], 7);
         }},
        {"comm_wswk", "0 3 5", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 10, c.wk->cmwk[5] = 3; }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->cmwk[0], 13); }},
        {"comm_wswk", "0 6 5", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 10; }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->cmwk[0], 10); }},
        {"comm_wadd", "0 1 7", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 7; }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->cmwk[0], 0); }},
        {"comm_wadd", "0 1 7", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 3; }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->cmwk[0], 4); }},
        {"comm_wadd2", "0 1 0xFF", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 0x90, c.wk->cmwk[1] = 0x7F; }, {3},
         [](Ctx& c) { EXPECT_EQ(c.wk->cmwk[0], 0x0F); }},
        {"comm_wceq", "0 5 4", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 5; }, {4}, {}},
        {"comm_wceq", "0 5 4", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 6; }, {3}, {}},
        {"comm_wceq", "0x10 5 4", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 5; }, {4}, {}},
        {"comm_wcne", "0 5 4", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 6; }, {4}, {}},
        {"comm_wcne", "0 5 4", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 5; }, {3}, {}},
        {"comm_wcgt", "0 1 4", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 2; }, {4}, {}},
        {"comm_wcgt", "0 1 4", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = -1; }, {3}, {}},
        {"comm_wcgt", "0 1 4", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 1; }, {3}, {}},
        {"comm_wclt", "0 1 4", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = -1; }, {4}, {}},
        {"comm_wclt", "0 1 4", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 1; }, {3}, {}},
        {"comm_wceq2", "0 1 4", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = c.wk->cmwk[1] = 7; }, {4}, {}},
        {"comm_wcne2", "0 1 4", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 7, c.wk->cmwk[1] = 8; }, {4}, {}},
        {"comm_wcgt2", "0 1 4", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = 1, c.wk->cmwk[1] = -1; }, {4}, {}},
        {"comm_wclt2", "0 1 4", kAsFighter, [](Ctx& c) { c.wk->cmwk[0] = -1, c.wk->cmwk[1] = 1; }, {4}, {}},
        // Conditions on the side's controls: a fighter reads wcp[id], an
        // object wcp[master_id & 1].
        {"comm_if_l", "0 4 5", kAsFighter, {}, {4}, {}},
        {"comm_if_l", "0 4 5", kAsFighter, [](Ctx&) { wcp[0].sw_new = 4; }, {5}, {}},
        {"comm_if_l", "0x8006 4 5", kAsFighter, [](Ctx&) { wcp[0].sw_new = 6; }, {4}, {}},
        {"comm_if_l", "0x8006 4 5", kAsFighter, [](Ctx&) { wcp[0].sw_new = 2; }, {5}, {}},
        {"comm_if_l", "0x8006 4 5", kAsFighter, [](Ctx&) { wcp[0].sw_new = 7; }, {5}, {}},
        {"comm_if_l", "6 4 5", kAsFighter, [](Ctx&) { wcp[0].sw_new = 2; }, {4}, {}},
        {"comm_if_l", "6 4 5", kAsFighter, [](Ctx&) { wcp[0].sw_new = 1; }, {5}, {}},
        {"comm_if_l", "0x4003 4 5", kAsFighter, [](Ctx& c) { c.wk->cmwk[3] = static_cast<s16>(0x8006), wcp[0].sw_new = 6; }, {4}, {}},
        {"comm_if_l", "4 4 5", kAsObject, [](Ctx& c) { c.eff->master_id = 3, wcp[1].sw_new = 4; }, {4}, {}},
        {"comm_if_l", "4 4 5", kAsObject, [](Ctx& c) { c.eff->master_id = 2, wcp[1].sw_new = 4; }, {5}, {}},
        {"comm_if_s", "0x20 4 5", kAsFighter, [](Ctx&) { wcp[0].sw_new = 0x120; }, {5}, {}},
        {"comm_if_s", "0x120 4 5", kAsFighter, [](Ctx&) { wcp[0].sw_new = 0x12F; }, {4}, {}},
        {"comm_if_s", "0x4001 4 5", kAsFighter, [](Ctx& c) { c.wk->cmwk[1] = 0x20, wcp[0].sw_new = 0x20; }, {4}, {}},
        {"comm_if_s", "0x440 4 5", kAsFighter,
         [](Ctx& c) { c.pl->player_number = 16, c.pl->spmv_ng_flag = 2, pcon_dp_flag = 1, wcp[0].sw_new = 0x440; }, {5}, {}},
        {"comm_if_s", "0x440 4 5", kAsFighter, [](Ctx& c) { c.pl->player_number = 16, c.pl->spmv_ng_flag = 2, wcp[0].sw_new = 0x440; },
         {4}, {}},
        {"comm_iflb", "0x124 4 5", kAsFighter, [](Ctx&) { wcp[0].sw_new = 0x8124; }, {4}, {}},
        {"comm_iflb", "0x124 4 5", kAsFighter, [](Ctx&) { wcp[0].sw_new = 0x120; }, {5}, {}},
        {"comm_iflb", "0x4004 4 5", kAsFighter, [](Ctx& c) { c.wk->cmwk[4] = 0x124, wcp[0].sw_new = 0x124; }, {4}, {}},
        {"comm_ifs2", "0x20 4 5", kAsFighter, [](Ctx&) { wcp[0].sw_new = 0x120; }, {4}, {}},
        {"comm_ifs2", "0x4002 4 5", kAsFighter, [](Ctx& c) { c.wk->cmwk[2] = 0x100, wcp[0].sw_new = 0x120; }, {4}, {}},
        {"comm_s_chg", "0x20 4 5", kAsFighter, [](Ctx&) { wcp[0].sw_off = 0x20; }, {5}, {}},
        {"comm_s_chg", "0x20 4 5", kAsFighter, [](Ctx& c) { c.wk->cg_cancel = 0x80, wcp[0].sw_off = 0x20; }, {4}, {}},
        {"comm_s_chg", "0x4001 4 5", kAsFighter, [](Ctx& c) { c.wk->cmwk[1] = 0x20, wcp[0].sw_now = 0x20; }, {4}, {}},
        {"comm_schg2", "0x30 4 5", kAsFighter, [](Ctx& c) { c.wk->cg_cancel = 0x80, wcp[0].sw_off = 0x10; }, {4}, {}},
        {"comm_schg2", "0x4001 4 5", kAsFighter, [](Ctx& c) { c.wk->cmwk[1] = 0x30, wcp[0].sw_now = 0x10; }, {4}, {}},
        {"comm_ifs3", "0x20 4 5", kAsFighter, [](Ctx&) { wcp[0].sw_now = 0x20; }, {4}, {}},
        {"comm_ifs3", "0x20 4 5", kAsFighter, [](Ctx& c) { c.wk->cg_cancel = 0x80, wcp[0].sw_off = 0x20; }, {5}, {}},
        {"comm_ifs3", "0x4001 4 5", kAsFighter, [](Ctx& c) { c.wk->cmwk[1] = 0x20, wcp[0].sw_now = 0x20; }, {4}, {}},
        {"comm_djmp", "4 5 6", kAsFighter, {}, {4}, {}},
        {"comm_djmp", "4 5 6", kAsFighter, [](Ctx&) { wcp[0].lever_dir = 1; }, {5}, {}},
        {"comm_djmp", "4 5 6", kAsFighter, [](Ctx&) { wcp[0].lever_dir = 2; }, {6}, {}},
        {"comm_djmp", "4 5 6", kAsFighter, [](Ctx& c) { c.pl->py->flag = 1, wcp[0].lever_dir = 1; }, {4}, {}},
        {"comm_djmp", "4 5 6", kAsObject, [](Ctx& c) { c.eff->master_id = 1, wcp[1].lever_dir = 2; }, {6}, {}},
        {"comm_rapp", "0 b 2", kAsFighter, [](Ctx& c) { c.wk->pat_status = 55, wcp[0].waza_flag[9] = 1; }, {22},
         [](Ctx& c) {
             // The four commands of this family differ in the flag they read: comm_rapp 9,
             // comm_rapk 11, comm_rapp2 8 and comm_rapk2 10. The next row sets the other three
             // flags to show that comm_rapp ignores them.
             back_here(c);
             // The jump keeps the running status, as comm_jpss does.
             EXPECT_EQ(c.wk->pat_status, 55);
         }},
        {"comm_rapp", "0 b 2", kAsFighter, [](Ctx&) { wcp[0].waza_flag[8] = wcp[0].waza_flag[10] = wcp[0].waza_flag[11] = 1; }, {3}, {}},
        {"comm_rapp", "0 b 2", kAsObject, [](Ctx& c) { c.eff->master_id = 1, wcp[1].waza_flag[9] = 1; }, {22}, {}},
        {"comm_rapk", "0 b 2", kAsFighter, [](Ctx&) { wcp[0].waza_flag[11] = 1; }, {22}, back_here},
        {"comm_rapp2", "0 b 2", kAsFighter, [](Ctx&) { wcp[0].waza_flag[8] = 1; }, {22}, back_here},
        {"comm_rapk2", "0 b 2", kAsFighter, [](Ctx&) { wcp[0].waza_flag[10] = 1; }, {22}, back_here},
        {"comm_chkwf", "5 4 5", kAsFighter, [](Ctx&) { wcp[0].waza_flag[5] = 3; }, {4}, [](Ctx&) { EXPECT_EQ(wcp[0].waza_flag[5], 0); }},
        // True the first time, then consumed: re-run, it takes the false branch.
        {"comm_chkwf", "5 -0 6", kAsFighter, [](Ctx&) { wcp[0].waza_flag[5] = 3; }, {6}, {}},
        {"comm_chkwf", "5 4 5", kAsFighter, [](Ctx&) { wcp[0].waza_flag[5] = -1; }, {5},
         [](Ctx&) { EXPECT_EQ(wcp[0].waza_flag[5], -1); }},
        {"comm_chkwf", "5 4 5", kAsObject, [](Ctx&) { wcp[0].waza_flag[5] = 3; }, {5}, [](Ctx&) { EXPECT_EQ(wcp[0].waza_flag[5], 3); }},
        // Distance, chance, attack result, speed, facing, operator.
        {"comm_rngc", "60 4 5", kAsFighter, [](Ctx& c) { c.wk->xyz[0].cal = px(100), c.you->wu.xyz[0].cal = px(160); }, {4}, {}},
        {"comm_rngc", "59 4 5", kAsFighter, [](Ctx& c) { c.wk->xyz[0].cal = px(100), c.you->wu.xyz[0].cal = px(40); }, {5}, {}},
        {"comm_rngc", "60 4 5", kAsObject,
         [](Ctx& c) { c.eff->my_master = &plw[0].wu, plw[0].wu.target_adrs = &c.you->wu, plw[0].wu.xyz[0].cal = px(100),
                      c.you->wu.xyz[0].cal = px(160); },
         {4}, {}},
        {"comm_rngc", "60 4 5", kAsObject, {}, {5}, {}},
        {"comm_rngc", "60 4 5", kAsFighter, [](Ctx& c) { c.wk->target_adrs = nullptr; }, {5}, {}},
        {"comm_pjmp", "32 4 5", kAsFighter, {}, {4}, [](Ctx&) { EXPECT_EQ(Random_ix32, 1); }},
        {"comm_pjmp", "0 4 5", kAsFighter, {}, {5}, [](Ctx&) { EXPECT_EQ(Random_ix32, 1); }},
        {"comm_hjmp", "4 5 6", kAsFighter, [](Ctx& c) { c.wk->meoshi_hit_flag = 1, c.wk->hf.hit_flag = 0x0002; }, {4}, {}},
        {"comm_hjmp", "4 5 6", kAsFighter, [](Ctx& c) { c.wk->meoshi_hit_flag = 1, c.wk->hf.hit_flag = 0x0020; }, {5}, {}},
        {"comm_hjmp", "4 5 6", kAsFighter, [](Ctx& c) { c.wk->meoshi_hit_flag = 1, c.wk->hf.hit_flag = 0x8000; }, {6}, {}},
        {"comm_hjmp", "4 5 6", kAsFighter, [](Ctx& c) { c.wk->meoshi_hit_flag = 1, c.wk->hf.hit_flag = 0xF0F1; }, {4}, {}},
        {"comm_hjmp", "4 5 6", kAsFighter, [](Ctx& c) { c.wk->meoshi_hit_flag = 1, c.wk->hf.hit_flag = 0x10C0; }, {5}, {}},
        {"comm_hjmp", "4 5 6", kAsFighter, [](Ctx& c) { c.wk->hf.hit_flag = 0x0001; }, {3}, {}},
        {"comm_hjmp", "4 5 6", kAsFighter, [](Ctx& c) { c.wk->meoshi_hit_flag = 1, c.wk->hf.hit_flag = 0x0404; }, {3}, {}},
        {"comm_hclr", "", kAsFighter, [](Ctx& c) { c.wk->meoshi_hit_flag = 1, c.wk->hf.hit_flag = 0x0101; }, {3},
         [](Ctx& c) { EXPECT_EQ(c.wk->hf.hit_flag, 0); }, kThenHjmp},
        {"comm_axjmp", "4 5 6", kAsFighter, [](Ctx& c) { c.wk->mvxy.a[0].sp = 0x2FD70; }, {5}, {}},
        {"comm_axjmp", "4 5 6", kAsFighter, [](Ctx& c) { c.wk->mvxy.a[0].sp = px(3); }, {4}, {}},
        {"comm_axjmp", "4 5 6", kAsFighter, [](Ctx& c) { c.wk->mvxy.a[0].sp = -0x28000; }, {6}, {}},
        {"comm_axjmp", "4 5 6", kAsFighter, [](Ctx& c) { c.wk->mvxy.a[0].sp = px(-2); }, {5}, {}},
        {"comm_ayjmp", "4 5 6", kAsFighter, [](Ctx& c) { c.wk->mvxy.a[1].sp = px(1); }, {4}, {}},
        {"comm_ayjmp", "4 5 6", kAsFighter, [](Ctx& c) { c.wk->mvxy.a[1].sp = 0x8000; }, {5}, {}},
        {"comm_ayjmp", "4 5 6", kAsFighter, [](Ctx& c) { c.wk->mvxy.a[1].sp = -0x8000; }, {6}, {}},
        {"comm_ifrlf", "0 4 5", kAsFighter, [](Ctx& c) { c.wk->rl_waza = 1; }, {4}, {}},
        {"comm_ifrlf", "1 4 5", kAsFighter, [](Ctx& c) { c.wk->rl_waza = 1; }, {5}, {}},
        {"comm_ifrlf", "1 4 5", kAsFighter, {}, {4}, {}},
        {"comm_bgrlf", "0 4 5", kAsFighter, [](Ctx& c) { c.wk->position_x = 100, bg_w.bgw[1].pos_x_work = 100; }, {4}, {}},
        {"comm_bgrlf", "0 4 5", kAsFighter, [](Ctx& c) { c.wk->position_x = 101, bg_w.bgw[1].pos_x_work = 100; }, {5}, {}},
        {"comm_bgrlf", "0 4 5", kAsFighter, [](Ctx& c) { c.wk->rl_flag = 0, c.wk->position_x = 100, bg_w.bgw[1].pos_x_work = 100; },
         {4}, {}},
        {"comm_bgrlf", "0 4 5", kAsFighter, [](Ctx& c) { c.wk->rl_flag = 0, c.wk->position_x = 99, bg_w.bgw[1].pos_x_work = 100; },
         {5}, {}},
        {"comm_rljmp", "0 4 5", kAsFighter, [](Ctx& c) { c.wk->rl_flag = 0; }, {4}, {}},
        {"comm_rljmp", "0 4 5", kAsFighter, {}, {5}, {}},
        {"comm_ifcom", "0 4 5", kAsFighter, [](Ctx& c) { c.wk->operator_ = 0; }, {4}, {}},
        {"comm_ifcom", "0 4 5", kAsFighter, [](Ctx& c) { c.wk->operator_ = 1; }, {5}, {}},
        // One-way conditions on registers, heights and vitality.
        {"comm_iflg", "0 10 4", kAsFighter, [](Ctx& c) { c.wk->cmwk[11] = 10; }, {4}, {}},
        {"comm_iflg", "0 10 4", kAsFighter, [](Ctx& c) { c.wk->cmwk[11] = 9; }, {3}, {}},
        {"comm_iflg", "1 10 4", kAsFighter, [](Ctx& c) { c.you->wu.cmwk[11] = 10; }, {4}, {}},
        {"comm_iflg", "1 0 4", kAsObject, {}, {3}, {}},
        {"comm_mpcy", "5 1 4", kAsFighter, [](Ctx& c) { c.wk->xyz[1].cal = px(6); }, {4}, {}},
        {"comm_mpcy", "5 1 4", kAsFighter, [](Ctx& c) { c.wk->xyz[1].cal = px(5) + 0x8000; }, {3}, {}},
        {"comm_mpcy", "5 2 4", kAsFighter, [](Ctx& c) { c.wk->xyz[1].cal = px(4); }, {4}, {}},
        {"comm_mpcy", "5 3 4", kAsFighter, [](Ctx& c) { c.wk->xyz[1].cal = px(5); }, {4}, {}},
        {"comm_mpcy", "5 0 4", kAsFighter, [](Ctx& c) { c.wk->xyz[1].cal = px(6); }, {3}, {}},
        {"comm_epcy", "5 1 4", kAsFighter, [](Ctx& c) { c.you->wu.xyz[1].cal = px(6); }, {4}, {}},
        {"comm_epcy", "1 2 4", kAsObject, {}, {3}, {}},
        {"comm_myhp", "2 50 4", kAsFighter, [](Ctx& c) { c.wk->vital_new = 80; }, {3}, {}},
        {"comm_myhp", "2 50 4", kAsFighter, [](Ctx& c) { c.wk->vital_new = 79; }, {4}, {}},
        {"comm_myhp", "1 50 4", kAsFighter, [](Ctx& c) { c.wk->vital_new = 81; }, {4}, {}},
        {"comm_myhp", "3 50 4", kAsFighter, [](Ctx& c) { c.wk->vital_new = 80; }, {4}, {}},
        {"comm_myhp", "0 33 4", kAsFighter, [](Ctx& c) { Max_vitality = 150, c.wk->vital_new = 49; }, {4}, {}},
        {"comm_emhp", "2 50 4", kAsFighter, [](Ctx& c) { c.wk->vital_new = 160, c.you->wu.vital_new = 79; }, {4}, {}},
        {"comm_emhp", "2 50 4", kAsObject, {}, {3}, {}},
        // The super-art check, on the fighter or an object's owner.
        {"comm_sajp", "1 4", kAsFighter, [](Ctx& c) { c.pl->sa->kind_of_arts = 1, c.pl->sa->ok = -1; }, {4}, {}},
        {"comm_sajp", "1 4", kAsFighter, [](Ctx& c) { c.pl->sa->kind_of_arts = 1, c.pl->sa->ok = 1; }, {3}, {}},
        {"comm_sajp", "1 4", kAsFighter, [](Ctx& c) { c.pl->sa->kind_of_arts = 2, c.pl->sa->ok = -1; }, {3}, {}},
        {"comm_sajp", "1 4", kAsFighter, [](Ctx& c) { c.pl->player_number = 18, c.pl->sa->kind_of_arts = 1, c.pl->sa->ok = -1; }, {3}, {}},
        {"comm_sajp", "1 4", kAsObject,
         [](Ctx& c) { c.eff->my_master = &plw[0].wu, plw[0].wu.work_id = 1, plw[0].sa = &super_arts[0],
                      super_arts[0].kind_of_arts = 1, super_arts[0].ok = -1; },
         {4}, {}},
        {"comm_sajp", "1 4", kAsObject,
         [](Ctx& c) { c.eff->my_master = &plw[0].wu, plw[0].wu.work_id = 16, plw[0].sa = &super_arts[0],
                      super_arts[0].kind_of_arts = 1, super_arts[0].ok = -1; },
         {3}, {}},
        {"comm_sajp", "1 4", kAsObject, {}, {3}, {}},
        // Position: mode 0 the work, 2 the work then its target, else the target.
        {"comm_psxy", "0 40 7", kAsFighter, [](Ctx& c) { c.wk->xyz[0].cal = px(100) + 0x8000, c.wk->xyz[1].cal = px(3) + 0x4000; }, {3},
         [](Ctx& c) {
             // Just the whole-pixel half is replaced: 100.5 becomes 40.5 and 3.25 becomes 7.25.
             // Clearing the fraction would shift slow movement by part of a pixel.
             EXPECT_EQ(c.wk->xyz[0].cal, px(40) + 0x8000);
             EXPECT_EQ(c.wk->xyz[1].cal, px(7) + 0x4000);
             EXPECT_EQ(c.you->wu.xyz[0].cal, 0);
         }},
        {"comm_psxy", "2 40 7", kAsFighter, [](Ctx& c) { c.you->wu.xyz[0].cal = px(160) + 0x4000; }, {3},
         [](Ctx& c) {
             // In mode 2 the work and its target get the same whole pixels, but each keeps its own
             // fraction: none here, a quarter in the target.
             EXPECT_EQ(c.wk->xyz[0].cal, px(40));
             EXPECT_EQ(c.you->wu.xyz[0].cal, px(40) + 0x4000);
             EXPECT_EQ(c.you->wu.xyz[1].cal, px(7));
         }},
        {"comm_psxy", "3 40 7", kAsFighter, {}, {3},
         [](Ctx& c) {
             // A mode other than 0 and 2 moves the target alone, so 3 acts as 1 does.
             EXPECT_EQ(c.wk->xyz[0].cal, 0);
             EXPECT_EQ(c.you->wu.xyz[0].cal, px(40));
         }},
        {"comm_ps_x", "1 40", kAsFighter, {}, {3},
         [](Ctx& c) {
             // The one-axis form writes x and leaves y as it was, on the target in mode 1. For an
             // object without a target the next row expects no change at all.
             EXPECT_EQ(c.wk->xyz[0].cal, 0);
             EXPECT_EQ(c.you->wu.xyz[0].cal, px(40));
             EXPECT_EQ(c.you->wu.xyz[1].cal, 0);
         }},
        {"comm_ps_x", "1 40", kAsObject, {}, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->xyz[0].cal, 0); }},
        {"comm_ps_y", "0 0 5", kAsFighter, {}, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->xyz[1].cal, px(5)); }},
        {"comm_ps_y", "0 0 5", kAsFighter, [](Ctx& c) { bg_w.stage = 20, c.pl->bs2_on_car = 1, bs2_floor[2] = 30; }, {3},
         [](Ctx& c) { EXPECT_EQ(c.wk->xyz[1].cal, px(30)); }},
        {"comm_ps_y", "0 0 40", kAsFighter, [](Ctx& c) { bg_w.stage = 20, c.pl->bs2_on_car = 1, bs2_floor[2] = 30; }, {3},
         [](Ctx& c) { EXPECT_EQ(c.wk->xyz[1].cal, px(40)); }},
        {"comm_ps_y", "0 0 5", kAsFighter, [](Ctx&) { bg_w.stage = 20, bs2_floor[2] = 30; }, {3},
         [](Ctx& c) { EXPECT_EQ(c.wk->xyz[1].cal, px(5)); }},
        {"comm_ps_y", "2 0 5", kAsFighter, [](Ctx& c) { bg_w.stage = 20, c.pl->bs2_on_car = c.you->bs2_on_car = 1, bs2_floor[2] = 30; }, {3},
         [](Ctx& c) {
             // The car floor of 30 raises a height of 5 in mode 0, as long as the stage is 20 and
             // the fighter is on the car; a height of 40 is above it and stays. In mode 2 the
             // floor is not applied, so both end at 5 although both are on the car.
             EXPECT_EQ(c.wk->xyz[1].cal, px(5));
             EXPECT_EQ(c.you->wu.xyz[1].cal, px(5));
         }},
        {"comm_paxy", "2 256 512", kAsFighter, [](Ctx& c) { c.wk->xyz[0].cal = px(10), c.you->wu.xyz[0].cal = px(20); }, {3},
         [](Ctx& c) {
             // The amounts are in 1/256 of a pixel, so 256 is one pixel and 512 two. On x the step
             // follows the facing, and here the same 256 brings the two together: 10 to 11 and 20
             // to 19.
             EXPECT_EQ(c.wk->xyz[0].cal, px(11));
             EXPECT_EQ(c.you->wu.xyz[0].cal, px(19));
             // On y nothing is mirrored, and both rise by 2.
             EXPECT_EQ(c.wk->xyz[1].cal, px(2));
             EXPECT_EQ(c.you->wu.xyz[1].cal, px(2));
         }},
        {"comm_pa_x", "0 -256", kAsFighter, [](Ctx& c) { c.wk->xyz[0].cal = px(10); }, {3},
         [](Ctx& c) { EXPECT_EQ(c.wk->xyz[0].cal, px(9)); }},
        {"comm_pa_y", "1 0 -256", kAsFighter, [](Ctx& c) { c.you->wu.xyz[1].cal = px(5); }, {3},
         [](Ctx& c) {
             // Mode 1 again means the target alone, here 5 - 1 = 4.
             EXPECT_EQ(c.you->wu.xyz[1].cal, px(4));
             EXPECT_EQ(c.wk->xyz[1].cal, 0);
         }},
        {"comm_rvxy", "0 512 0", kAsFighter, [](Ctx& c) { c.wk->rl_flag = 0, c.you->wu.xyz[0].cal = px(100), c.you->wu.xyz[1].cal = px(10); },
         {3},
         [](Ctx& c) {
             // Mode 0 places the work relative to its target. Facing 0 turns the offset of 2
             // pixels round: 100 - 2 = 98. The height is copied from the target with an offset of
             // 0.
             EXPECT_EQ(c.wk->xyz[0].cal, px(98));
             EXPECT_EQ(c.wk->xyz[1].cal, px(10));
         }},
        {"comm_rvxy", "1 256 256", kAsFighter, [](Ctx& c) { c.wk->xyz[0].cal = px(50); }, {3},
         [](Ctx& c) {
             // Mode 1 goes the other way: the target is placed from the work, 50 + 1, and the work
             // itself does not move.
             EXPECT_EQ(c.you->wu.xyz[0].cal, px(51));
             EXPECT_EQ(c.you->wu.xyz[1].cal, px(1));
             EXPECT_EQ(c.wk->xyz[0].cal, px(50));
         }},
        {"comm_rvxy", "2 256 0", kAsFighter, [](Ctx& c) { c.wk->rl_flag = 0, c.you->wu.xyz[0].cal = px(100); }, {3},
         [](Ctx& c) {
             // The two moves run in sequence. The work goes first, 100 - 1 = 99, and the target is
             // then placed from that new position, 99 - 1 = 98. Using the old position would leave
             // the target at another value.
             EXPECT_EQ(c.wk->xyz[0].cal, px(99));
             EXPECT_EQ(c.you->wu.xyz[0].cal, px(98));
         }},
        {"comm_rv_x", "0 512", kAsFighter, [](Ctx& c) { c.wk->xyz[1].cal = px(7), c.you->wu.xyz[0].cal = px(100) + 0x8000; }, {3},
         [](Ctx& c) {
             // Here the target's position is taken whole, fraction included: 100.5 + 2 = 102.5.
             // This differs from comm_psxy, which keeps the work's own fraction.
             EXPECT_EQ(c.wk->xyz[0].cal, px(102) + 0x8000);
             EXPECT_EQ(c.wk->xyz[1].cal, px(7));
         }},
        {"comm_rv_x", "1 512", kAsObject, [](Ctx& c) { c.wk->xyz[0].cal = px(3); }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->xyz[0].cal, px(3)); }},
        {"comm_rv_y", "0 0 512", kAsFighter, [](Ctx& c) { c.wk->xyz[0].cal = px(7), c.you->wu.xyz[1].cal = px(10); }, {3},
         [](Ctx& c) {
             // The y form has no facing to follow: 10 + 2, with x untouched.
             EXPECT_EQ(c.wk->xyz[1].cal, px(12));
             EXPECT_EQ(c.wk->xyz[0].cal, px(7));
         }},
        {"comm_asxy", "2", kAsFighter, [](Ctx& c) { c.wk->xyz[0].cal = px(10), c.wk->xyz[1].cal = px(10); }, {3},
         [](Ctx& c) {
             // The steps are 8 and -4 in 1/256 of a pixel, added to the full position, so a move
             // this small changes just the fraction. The next row, facing the other way, subtracts
             // the x step.
             EXPECT_EQ(c.wk->xyz[0].cal, px(10) + 8 * 256);
             EXPECT_EQ(c.wk->xyz[1].cal, px(10) - 4 * 256);
         }},
        {"comm_asxy", "2", kAsFighter, [](Ctx& c) { c.wk->rl_flag = 0, c.wk->xyz[0].cal = px(10); }, {3},
         [](Ctx& c) { EXPECT_EQ(c.wk->xyz[0].cal, px(10) - 8 * 256); }},
        // Motion.
        {"comm_mxyt", "2", kAsFighter, {}, {3},
         [](Ctx& c) {
             const WORK_MVXY& m = c.wk->mvxy;
             // The row number is kept in the record along with the values loaded from that row.
             EXPECT_EQ(m.index, 2);
             // Table values are in 1/256 of a pixel and are widened by 256 on loading: 512 * 256
             // is 0x20000, or 2 pixels.
             EXPECT_EQ(m.a[0].sp, 512 * 256);
             EXPECT_EQ(m.d[0].sp, -256 * 256);
             EXPECT_EQ(m.kop[0], 1);
             EXPECT_EQ(m.a[1].sp, 768 * 256);
             EXPECT_EQ(m.kop[1], 2);
         }},
        {"comm_mxyt", "0", kAsFighter, [](Ctx& c) { c.wk->mvxy = WORK_MVXY{{{5}, {6}}, {{7}, {8}}, {1, 2}, 4}; }, {3},
         [](Ctx& c) {
             const WORK_MVXY& m = c.wk->mvxy;
             // Row 0 clears the motion but not the index, which still holds the 4 set before the
             // run.
             EXPECT_EQ(m.index, 4);
             // The values joined by \"or\" give 0 only if each of them is 0.
             EXPECT_EQ(m.a[0].sp | m.a[1].sp | m.d[0].sp | m.d[1].sp | m.kop[0] | m.kop[1], 0);
         }},
        {"comm_mvix", "2", kAsFighter, [](Ctx& c) { c.wk->mvxy.a[0].sp = 5; }, {3},
         [](Ctx& c) {
             // Changes the index alone and loads nothing from the table, so the 5 set before
             // stays.
             EXPECT_EQ(c.wk->mvxy.index, 2);
             EXPECT_EQ(c.wk->mvxy.a[0].sp, 5);
         }},
        // Facing, display and drawing.
        {"comm_flip", "", kAsFighter, {}, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->rl_flag, 0); }},
        {"comm_srlf", "1", kAsFighter, [](Ctx& c) { c.wk->rl_flag = 0, c.wk->rl_waza = 1; }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->rl_flag, 1); }},
        {"comm_srlf", "0", kAsFighter, [](Ctx& c) { c.wk->rl_waza = 1; }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->rl_flag, 0); }},
        {"comm_srlf", "0", kAsFighter, [](Ctx& c) { c.wk->rl_flag = 0, c.wk->rl_waza = 1; }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->rl_flag, 0); }},
        {"comm_kage", "3 4 5", kAsFighter, {}, {3},
         [](Ctx& c) {
             EXPECT_EQ(c.wk->kage_hx, 3);
             EXPECT_EQ(c.wk->kage_hy, 4);
             EXPECT_EQ(c.wk->kage_char, 5);
         }},
        {"comm_dspf", "2", kAsFighter, {}, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->disp_flag, 2); }},
        {"comm_ccch", "1 0x10", kAsFighter, [](Ctx& c) { c.wk->extra_col = 0x2FF8; }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->extra_col, 0x2008); }},
        {"comm_ccch", "0 0x123", kAsFighter, [](Ctx& c) { c.wk->extra_col = 0x2FF8; }, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->extra_col, 0x123); }},
        {"comm_imgs", "0 7", kAsFighter, {}, {3},
         [](Ctx& c) {
             // The first parameter picks who is affected: 0 the fighter, 1 the opponent.
             EXPECT_EQ(c.pl->image_setup_flag, 2);
             EXPECT_EQ(c.pl->image_data_index, 7);
             EXPECT_EQ(c.you->image_setup_flag, 0);
         }},
        {"comm_imgs", "1 7", kAsFighter, {}, {3},
         [](Ctx& c) {
             EXPECT_EQ(c.pl->image_setup_flag, 0);
             EXPECT_EQ(c.you->image_setup_flag, 2);
             EXPECT_EQ(c.you->image_data_index, 7);
         }},
        {"comm_imgs", "5 7", kAsFighter, {}, {3},
         [](Ctx& c) {
             // A first parameter that is neither 0 nor 1 reaches both fighters.
             EXPECT_EQ(c.pl->image_setup_flag, 2);
             EXPECT_EQ(c.you->image_setup_flag, 2);
         }},
        {"comm_imgs", "2 7", kAsObject, [](Ctx& c) { c.wk->target_adrs = &c.you->wu; }, {3},
         [](Ctx& c) {
             // An object has no such fields itself, and the command does not reach through to its
             // target either, even with one set.
             EXPECT_EQ(c.you->image_setup_flag, 0);
             beyond_kept(c);
         }},
        {"comm_imgc", "1", kAsFighter, [](Ctx& c) { c.pl->image_setup_flag = c.you->image_setup_flag = 2; }, {3},
         [](Ctx& c) {
             // Clears by the same choice as comm_imgs: 1 means the opponent, so the fighter's own
             // flag stays at 2.
             EXPECT_EQ(c.pl->image_setup_flag, 2);
             EXPECT_EQ(c.you->image_setup_flag, 0);
         }},
        {"comm_imgc", "-3", kAsFighter, [](Ctx& c) { c.pl->image_setup_flag = c.you->image_setup_flag = 2; }, {3},
         [](Ctx& c) {
             // Negative values fall under \"both\" as well.
             EXPECT_EQ(c.pl->image_setup_flag, 0);
             EXPECT_EQ(c.you->image_setup_flag, 0);
         }},
        {"comm_imgc", "0", kAsObject, {}, {3}, beyond_kept},
        // Effects, sounds, screen.
        {"comm_exec", "35 0x1234", kAsFighter, {}, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->my_bright_level, 0x34); }},
        {"comm_sse", "9", kAsFighter, {}, {3},
         [](Ctx& c) {
             EXPECT_EQ(sound_request_calls.count, 1u);
             EXPECT_EQ(sound_request_calls.number, 9);
             // The request carries the work that made it, not just the number.
             EXPECT_EQ(sound_request_calls.wk, c.wk);
         }},
        {"comm_sse", "0x800", kAsFighter, {}, {3},
         [](Ctx&) {
             // The random index moves on before it is read, so entry 1 of the table decides. Its
             // low four bits are added to 5, giving numbers 5 to 20. The index is asserted first,
             // because the next line depends on it.
             ASSERT_EQ(Random_ix16, 1);
             EXPECT_EQ(sound_request_calls.number, 5 + (random_tbl_16[1] & 15));
         }},
        {"comm_sse", "0", kAsFighter, {}, {3}, [](Ctx&) { EXPECT_EQ(sound_request_calls.count, 0u); }},
        {"comm_quax", "7", kAsFighter, {}, {3}, [](Ctx&) { EXPECT_EQ(bg_w.quake_x_index, 7); }},
        {"comm_quay", "40", kAsFighter, {}, {3},
         [](Ctx&) {
             EXPECT_EQ(bg_w.quake_y_index, 40);
             // A vertical quake asks for a vibration on both pads. The request is filed under the
             // priority of its own entry in pulreq: 40 leads to entry 44, and 2 to entry 40.
             EXPECT_EQ(vib_req[0][pulreq[44].prio], 44);
             EXPECT_EQ(vib_req[1][pulreq[44].prio], 44);
         }},
        {"comm_quay", "2", kAsFighter, {}, {3}, [](Ctx&) { EXPECT_EQ(vib_req[0][pulreq[40].prio], 40); }},
        {"comm_mpos", "0x1FF 10 -20", kAsFighter, {}, {3},
         [](Ctx& c) {
             // The mark is stored in a byte, so 0x1FF arrives as 0xFF.
             EXPECT_EQ(c.wk->att.hit_mark, 0xFF);
             EXPECT_EQ(c.wk->hit_mark_x, 10);
             EXPECT_EQ(c.wk->hit_mark_y, -20);
         }},
        // The fighter and its opponent.
        {"comm_stop", "6 3 1", kAsFighter, [](Ctx& c) { c.wk->dm_stop = 5, c.pl->sa_stop_flag = 1, Game_timer = 1234; }, {3},
         [](Ctx& c) {
             // The fighter's damage stop is dropped in favour of the new hit stop: 6 for itself
             // and 3 for the opponent.
             EXPECT_EQ(c.wk->dm_stop, 0);
             EXPECT_EQ(c.wk->hit_stop, 6);
             EXPECT_EQ(c.you->wu.hit_stop, 3);
             EXPECT_EQ(c.you->sa_stop_sai, 1);
             // The stop state changes hands: the fighter's own flag goes from 1 to 0, the
             // opponent's becomes 2, and the game timer of that moment is noted with it.
             EXPECT_EQ(c.pl->sa_stop_flag, 0);
             EXPECT_EQ(c.you->sa_stop_flag, 2);
             EXPECT_EQ(c.you->just_sa_stop_timer, 1234);
             // The stand-alone recorder counts both calls and keeps the arguments of the latest,
             // which is the one for the opponent with its 3.
             EXPECT_EQ(setup_shell_hit_stop_calls.count, 2u);
             EXPECT_EQ(setup_shell_hit_stop_calls.wk, &c.you->wu);
             EXPECT_EQ(setup_shell_hit_stop_calls.tm, 3);
             EXPECT_EQ(setup_shell_hit_stop_calls.fl, 0);
         }},
        {"comm_stop", "6 4 0", kAsFighter, {}, {3}, [](Ctx& c) { EXPECT_EQ(c.you->sa_stop_sai, 0); }},
        {"comm_stop", "6 10 0", kAsFighter, {}, {3}, [](Ctx& c) { EXPECT_EQ(c.you->sa_stop_sai, 6); }},
        {"comm_stop", "6 3 0", kAsObject, [](Ctx& c) { c.wk->target_adrs = &c.you->wu; }, {3},
         [](Ctx& c) {
             // For an object the whole command is skipped: neither its own hit stop nor anything
             // on the target is set, although a target is there.
             EXPECT_EQ(c.wk->hit_stop, 0);
             EXPECT_EQ(c.you->wu.hit_stop, 0);
             EXPECT_EQ(c.you->sa_stop_flag, 0);
             EXPECT_EQ(setup_shell_hit_stop_calls.count, 0u);
             beyond_kept(c);
         }},
        {"comm_stop", "6 3 0", kAsFighter, [](Ctx& c) { c.wk->target_adrs = nullptr; }, {3},
         [](Ctx& c) {
             // Without a target a fighter gets no stop either, not even its own 6.
             EXPECT_EQ(c.wk->hit_stop, 0);
             EXPECT_EQ(setup_shell_hit_stop_calls.count, 0u);
         }},
        {"comm_smhf", "1", kAsFighter, {}, {3}, [](Ctx& c) { EXPECT_EQ(c.wk->meoshi_hit_flag, 1); }},
        {"comm_ngme", "", kAsFighter, [](Ctx& c) { c.wk->hit_adrs = &c.you->wu; }, {3},
         [](Ctx& c) { EXPECT_EQ(std::vector<s16>(c.you->wu.routine_no + 1, c.you->wu.routine_no + 4), (std::vector<s16>{3, 1, 1})); }},
        {"comm_ngme", "", kAsObject, {}, {3}, {}},
        {"comm_ngem", "", kAsFighter, [](Ctx& c) { c.wk->hit_adrs = &c.you->wu; }, {3},
         [](Ctx& c) { EXPECT_EQ(std::vector<s16>(c.you->wu.routine_no + 1, c.you->wu.routine_no + 4), (std::vector<s16>{3, 2, 1})); }},
        {"comm_ccfl", "", kAsFighter, [](Ctx& c) { c.pl->caution_flag = 1; }, {3}, [](Ctx& c) { EXPECT_EQ(c.pl->caution_flag, 0); }},
        {"comm_ccfl", "", kAsObject, {}, {3}, beyond_kept},
        {"comm_atmf", "1 9", kAsFighter, {}, {3},
         [](Ctx& c) {
             EXPECT_EQ(c.pl->atemi_flag, 1);
             EXPECT_EQ(c.pl->atemi_point, 9);
         }},
        {"comm_atmf", "1 9", kAsObject, {}, {3}, beyond_kept},
        {"comm_scmd", "33", kAsFighter, {}, {3}, [](Ctx& c) { EXPECT_EQ(c.pl->cmd_request, 33); }},
        {"comm_scmd", "33", kAsObject, {}, {3}, beyond_kept},
        {"comm_exbgs", "", kAsFighter, {}, {3}, {}},
        {"comm_exbgc", "", kAsFighter, {}, {3}, {}},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const CommandRow& r = rows[i];
        const std::string command = std::string(r.op) + " " + r.params;
        SCOPED_TRACE("row " + std::to_string(i) + ": " + command);
        Ctx c{};
        // The empty lambda stands in for a null `before`, as play calls that step without testing
        // it.
        EXPECT_EQ(play(&c, r.who, command, r.before ? r.before : [](Ctx&) {}, r.shows.size(), r.script), r.shows);
        // A set that failed to install would spoil the rows that follow too, so the test ends
        // here.
        if (HasFatalFailure()) return;
        if (r.after) r.after(c);
    }
}

// The jump registers: stored by their command, taken by their command and
// by their special action, each with the back address.
TEST_F(ScriptCommands, JumpRegisters) {
    // The eight registers work alike, so one row holds the three names and the member that belong
    // together: the command that fills it, the command that jumps through it, and the special
    // action doing the same.
    struct Jump {
        const char* set;
        const char* use;
        const char* special;
        // A pointer to member, applied as wk->*reg, so one body of checks serves every register.
        CHCMD WORK::*reg;
    } jumps[] = {
        {"comm_rja", "comm_uja", "@uja", &WORK::cmja},     {"comm_rja2", "comm_uja2", "@uja2", &WORK::cmj2},
        {"comm_rja3", "comm_uja3", "@uja3", &WORK::cmj3},  {"comm_rja4", "comm_uja4", "@uja4", &WORK::cmj4},
        {"comm_rja5", "comm_uja5", "@uja5", &WORK::cmj5},  {"comm_rja6", "comm_uja6", "@uja6", &WORK::cmj6},
        {"comm_rja7", "comm_uja7", "@uja7", &WORK::cmj7},  {"comm_rmja", "comm_umja", "@umja", &WORK::cmms},
    };
    for (const Jump& j : jumps) {
        SCOPED_TRACE(j.set);
        Ctx c{};
        // Filling a register does not jump: the script goes on to sprite 3, and the checked value
        // is animation b, step 2.
        EXPECT_EQ(play(&c, kAsFighter, std::string(j.set) + " 0 b 2", [](Ctx&) {}, 1), std::vector<int>{3});
        reg(c.wk->*j.reg, 0, 1, 2);
        // Only this register names animation b; the others are empty.
        for (const std::string& use : {std::string(j.use), "comm_wceq 0 0 " + std::string(j.special)}) {
            // play builds a new work for each use, so the register is set by hand here and not
            // left over from the run above.
            EXPECT_EQ(play(&c, kAsFighter, use, [&](Ctx& w) { to_b2(w.wk->*j.reg); }, 1), std::vector<int>{22}) << use;
            // Both ways of taking the jump must note step 3 as the way back, including the one
            // that goes through a branch target.
            back_here(c);
        }
    }
}

// The speed commands on one axis of the motion record; the other axis holds
// 0x77 and 0x88 throughout.
TEST_F(ScriptCommands, SpeedCommandsInAScript) {
    // The first parameter picks the value to change: 0 the first, 1 the second, 2 both. Scaling
    // with 3 changes neither, while setting with 3 or more writes the third parameter to kop.
    // Scaling multiplies before it divides: -0x30001 * 1 / 2 gives -0x18000, where an arithmetic
    // shift would give -0x18001. In the set commands an operation of 9 stores the operand, 1 * 256
    // = 0x100.
    struct Speed {
        const char* op;
        const char* params;
        int axis;
        s32 a, d;              // before
        s32 a_after, d_after;  // after
        s16 kop_after;
    } rows[] = {
        // Scaling: a 32-bit product divided toward zero.
        {"comm_schx", "0 1 2", 0, 0x30001, 0x100, 0x18000, 0x100, 0},
        {"comm_schx", "0 1 2", 0, -0x30001, 0x100, -0x18000, 0x100, 0},
        {"comm_schx", "1 3 1", 0, 0x100, 0x100, 0x100, 0x300, 0},
        {"comm_schx", "2 1 2", 0, 0x100, 0x200, 0x80, 0x100, 0},
        {"comm_schx", "3 1 2", 0, 0x100, 0x200, 0x100, 0x200, 0},
        {"comm_schy", "0 1 2", 1, -0x30001, 0x100, -0x18000, 0x100, 0},
        // Setting: the operation with pat × 256, or the mode for koc past 2.
        {"comm_sstx", "0 1 1", 0, 0x1FF, 0, 0x100, 0, 0},
        {"comm_sstx", "0 2 1", 0, 0x1, 0, 0x101, 0, 0},
        {"comm_sstx", "0 3 2", 0, 0x10, 0, 0x210, 0, 0},
        {"comm_sstx", "0 4 2", 0, 0, 0, -0x200, 0, 0},
        {"comm_sstx", "0 5 2", 0, 3, 0, 0x600, 0, 0},
        {"comm_sstx", "0 6 2", 0, -0x1001, 0, -8, 0, 0},
        {"comm_sstx", "0 9 1", 0, 0x55, 0, 0x100, 0, 0},
        {"comm_sstx", "1 3 1", 0, 0x55, 0x10, 0x55, 0x110, 0},
        {"comm_sstx", "2 9 1", 0, 0x55, 0x66, 0x100, 0x100, 0},
        {"comm_sstx", "5 0 7", 0, 0x55, 0x66, 0x55, 0x66, 7},
        {"comm_ssty", "1 3 1", 1, 0x55, 0x10, 0x55, 0x110, 0},
        {"comm_ssty", "3 0 4", 1, 0x55, 0x66, 0x55, 0x66, 4},
    };
    for (const Speed& r : rows) {
        const std::string command = std::string(r.op) + " " + r.params;
        SCOPED_TRACE(command);
        // The axis is 0 or 1, so this names the one that must stay untouched.
        const int other = 1 - r.axis;
        Ctx c{};
        // The lambda captures the row. play takes its `before` as a template parameter for this
        // reason; a plain Step pointer cannot hold a lambda with captures.
        EXPECT_EQ(play(&c, kAsFighter, command,
                       [&](Ctx& w) {
                           WORK_MVXY& m = w.wk->mvxy;
                           m.a[r.axis].sp = r.a;
                           m.d[r.axis].sp = r.d;
                           // Two different marks, so a write to the wrong axis and a swap of the
                           // two values both show.
                           m.a[other].sp = 0x77;
                           m.d[other].sp = 0x88;
                       },
                       1),
                  std::vector<int>{3});
        if (HasFatalFailure()) return;
        const WORK_MVXY& m = c.wk->mvxy;
        EXPECT_EQ(m.a[r.axis].sp, r.a_after);
        EXPECT_EQ(m.d[r.axis].sp, r.d_after);
        EXPECT_EQ(m.kop[r.axis], r.kop_after);
        EXPECT_EQ(m.a[other].sp, 0x77);
        EXPECT_EQ(m.d[other].sp, 0x88);
        EXPECT_EQ(m.kop[other], 0);
    }
}

// Parameters the set check refuses, run on the handler itself as the
// record loop would at step 2: its result and where the loop stands.
TEST_F(ScriptCommands, RefusedParametersOnTheHandler) {
    // These records are built by hand and passed to the handler, so the text builder and the check
    // made on installing a set do not come into play.
    struct Call {
        const char* op;
        s16 koc, ix, pat;
        Step before;
        s32 result;
        // A target t is turned into (t - 2) * 4 and the loop then adds 4, so target 0 leaves -8
        // here and ends at -4. For 0x6003 the product is 0x18004, cut to 0x8004 in 16 bits, which
        // is -32764.
        s16 cg_ix;  // the loop then adds one record when the result is 1
        Step after;
    } calls[] = {
        // Absolute target 0: one record before the first.
        {"comm_wceq", 0, 0, 0, {}, 1, -8, {}},
        // The bits 0x6000 are absolute too: (t - 2) × 4 in 16 bits.
        {"comm_wceq", 0, 0, 0x6003, {}, 1, -32764, {}},
        {"comm_wceq", 0, 0, 0x2010, {}, 0, 4,
         [](Ctx& c) {
             // The low part 0x10 asks for special action 16, past the last one. The handler then
             // returns 0, marks the frame with type 0xFF and sprite 0, and leaves the position on
             // the command. The following row divides by zero: the register keeps its 9 and the
             // script goes on.
             EXPECT_EQ(c.wk->cg_type, 0xFF);
             EXPECT_EQ(c.wk->cg_number, 0);
         }},
        {"comm_wset", 0, 6, 0, [](Ctx& c) { c.wk->cmwk[0] = 9; }, 1, 4, [](Ctx& c) { EXPECT_EQ(c.wk->cmwk[0], 9); }},
    };
    for (const Call& k : calls) {
        SCOPED_TRACE(std::string(k.op) + " " + std::to_string(k.pat));
        // The installed script holds a harmless command in the place of the one under test, so
        // that the set passes its check.
        Ctx c = start(kAsFighter, charset(nullptr, "comm_dummy"));
        if (HasFatalFailure()) return;
        set_char_move_init(c.wk, 0, 0);
        if (k.before) k.before(c);
        // Handlers work from the position of their own command, so it has to stand on step 2 as it
        // would inside the loop.
        c.wk->cg_ix = 4;  // on the command at step 2
        const int op = charset_op::opcode_of(k.op);
        // A misspelt name gives a negative number, which must not be used as an index into the
        // handler table.
        ASSERT_GE(op, 0);
        const CHCMD cmd{static_cast<u16>(op), k.koc, k.ix, k.pat};
        // A result of 1 lets the record loop carry on from cg_ix, and 0 ends the call. Position
        // and result are therefore checked together.
        EXPECT_EQ(decode_chcmd[op](c.wk, &cmd), k.result);
        EXPECT_EQ(c.wk->cg_ix, k.cg_ix);
        if (k.after) k.after(c);
    }
    // The log is read once after the loop; the row with special action 16 is the one that writes
    // this message.
    EXPECT_NE(log().find("special action above 15"), std::string::npos) << log();
}

}  // namespace
