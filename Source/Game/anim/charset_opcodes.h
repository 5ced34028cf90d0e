/*
 * Gives each script command, at compile time, a row saying which parameters are branch targets,
 * whether the script can fall through to the next record, and what the remaining parameters refer
 * to. The row index is the opcode, so the order of the rows is the contract: moving one renumbers
 * others. A lookup turns a name back into that index, and assertions pin a few positions here
 * while cmd_flow.cpp compares the names with the handler list. Branch targets that name a special
 * action are described apart, by name and by whether the script may go on after them.
 */
#pragma once
// The 125 script opcodes with the kind of each parameter: read by the set
// check and by the set builder in tools/, so both agree on every command.
#include <cstdint>

namespace charset_op {

// What a command's non-target parameters name.
enum class Param : std::uint8_t {
    // Also covers parameters that are plain values or depend on run time: comm_wswk can divide,
    // but by a register whose content the script data does not show.
    none,
    // The three parameters together form one address, whether the command jumps at once (comm_jmp)
    // or stores it for a later jump (comm_rja).
    address,      // koc table, ix animation, pat step
    // Steps count from 1 here, so pat 1 is the animation's first record.
    end_step,     // pat: absolute step of this animation
    // Counted from the command's own record: pat 1 is simply the next record.
    skip_fwd,     // pat records forward
    // Counted from the command's own record: pat 1 is the record just before it.
    skip_back,    // pat records back
    motion_row,   // koc: motion row, 0 stops the motion
    motion_index, // koc: motion row
    step_pair,    // koc: element of the step table
    sound,        // koc: sound, 0x800 selects a random row
    effect,       // koc: effect entry 0..58
    // comm_chkwf takes a slot outside its range as not recognised, and then branches to pat.
    command_slot, // koc: slot 0..55
    // comm_setr and comm_addr ignore an index outside this range, so the command would have no
    // effect.
    routine,      // koc: routine_no index 0..7
    // Only operation 6 makes pat a divisor; with the other operations a pat of 0 is an ordinary
    // operand.
    wset_div,     // ix 6 divides by pat
    scale_div,    // koc 0..2 divides by pat
    set_div,      // koc 0..2 with ix 6 divides by pat
    quake,        // koc: quake index, not negative
};

// Bits for Info::targets, one per parameter, so they can be combined: a two-way branch is kIx |
// kPat = 6, a three-way one 7, and a condition that jumps or goes on is usually kPat alone.
constexpr std::uint8_t kKoc = 1, kIx = 2, kPat = 4;

// One row of the table. It has to describe what the command's handler really does, because a
// reader of the table sees the handler's behaviour only through these fields.
struct Info {
    const char* name;
    // The parameters not marked here are the ones that param describes; comm_chkwf, for example,
    // has targets in ix and pat and a slot in koc.
    std::uint8_t targets;  // parameters holding branch targets
    // Speaks of the command itself, not of its targets: comm_if_l is false because it always takes
    // ix or pat, yet a target naming special action 0, 11 or 12 can still lead to the next record
    // (see special_goes_on).
    bool goes_on;          // may continue with the next record
    // One kind per command, though a kind may cover more than one parameter, as address does.
    Param param;
};

// Fixes the size of kInfo: an extra row does not compile, and a missing one would leave an empty
// row at the end.
constexpr int kOpcodes = 125;

// Rows must agree with the handlers. The two-way commands are kIx | kPat and false, since one of
// the two targets is always taken. The one-way commands are kPat and true, since a failed
// condition returns 1. comm_hjmp marks all three parameters and is still true, because without a
// matching hit it goes on.
constexpr Info kInfo[kOpcodes] = {
    {"comm_dummy", 0, true, Param::none},        {"comm_roa", 0, false, Param::none},
    {"comm_end", 0, false, Param::end_step},     {"comm_jmp", 0, false, Param::address},
    {"comm_jpss", 0, false, Param::address},     {"comm_jsr", 0, false, Param::address},
    {"comm_ret", 0, false, Param::none},         {"comm_sps", 0, true, Param::none},
    {"comm_setr", 0, true, Param::routine},      {"comm_addr", 0, true, Param::routine},
    {"comm_if_l", kIx | kPat, false, Param::none}, {"comm_djmp", kKoc | kIx | kPat, false, Param::none},
    {"comm_for", 0, true, Param::none},          {"comm_nex", 0, true, Param::none},
    {"comm_for2", 0, true, Param::none},         {"comm_nex2", 0, true, Param::none},
    {"comm_rja", 0, true, Param::address},       {"comm_uja", 0, false, Param::none},
    {"comm_rja2", 0, true, Param::address},      {"comm_uja2", 0, false, Param::none},
    {"comm_rja3", 0, true, Param::address},      {"comm_uja3", 0, false, Param::none},
    {"comm_rja4", 0, true, Param::address},      {"comm_uja4", 0, false, Param::none},
    {"comm_rja5", 0, true, Param::address},      {"comm_uja5", 0, false, Param::none},
    {"comm_rja6", 0, true, Param::address},      {"comm_uja6", 0, false, Param::none},
    {"comm_rja7", 0, true, Param::address},      {"comm_uja7", 0, false, Param::none},
    {"comm_rmja", 0, true, Param::address},      {"comm_umja", 0, false, Param::none},
    {"comm_mdat", 0, true, Param::none},         {"comm_ydat", 0, true, Param::none},
    {"comm_mpos", 0, true, Param::none},         {"comm_cafr", 0, true, Param::none},
    {"comm_care", 0, true, Param::none},         {"comm_psxy", 0, true, Param::none},
    {"comm_ps_x", 0, true, Param::none},         {"comm_ps_y", 0, true, Param::none},
    {"comm_paxy", 0, true, Param::none},         {"comm_pa_x", 0, true, Param::none},
    {"comm_pa_y", 0, true, Param::none},         {"comm_exec", 0, true, Param::effect},
    {"comm_rngc", kIx | kPat, false, Param::none}, {"comm_mxyt", 0, true, Param::motion_row},
    {"comm_pjmp", kIx | kPat, false, Param::none}, {"comm_hjmp", kKoc | kIx | kPat, true, Param::none},
    {"comm_hclr", 0, true, Param::none},         {"comm_ixfw", 0, false, Param::skip_fwd},
    {"comm_ixbw", 0, false, Param::skip_back},   {"comm_quax", 0, true, Param::none},
    {"comm_quay", 0, true, Param::quake},        {"comm_if_s", kIx | kPat, false, Param::none},
    {"comm_rapp", 0, true, Param::address},      {"comm_rapk", 0, true, Param::address},
    {"comm_gets", 0, true, Param::none},         {"comm_s123", 0, true, Param::none},
    {"comm_s456", 0, true, Param::none},         {"comm_a123", 0, true, Param::none},
    {"comm_a456", 0, true, Param::none},         {"comm_stop", 0, true, Param::none},
    {"comm_smhf", 0, true, Param::none},         {"comm_ngme", 0, true, Param::none},
    {"comm_ngem", 0, true, Param::none},         {"comm_iflb", kIx | kPat, false, Param::none},
    {"comm_asxy", 0, true, Param::step_pair},    {"comm_schx", 0, true, Param::scale_div},
    {"comm_schy", 0, true, Param::scale_div},    {"comm_back", 0, false, Param::none},
    {"comm_mvix", 0, true, Param::motion_index}, {"comm_sajp", kIx, true, Param::none},
    {"comm_ccch", 0, true, Param::none},         {"comm_wset", 0, true, Param::wset_div},
    {"comm_wswk", 0, true, Param::none},         {"comm_wadd", 0, true, Param::none},
    {"comm_wceq", kPat, true, Param::none},      {"comm_wcne", kPat, true, Param::none},
    {"comm_wcgt", kPat, true, Param::none},      {"comm_wclt", kPat, true, Param::none},
    {"comm_wadd2", 0, true, Param::none},        {"comm_wceq2", kPat, true, Param::none},
    {"comm_wcne2", kPat, true, Param::none},     {"comm_wcgt2", kPat, true, Param::none},
    {"comm_wclt2", kPat, true, Param::none},     {"comm_rapp2", 0, true, Param::address},
    {"comm_rapk2", 0, true, Param::address},     {"comm_iflg", kPat, true, Param::none},
    {"comm_mpcy", kPat, true, Param::none},      {"comm_epcy", kPat, true, Param::none},
    {"comm_imgs", 0, true, Param::none},         {"comm_imgc", 0, true, Param::none},
    {"comm_rvxy", 0, true, Param::none},         {"comm_rv_x", 0, true, Param::none},
    {"comm_rv_y", 0, true, Param::none},         {"comm_ccfl", 0, true, Param::none},
    {"comm_myhp", kPat, true, Param::none},      {"comm_emhp", kPat, true, Param::none},
    {"comm_exbgs", 0, true, Param::none},        {"comm_exbgc", 0, true, Param::none},
    {"comm_atmf", 0, true, Param::none},         {"comm_chkwf", kIx | kPat, false, Param::command_slot},
    {"comm_retmj", 0, false, Param::none},       {"comm_sstx", 0, true, Param::set_div},
    {"comm_ssty", 0, true, Param::set_div},      {"comm_ngda", 0, true, Param::none},
    {"comm_flip", 0, true, Param::none},         {"comm_kage", 0, true, Param::none},
    {"comm_dspf", 0, true, Param::none},         {"comm_ifrlf", kIx | kPat, false, Param::none},
    {"comm_srlf", 0, true, Param::none},         {"comm_bgrlf", kIx | kPat, false, Param::none},
    {"comm_scmd", 0, true, Param::none},         {"comm_rljmp", kIx | kPat, false, Param::none},
    {"comm_ifs2", kIx | kPat, false, Param::none}, {"comm_abbak", 0, false, Param::none},
    {"comm_sse", 0, true, Param::sound},         {"comm_s_chg", kIx | kPat, false, Param::none},
    {"comm_schg2", kIx | kPat, false, Param::none}, {"comm_rhsja", 0, true, Param::address},
    {"comm_uhsja", 0, false, Param::none},       {"comm_ifcom", kIx | kPat, false, Param::none},
    {"comm_axjmp", kKoc | kIx | kPat, false, Param::none}, {"comm_ayjmp", kKoc | kIx | kPat, false, Param::none},
    {"comm_ifs3", kIx | kPat, false, Param::none},
};

// Special actions a branch target may name (0x2000 | n).
constexpr const char* kSpecial[16] = {"dummy", "ret",  "uja",  "uja2", "uja3", "uja4", "uja5",  "uja6",
                                      "uja7",  "umja", "back", "nex",  "nex2", "wca",  "retmj", "abbak"};
// Special actions after which the script may go on with the next record.
constexpr bool special_goes_on(int n) { return n == 0 || n == 11 || n == 12; }

// Searches the rows in order and returns the index of the first equal name. Usable in constant
// expressions, so a wrong name can be caught while compiling.
constexpr int opcode_of(const char* name) {
    for (int i = 0; i < kOpcodes; ++i) {
        const char* a = kInfo[i].name;
        const char* b = name;
        while (*a && *a == *b) ++a, ++b;
        // Both strings must end together, otherwise a prefix would match: for "comm_wceq2" the row
        // comm_wceq stops with '2' still left in b, and the search goes on.
        if (*a == 0 && *b == 0) return i;
    }
    // Not a valid index into kInfo, so a caller has to test for it before using the result.
    return -1;
}
// Pins positions spread over the table. If a row were dropped before comm_exec, all six names
// would move down by one and the build would stop.
static_assert(opcode_of("comm_ifs3") == 124 && opcode_of("comm_sse") == 116 && opcode_of("comm_wset") == 73 &&
              opcode_of("comm_exec") == 43 && opcode_of("comm_chkwf") == 101 && opcode_of("comm_quay") == 52);

}  // namespace charset_op
