// A small set of scripts every character shares until its own tables
// come: watch, walk in and watch, guard crouching or standing, jab, low
// kick, jump-in kick; and reactions that watch, guard and answer, hold a
// crouching guard and answer, wait for a get-up, guard at once, or walk in.
#include "Source/Game/cpu_patterns/cpu_patterns.h"

namespace {

using P = CpuPrim;

// Watching, the stick released: a situation seen starts a reaction.
constexpr CPU_STEP kWatch[] = {cpu_step(P::Lever_Off, {}), cpu_step(P::Look, {0})};
constexpr CPU_STEP kWalkIn[] = {cpu_step(P::Approach_Walk, {60, 2}), cpu_step(P::Look, {0})};
constexpr CPU_STEP kCrouchGuard[] = {cpu_step(P::Lever_On, {1, 2}), cpu_step(P::Wait, {30}),
                                     cpu_step(P::Lever_Off, {})};
constexpr CPU_STEP kStandGuard[] = {cpu_step(P::Lever_On, {1, -1}), cpu_step(P::Wait, {20}),
                                    cpu_step(P::Lever_Off, {})};
constexpr CPU_STEP kJab[] = {cpu_step(P::Lever_Off, {}), cpu_step(P::Only_Shot, {0x10}), cpu_step(P::Wait, {16})};
constexpr CPU_STEP kLowKick[] = {cpu_step(P::Lever_Off, {}), cpu_step(P::Only_Shot, {0x202}),
                                 cpu_step(P::Wait, {24})};
constexpr CPU_STEP kJumpIn[] = {cpu_step(P::Lever_On, {0, 1}), cpu_step(P::Wait, {4}),   cpu_step(P::Lever_Off, {}),
                                cpu_step(P::Wait, {14}),       cpu_step(P::Only_Shot, {0x400}),
                                cpu_step(P::Wait, {30})};

constexpr CPU_SCRIPT kAttack[] = {cpu_script(kWatch),     cpu_script(kWalkIn), cpu_script(kCrouchGuard),
                                  cpu_script(kStandGuard), cpu_script(kJab),    cpu_script(kLowKick),
                                  cpu_script(kJumpIn)};

// Entry 0 is the link attack's; a placeholder until the attack steps come.
constexpr CPU_STEP kSettle[] = {cpu_step(P::Lever_Off, {}), cpu_step(P::Wait, {10})};
// Guard crouching until the attack is over, then a low kick.
constexpr CPU_STEP kGuardAnswer[] = {cpu_step(P::Wait_Attack_Complete, {2, 0}), cpu_step(P::Only_Shot, {0x202}),
                                     cpu_step(P::Wait, {20})};
// Crouch away while the attack lasts, then a heavy punch.
constexpr CPU_STEP kCrouchAnswer[] = {cpu_step(P::Keep_Status, {0x2, 1}), cpu_step(P::Only_Shot, {0x40}),
                                      cpu_step(P::Wait, {20})};
constexpr CPU_STEP kAwaitGetUp[] = {cpu_step(P::Wait_Get_Up, {0, 1}), cpu_step(P::Approach_Walk, {60, 2})};
constexpr CPU_STEP kGuardNow[] = {cpu_step(P::Forced_Guard, {0})};
constexpr CPU_SCRIPT kPassive[] = {cpu_script(kSettle),      cpu_script(kWatch),       cpu_script(kGuardAnswer),
                                   cpu_script(kCrouchAnswer), cpu_script(kAwaitGetUp), cpu_script(kGuardNow),
                                   cpu_script(kWalkIn)};

constexpr CPU_TABLE kAttackTable = cpu_table(kAttack);
constexpr CPU_TABLE kPassiveTable = cpu_table(kPassive);

}  // namespace

const CPU_TABLE* const Pattern_Tbl[20] = {
    &kAttackTable, &kAttackTable, &kAttackTable, &kAttackTable, &kAttackTable, &kAttackTable, &kAttackTable,
    &kAttackTable, &kAttackTable, &kAttackTable, &kAttackTable, &kAttackTable, &kAttackTable, &kAttackTable,
    &kAttackTable, &kAttackTable, &kAttackTable, &kAttackTable, &kAttackTable, &kAttackTable,
};
const CPU_TABLE* const Passive_Tbl[20] = {
    &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable,
    &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable,
    &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable,
    &kPassiveTable, &kPassiveTable,
};
