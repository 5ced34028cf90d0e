// A small set of scripts every character shares until its own tables
// come: stand, walk in, guard crouching or standing, jab, low kick,
// jump-in kick.
#include "Source/Game/cpu_patterns/cpu_patterns.h"

namespace {

using P = CpuPrim;

constexpr CPU_STEP kStand[] = {cpu_step(P::Lever_Off, {}), cpu_step(P::Wait, {20})};
constexpr CPU_STEP kWalkIn[] = {cpu_step(P::Lever_On, {0, 0}), cpu_step(P::Wait, {24}), cpu_step(P::Lever_Off, {})};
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

constexpr CPU_SCRIPT kAttack[] = {cpu_script(kStand),     cpu_script(kWalkIn), cpu_script(kCrouchGuard),
                                  cpu_script(kStandGuard), cpu_script(kJab),    cpu_script(kLowKick),
                                  cpu_script(kJumpIn)};

constexpr CPU_STEP kSettle[] = {cpu_step(P::Lever_Off, {}), cpu_step(P::Wait, {10})};
// Entries 2 to 6 answer counters, jump-ins, a lying, a dash and idling
// once the reaction tests come; until then they settle as entry 1 does.
constexpr CPU_SCRIPT kPassive[] = {cpu_script(kSettle), cpu_script(kSettle), cpu_script(kSettle),
                                   cpu_script(kSettle), cpu_script(kSettle), cpu_script(kSettle),
                                   cpu_script(kSettle)};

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
