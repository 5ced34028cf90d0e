// Script commands that move the script position or set script registers
// and values, the special actions of branch targets, and the opcode table.
#include <iterator>
#include <string_view>

#include "Source/Game/anim/char_cmd.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset_opcodes.h"
#include "Source/Game/anim/cmd_list.h"
#include "Source/Game/fighters/plw.h"

namespace {

// The code word is set to 0, so the jumping command's own opcode does not travel with the address.
CHCMD address(s16 koc, s16 ix, s16 pat) { return CHCMD{0, koc, ix, pat}; }

void store(CHCMD& reg, const CHCMD* cmd) {
    reg.koc = cmd->koc;
    reg.ix = cmd->ix;
    reg.pat = cmd->pat;
}

// Leaves reg.code alone, which lets comm_for put its count there before the call. pat is a step
// counted from 1.
void here(const WORK* wk, CHCMD& reg, s16 pat) {
    reg.koc = wk->now_koc;
    reg.ix = wk->char_index;
    reg.pat = pat;
}

// Records the back address while the work still stands at the old position, then jumps; the
// reverse order would record the destination.
s32 back_and_take(WORK* wk, const CHCMD& adr) {
    setup_comm_back(wk);
    return comm_take(wk, adr, 0);
}

// A loop end: the count runs down and the body is taken again until it
// reaches 0 (a count of 0 or 1 runs the body once).
s32 loop_end(WORK* wk, CHCMD& loop) {
    // No loop is open. Without this test the decrement would pass 0 and the body would be taken
    // again.
    if (loop.code == 0) return 1;
    // The body has already run once when its end is reached. With a count of 3, the ends leave 2
    // and 1 and repeat, then 0 and go on: three runs in all.
    if (--loop.code == 0) return 1;
    return comm_take(wk, loop, 1);
}

// Keeps the low 16 bits, so results run round instead of saturating: 32767 + 2 becomes -32767.
s16 wrap(s32 v) { return static_cast<s16>(static_cast<u16>(static_cast<u32>(v))); }

// The register arithmetic of comm_wset and comm_wswk; a division by 0
// keeps the value.
void operate(s16& r, s32 op, s16 v) {
    switch (op) {
    case 1: r = static_cast<s16>(r & v); break;
    case 2: r = static_cast<s16>(r | v); break;
    case 3: r = wrap(r + v); break;
    case 4: r = wrap(r - v); break;
    // Only the low 16 bits of the product remain: 300 * 300 = 90000 is stored as 90000 - 65536 =
    // 24464.
    case 5: r = wrap(static_cast<s32>(static_cast<u32>(r) * static_cast<u32>(v))); break;
    case 6:
        // The quotient is cut toward zero, so -7 / 2 gives -3. The wrap matters for -32768 / -1,
        // whose result 32768 does not fit and is stored as -32768.
        if (v != 0) r = wrap(static_cast<s32>(r) / v);
        break;
    // Every other operation number, 0 included, simply sets the register.
    default: r = v; break;
    }
}

// Guards the commands whose koc is a free index; for a refused one they change nothing and the
// script goes on.
bool routine_index(s32 i) { return i >= 0 && i < 8; }

}  // namespace

s32 comm_dummy(WORK*, const CHCMD*) { return 1; }

s32 comm_roa(WORK* wk, const CHCMD*) {
    // Steps count from 1, so a pat of 0 can mean that no address is set. The current animation's
    // first step is then entered, and later calls find it there.
    if (wk->cmoa.pat == 0) here(wk, wk->cmoa, 1);
    return comm_take(wk, wk->cmoa, 0);
}

s32 comm_end(WORK* wk, const CHCMD* cmd) {
    // The loop adds one record after a return of 1, hence the 2: with cgd_type 8 and pat 3, cg_ix
    // becomes 8 and then 16, the start of the third record.
    wk->cg_ix = static_cast<s16>((cmd->pat - 2) * wk->cgd_type);
    return 1;
}

s32 comm_jmp(WORK* wk, const CHCMD* cmd) { return back_and_take(wk, address(cmd->koc, cmd->ix, cmd->pat)); }

// Differs from comm_jmp only in the last argument of comm_take, 1, which keeps the posture and
// move kind.
s32 comm_jpss(WORK* wk, const CHCMD* cmd) {
    setup_comm_back(wk);
    return comm_take(wk, address(cmd->koc, cmd->ix, cmd->pat), 1);
}

s32 comm_jsr(WORK* wk, const CHCMD* cmd) {
    // Saves the step after this record, so that comm_ret does not run the call again. There is one
    // such register, and a further comm_jsr overwrites it.
    here(wk, wk->cmsw, comm_next_step(wk));
    return comm_take(wk, address(cmd->koc, cmd->ix, cmd->pat), 0);
}

s32 comm_ret(WORK* wk, const CHCMD*) { return comm_take(wk, wk->cmsw, 0); }

s32 comm_sps(WORK* wk, const CHCMD* cmd) {
    wk->pat_status = static_cast<u8>(cmd->pat);
    return 1;
}

s32 comm_setr(WORK* wk, const CHCMD* cmd) {
    if (routine_index(cmd->koc)) wk->routine_no[cmd->koc] = cmd->ix;
    return 1;
}

s32 comm_addr(WORK* wk, const CHCMD* cmd) {
    if (routine_index(cmd->koc)) wk->routine_no[cmd->koc] = wrap(wk->routine_no[cmd->koc] + cmd->ix);
    return 1;
}

s32 comm_for(WORK* wk, const CHCMD* cmd) {
    // The count lives in the code word of the loop register, beside the address of the body's
    // first step.
    wk->cmlp.code = static_cast<u16>(comm_value(wk, cmd->pat));
    here(wk, wk->cmlp, comm_next_step(wk));
    return 1;
}

s32 comm_nex(WORK* wk, const CHCMD*) { return loop_end(wk, wk->cmlp); }

// A second register, so that a loop can run inside one made by comm_for without disturbing its
// count.
s32 comm_for2(WORK* wk, const CHCMD* cmd) {
    wk->cml2.code = static_cast<u16>(comm_value(wk, cmd->pat));
    here(wk, wk->cml2, comm_next_step(wk));
    return 1;
}

s32 comm_nex2(WORK* wk, const CHCMD*) { return loop_end(wk, wk->cml2); }

// Makes a pair: SET stores an address and goes on, USE jumps to it later. USE leaves the register
// filled, so one SET serves repeated jumps.
#define KOVAL_JUMP_REGISTER(SET, USE, REG)               \
    s32 SET(WORK* wk, const CHCMD* cmd) {                \
        store(wk->REG, cmd);                             \
        return 1;                                        \
    }                                                    \
    s32 USE(WORK* wk, const CHCMD*) { return back_and_take(wk, wk->REG); }
KOVAL_JUMP_REGISTER(comm_rja, comm_uja, cmja)
KOVAL_JUMP_REGISTER(comm_rja2, comm_uja2, cmj2)
KOVAL_JUMP_REGISTER(comm_rja3, comm_uja3, cmj3)
KOVAL_JUMP_REGISTER(comm_rja4, comm_uja4, cmj4)
KOVAL_JUMP_REGISTER(comm_rja5, comm_uja5, cmj5)
KOVAL_JUMP_REGISTER(comm_rja6, comm_uja6, cmj6)
KOVAL_JUMP_REGISTER(comm_rja7, comm_uja7, cmj7)
KOVAL_JUMP_REGISTER(comm_rmja, comm_umja, cmms)
#undef KOVAL_JUMP_REGISTER

#define KOVAL_STORE(NAME, REG)                \
    s32 NAME(WORK* wk, const CHCMD* cmd) {    \
        store(wk->REG, cmd);                  \
        return 1;                             \
    }
KOVAL_STORE(comm_mdat, cmmd)
KOVAL_STORE(comm_ydat, cmyd)
KOVAL_STORE(comm_cafr, cmcf)
KOVAL_STORE(comm_care, cmcr)
KOVAL_STORE(comm_ngda, cmyd)
#undef KOVAL_STORE

s32 comm_ixfw(WORK* wk, const CHCMD* cmd) {
    // The - 1 allows for the record the loop adds afterwards: pat 1 changes nothing here and lands
    // on the next record.
    wk->cg_ix = static_cast<s16>(wk->cg_ix + (cmd->pat - 1) * wk->cgd_type);
    return 1;
}

s32 comm_ixbw(WORK* wk, const CHCMD* cmd) {
    // The + 1 makes up for the same added record: pat 1 goes back two and then forward one, to the
    // previous record.
    wk->cg_ix = static_cast<s16>(wk->cg_ix - (cmd->pat + 1) * wk->cgd_type);
    return 1;
}

s32 comm_gets(WORK* wk, const CHCMD*) {
    read_anim_header(wk);
    return 1;
}

// The indices are fixed, so no range check is needed as in comm_setr; all three values are always
// written.
s32 comm_s123(WORK* wk, const CHCMD* cmd) {
    wk->routine_no[1] = cmd->koc;
    wk->routine_no[2] = cmd->ix;
    wk->routine_no[3] = cmd->pat;
    return 1;
}

s32 comm_s456(WORK* wk, const CHCMD* cmd) {
    wk->routine_no[4] = cmd->koc;
    wk->routine_no[5] = cmd->ix;
    wk->routine_no[6] = cmd->pat;
    return 1;
}

s32 comm_a123(WORK* wk, const CHCMD* cmd) {
    wk->routine_no[1] = wrap(wk->routine_no[1] + cmd->koc);
    wk->routine_no[2] = wrap(wk->routine_no[2] + cmd->ix);
    wk->routine_no[3] = wrap(wk->routine_no[3] + cmd->pat);
    return 1;
}

s32 comm_a456(WORK* wk, const CHCMD* cmd) {
    wk->routine_no[4] = wrap(wk->routine_no[4] + cmd->koc);
    wk->routine_no[5] = wrap(wk->routine_no[5] + cmd->ix);
    wk->routine_no[6] = wrap(wk->routine_no[6] + cmd->pat);
    return 1;
}

s32 comm_back(WORK* wk, const CHCMD*) { return comm_take(wk, wk->cmbk, 0); }

s32 comm_wset(WORK* wk, const CHCMD* cmd) {
    // The mask keeps the register number within 0..15 whatever the script holds: 17 reaches
    // register 1.
    operate(wk->cmwk[cmd->koc & 15], cmd->ix, cmd->pat);
    return 1;
}

s32 comm_wswk(WORK* wk, const CHCMD* cmd) {
    // pat names the register holding the operand, not the operand itself, so a divisor of 0 may
    // turn up while running; operate then keeps the old value.
    operate(wk->cmwk[cmd->koc & 15], cmd->ix, wk->cmwk[cmd->pat & 15]);
    return 1;
}

s32 comm_wadd(WORK* wk, const CHCMD* cmd) {
    s16& r = wk->cmwk[cmd->koc & 15];
    // Adding and then masking makes a cyclic counter: with ix 1 and pat 7 a register at 7 becomes
    // 8 & 7 = 0. A pat of -1 keeps all the bits.
    r = static_cast<s16>(wrap(r + cmd->ix) & cmd->pat);
    return 1;
}

s32 comm_wadd2(WORK* wk, const CHCMD* cmd) {
    s16& r = wk->cmwk[cmd->koc & 15];
    r = static_cast<s16>(wrap(r + wk->cmwk[cmd->ix & 15]) & cmd->pat);
    return 1;
}

// Makes a pair that differs in the right-hand side: a literal ix for the first, the register
// numbered ix & 15 for the second. A failed comparison goes on with the next record.
#define KOVAL_COMPARE(NAME, NAME2, OP)                                                   \
    s32 NAME(WORK* wk, const CHCMD* cmd) {                                               \
        return wk->cmwk[cmd->koc & 15] OP cmd->ix ? decord_if_jump(wk, cmd, cmd->pat) : 1; \
    }                                                                                    \
    s32 NAME2(WORK* wk, const CHCMD* cmd) {                                              \
        return wk->cmwk[cmd->koc & 15] OP wk->cmwk[cmd->ix & 15] ? decord_if_jump(wk, cmd, cmd->pat) : 1; \
    }
KOVAL_COMPARE(comm_wceq, comm_wceq2, ==)
KOVAL_COMPARE(comm_wcne, comm_wcne2, !=)
KOVAL_COMPARE(comm_wcgt, comm_wcgt2, >)
KOVAL_COMPARE(comm_wclt, comm_wclt2, <)
#undef KOVAL_COMPARE

s32 comm_retmj(WORK* wk, const CHCMD*) {
    // If the place cannot be pointed at, the command stops here, with cg_ix and meoshi_jump_flag
    // unchanged.
    if (!comm_point_at(wk, wk->cmb2.koc, wk->cmb2.ix)) return 0;
    // A raw record offset, checked when the loop next reads there.
    wk->cg_ix = wk->cmb2.pat;
    // Comes after cg_ix is restored, so that it reads for the animation now pointed at.
    read_anim_header(wk);
    if (PLW* pl = comm_fighter(wk)) pl->meoshi_jump_flag = 0;
    // Not 1, because the step to the next record would move cg_ix off the offset just restored.
    return 0;
}

s32 comm_abbak(WORK* wk, const CHCMD*) { return comm_take(wk, wk->cmb3, 0); }

// Stores the address and also marks it as usable in hsjp_ok, which comm_uhsja takes back when it
// jumps.
s32 comm_rhsja(WORK* wk, const CHCMD* cmd) {
    store(wk->cmhs, cmd);
    if (PLW* pl = comm_fighter(wk)) pl->hsjp_ok = 1;
    return 1;
}

s32 comm_uhsja(WORK* wk, const CHCMD*) {
    setup_comm_back(wk);
    if (PLW* pl = comm_fighter(wk)) pl->hsjp_ok = 0;
    return comm_take(wk, wk->cmhs, 0);
}

// Special actions 11 and 12 end a loop like their commands; 13 continues
// at the marked step.
s32 comm_wca(WORK* wk, const CHCMD*) {
    char_move_wca_init(wk);
    return 1;
}

// Indexed by the number n of a special target: 0x200B gives 11, comm_nex. The order must follow
// charset_op::kSpecial by hand, since the name check below covers only kInfo.
const CommHandler decode_if_lever[16] = {comm_dummy, comm_ret,  comm_uja,  comm_uja2, comm_uja3, comm_uja4,
                                         comm_uja5,  comm_uja6, comm_uja7, comm_umja, comm_back, comm_nex,
                                         comm_nex2,  comm_wca,  comm_retmj, comm_abbak};

#define KOVAL_COMMAND_ENTRY(name) name,
// Filled from the shared list, so the position is the opcode. Too short a list would leave null
// handlers at the end, which the size test below rules out.
const CommHandler decode_chcmd[kCommands] = {KOVAL_SCRIPT_COMMANDS(KOVAL_COMMAND_ENTRY)};
#undef KOVAL_COMMAND_ENTRY

namespace {
#define KOVAL_COMMAND_NAME(name) #name,
constexpr std::string_view kHandlerNames[] = {KOVAL_SCRIPT_COMMANDS(KOVAL_COMMAND_NAME)};
#undef KOVAL_COMMAND_NAME
// Compares the names row by row while compiling, so two swapped commands stop the build instead of
// running each other's handler.
constexpr bool namesAgree() {
    for (int op = 0; op < charset_op::kOpcodes; ++op)
        if (kHandlerNames[op] != charset_op::kInfo[op].name) return false;
    return true;
}
// The check, the builder and the engine read one opcode numbering.
static_assert(std::size(kHandlerNames) == kCommands && namesAgree());
}  // namespace
