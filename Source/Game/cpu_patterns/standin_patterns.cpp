// A small set of scripts every character shares until its own tables
// come: watch, walk in and watch, guard crouching or standing, jab, low
// kick, jump-in kick, two jabs in a row, a low kick once within reach, a
// throw attempt, a special move, a forward dash, a high jump's kick; and
// reactions: the link attack, watch, guard and answer, jump up against a
// jump, wait for a get-up, guard at once, or walk in.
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
constexpr CPU_STEP kJab[] = {cpu_step(P::Lever_Off, {}), cpu_step(P::Normal_Attack, {8, 0x10}), cpu_step(P::Wait, {16})};
constexpr CPU_STEP kLowKick[] = {cpu_step(P::Lever_Off, {}), cpu_step(P::Normal_Attack, {8, 0x202}),
                                 cpu_step(P::Wait, {24})};
// Jump in; kick while falling, within 88 of the opponent and 64 of the
// floor; no air-to-air answer.
constexpr CPU_STEP kJumpIn[] = {
    cpu_step(P::Jump_Attack_Term, {0x8058, 0x8040, 8, 0x400, 0, -1, -1, 0xFFFF})};
// High jump in and kick 10 frames after the take-off.
constexpr CPU_STEP kHighJumpKick[] = {cpu_step(P::Hi_Jump_Attack, {8, 10, 0x200, 0})};
// The second jab waits for the first to allow it, then for the combo delay.
constexpr CPU_STEP kTwoJabs[] = {cpu_step(P::Normal_Attack, {11, 0x10}), cpu_step(P::Normal_Attack, {8, 0x10})};
// Holding the lever until within 80; after 30 frames the side is free.
constexpr CPU_STEP kKickInReach[] = {cpu_step(P::EM_Term, {0x8050, -1, 0, 1, -1}),
                                     cpu_step(P::Normal_Attack, {8, 0x202})};
// Forward with light punch and light kick: the fighters' throw when close.
constexpr CPU_STEP kThrow[] = {cpu_step(P::Lever_Attack, {8, 0, 0x110})};

// The character's special move of `Slot` at medium strength: its
// projectile where it has one, else its first special on the demo disc.
template <u16 Slot>
constexpr CPU_STEP kSpecial[] = {cpu_step(P::Command_Attack, {8, Slot, 9, -1})};
// The forward dash, with its timed hold.
constexpr CPU_STEP kDash[] = {cpu_step(P::Command_Attack, {12, 0, -1, -1})};

template <u16 Slot>
constexpr CPU_SCRIPT kAttack[] = {cpu_script(kWatch),       cpu_script(kWalkIn),  cpu_script(kCrouchGuard),
                                  cpu_script(kStandGuard),   cpu_script(kJab),     cpu_script(kLowKick),
                                  cpu_script(kJumpIn),       cpu_script(kTwoJabs), cpu_script(kKickInReach),
                                  cpu_script(kThrow),        cpu_script(kSpecial<Slot>), cpu_script(kDash),
                                  cpu_script(kHighJumpKick)};
template <u16 Slot>
constexpr CPU_TABLE kAttackTable = cpu_table(kAttack<Slot>);

// Entry 0 is the link attack's: its button word is the link's, M_Lv.
constexpr CPU_STEP kLink[] = {cpu_step(P::Normal_Attack, {13, 0}, 0x2)};
// Guard crouching until the attack is over, then a low kick.
constexpr CPU_STEP kGuardAnswer[] = {cpu_step(P::Wait_Attack_Complete, {2, 0}), cpu_step(P::Normal_Attack, {8, 0x202}),
                                     cpu_step(P::Wait, {20})};
// Against a jump: jump straight up and answer in the air with the
// medium punch once the jumper is within 96 (the ground window never
// opens).
constexpr CPU_STEP kAntiAir[] = {cpu_step(P::Jump_Attack_Term, {0x7FFF, 48, 8, 0x40, 2, 0x8060, -1, 0x20})};
constexpr CPU_STEP kAwaitGetUp[] = {cpu_step(P::Wait_Get_Up, {0, 1}), cpu_step(P::Approach_Walk, {60, 2})};
constexpr CPU_STEP kGuardNow[] = {cpu_step(P::Forced_Guard, {0})};
constexpr CPU_SCRIPT kPassive[] = {cpu_script(kLink),      cpu_script(kWatch),       cpu_script(kGuardAnswer),
                                   cpu_script(kAntiAir), cpu_script(kAwaitGetUp), cpu_script(kGuardNow),
                                   cpu_script(kWalkIn)};

constexpr CPU_TABLE kPassiveTable = cpu_table(kPassive);

}  // namespace

const u16 Standin_Special_Slot[20] = {28, 28, 29, 28, 31, 28, 32, 33, 28, 28, 31, 29, 28, 28, 31, 28, 30, 28, 28, 28};

const CPU_TABLE* const Pattern_Tbl[20] = {
    &kAttackTable<28>, &kAttackTable<28>, &kAttackTable<29>, &kAttackTable<28>, &kAttackTable<31>,
    &kAttackTable<28>, &kAttackTable<32>, &kAttackTable<33>, &kAttackTable<28>, &kAttackTable<28>,
    &kAttackTable<31>, &kAttackTable<29>, &kAttackTable<28>, &kAttackTable<28>, &kAttackTable<31>,
    &kAttackTable<28>, &kAttackTable<30>, &kAttackTable<28>, &kAttackTable<28>, &kAttackTable<28>,
};
const CPU_TABLE* const Passive_Tbl[20] = {
    &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable,
    &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable,
    &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable, &kPassiveTable,
    &kPassiveTable, &kPassiveTable,
};
