#include "Source/Game/cpu/cpu_situation.h"

#include <array>

#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"

namespace {

s16 side(const WORK* wk) { return wk->id & 1; }
WORK* opponent(WORK* wk) { return wk->target_adrs; }
const PLW& fighter(const WORK* wk) { return *reinterpret_cast<const PLW*>(wk); }
s16 character(const WORK* wk) { return fighter(wk).player_number; }
s16 family(const WORK* em) { return em->routine_no[1]; }
s16 state(const WORK* em) { return em->routine_no[2]; }
bool on_floor(const WORK* em) { return height_of(em) <= 0; }
s16 vertical_speed(const WORK* em) { return em->mvxy.a[1].h(); }
bool answered(s16 id) { return Last_Attack_Counter[id] == Attack_Counter[id]; }
void mark_answered(s16 id) { Last_Attack_Counter[id] = Attack_Counter[id]; }

s32 fire(s16 id, s16 code) {
    VS_Tech[id] = code;
    PASSIVE_X = 1;
    return 1;
}

// The list forms.
constexpr VS_CHECK T(s16 code, s16 kind, s16 id, s16 option = -1, s16 option2 = -1) {
    return {VsTest::Special, code, kind, id, option, option2};
}
constexpr VS_CHECK L(s16 code, s16 status, s16 kind, s16 limit) {
    return {VsTest::Limited, code, status, kind, limit, -1};
}
constexpr VS_CHECK Roll{VsTest::Rolling, 0, 0, 0, -1, -1};
constexpr VS_CHECK Chop15{VsTest::Chop, 15, 0, 0, -1, -1};
constexpr VS_CHECK Jump32{VsTest::Jump, 15, 32, 0, -1, -1};

s32 run_check(WORK* wk, WORK* em, const VS_CHECK& c) {
    switch (c.test) {
    case VsTest::Special:
        return Check_Special_Technique(wk, em, c.code, c.kind, c.id, c.option, c.option2);
    case VsTest::Limited:
        return Check_Limited_Attack(wk, em, c.code, c.kind, c.id, c.option);
    case VsTest::Rolling:
        return Check_Rolling(wk, em);
    case VsTest::Chop:
        return Check_F_Cross_Chop(wk, em, c.code);
    case VsTest::Jump:
        if (!Check_VS_Jump(wk, em, c.kind)) return 0;
        VS_Tech[side(wk)] = c.code;
        return 1;
    }
    return 0;
}

s32 run_list(WORK* wk, const VsList (&table)[20]) {
    WORK* em = opponent(wk);
    const s16 pl = character(em);
    if (pl < 0 || pl >= 20) return 0;
    for (const VS_CHECK& c : table[pl])
        if (run_check(wk, em, c)) return 1;
    return 0;
}

// The lists, by the opponent's character and unit.
constexpr std::array VS_TORV_AS{T(24, 8, 61), T(24, 8, 64)};
constexpr std::array VS_TORV_A{T(11, 8, 0, 1), T(24, 8, 64, 1), T(15, 8, 63, 1), T(24, 8, 61)};
constexpr std::array VS_TORV_BS{T(24, 8, 61), T(24, 8, 64)};
constexpr std::array VS_TORV_B{T(11, 8, 0, 1), T(24, 8, 64, 1), T(15, 8, 63, 1), T(24, 8, 61)};
constexpr std::array VS_TORV_CS{T(24, 8, 65), T(24, 8, 64)};
constexpr std::array VS_TORV_C{T(11, 8, 0, 1), T(24, 8, 64, 1), T(15, 8, 63, 1), T(24, 8, 61)};
constexpr VsList VS_TORV_DS{};
constexpr VsList VS_TORV_D{};
constexpr std::array VS_DOMA_AS{T(23, 24, 23), T(14, 24, 22), T(14, 56, 37), Roll};
constexpr std::array VS_DOMA_A{T(25, 24, 22, 1), T(24, 24, 115, 1, 0), Chop15, T(24, 8, 73, 1), T(15, 8, 30, 1),
    T(15, 40, 72, 1)};
constexpr std::array VS_DOMA_BS{T(23, 24, 23), T(14, 24, 22), T(14, 56, 37), Roll};
constexpr std::array VS_DOMA_B{T(25, 24, 22, 1), T(24, 24, 115, 1, 0), Chop15, T(24, 8, 73, 1), T(15, 8, 30, 1),
    T(15, 40, 72, 1)};
constexpr std::array VS_DOMA_CS{T(23, 24, 23), T(14, 24, 22), T(14, 56, 37)};
constexpr std::array VS_DOMA_C{T(24, 24, 115, 1, 0), T(15, 8, 30, 1), T(24, 8, 73, 1), T(15, 40, 72, 1), Chop15};
constexpr VsList VS_DOMA_DS{};
constexpr VsList VS_DOMA_D{};
constexpr std::array VS_TAZ_AS{T(23, 8, 1, -1, 0), T(11, 8, 0, 1), T(11, 32, 4), T(11, 32, 5, 1)};
constexpr std::array VS_TAZ_A{T(11, 8, 0, 1), T(23, 48, 3), T(16, 32, 4), T(11, 32, 5, 1)};
constexpr std::array VS_TAZ_BS{T(23, 8, 1, -1, 0), T(11, 8, 0, 1), T(24, 8, 2), T(23, 48, 3), T(16, 32, 4),
    T(11, 32, 5, 1)};
constexpr std::array VS_TAZ_B{T(11, 8, 0, 1), T(24, 8, 2, 1), T(16, 32, 4, 1), T(11, 32, 5, 1)};
constexpr std::array VS_TAZ_CS{T(23, 8, 1, -1, 0), T(11, 8, 0, 1), T(23, 48, 3), T(16, 32, 4), T(11, 32, 5, 1)};
constexpr std::array VS_TAZ_C{T(11, 8, 0, 1), T(24, 8, 2, 1), T(16, 32, 4, 1), T(11, 32, 5, 1)};
constexpr std::array VS_TAZ_DS{T(11, 32, 5, 1)};
constexpr std::array VS_TAZ_D{T(11, 32, 5, 1)};
constexpr std::array VS_DOV_AS{T(23, 8, 29), T(23, 32, 36), T(14, 24, 74)};
constexpr std::array VS_DOV_A{T(20, 8, 52, 1), T(25, 24, 74, 1)};
constexpr std::array VS_DOV_BS{T(23, 8, 29), T(23, 32, 36), T(14, 24, 74)};
constexpr std::array VS_DOV_B{T(8, 8, 31), T(20, 8, 52, 1), T(25, 24, 74, 1)};
constexpr std::array VS_DOV_CS{T(23, 8, 29), T(23, 32, 36), T(14, 24, 74)};
constexpr std::array VS_DOV_C{T(8, 8, 31), T(20, 8, 52, 1)};
constexpr VsList VS_DOV_DS{};
constexpr VsList VS_DOV_D{};
constexpr std::array VS_BRESKO_AS{T(23, 8, 1), T(24, 8, 2), T(14, 32, 13), T(23, 32, 11), T(14, 32, 12, -1, 0)};
constexpr std::array VS_BRESKO_A{T(24, 8, 2), T(18, 8, 75, 1, 0), T(14, 32, 12)};
constexpr std::array VS_BRESKO_BS{T(23, 8, 1, -1, 0), T(14, 32, 13), T(23, 32, 11), T(14, 32, 12)};
constexpr std::array VS_BRESKO_B{T(24, 8, 2, 1), T(18, 8, 75, 1, 0), T(14, 32, 12)};
constexpr std::array VS_BRESKO_CS{T(23, 8, 1, -1, 0), T(24, 8, 2, -1, 0), T(14, 32, 13), T(23, 32, 11), T(14, 32, 12)};
constexpr std::array VS_BRESKO_C{T(24, 8, 2, 1, 0), T(18, 8, 75, 1, 0), T(14, 32, 12)};
constexpr VsList VS_BRESKO_DS{};
constexpr VsList VS_BRESKO_D{};
constexpr VsList VS_ZALTO_AS{};
constexpr std::array VS_ZALTO_A{T(24, 8, 38), T(15, 8, 40), T(17, 24, 24, 1), T(11, 32, 41)};
constexpr VsList VS_ZALTO_BS{};
constexpr std::array VS_ZALTO_B{T(24, 8, 38), T(15, 8, 40), T(17, 24, 24, 1), T(11, 32, 41)};
constexpr VsList VS_ZALTO_CS{};
constexpr std::array VS_ZALTO_C{T(24, 8, 38), T(15, 8, 40, 1), T(17, 24, 24), T(11, 32, 41)};
constexpr VsList VS_ZALTO_DS{};
constexpr VsList VS_ZALTO_D{};
constexpr std::array VS_MOSK_AS{T(14, 8, 61), L(24, 32, 5, 32767), L(24, 32, 4, 32767), T(19, 24, 58),
    T(24, 24, 61, 1)};
constexpr std::array VS_MOSK_A{T(19, 24, 58, 1), L(24, 32, 5, 32767), L(24, 32, 4, 32767), T(19, 24, 62, 1),
    T(19, 56, 55, 1), T(24, 24, 61, 1)};
constexpr std::array VS_MOSK_BS{T(24, 8, 61), L(24, 32, 5, 32767), L(24, 32, 4, 32767), T(19, 24, 58),
    T(24, 24, 61, 1)};
constexpr std::array VS_MOSK_B{T(24, 8, 2, 1), T(24, 8, 61), T(19, 24, 58, 1), L(24, 32, 5, 32767), L(24, 32, 4, 32767),
    T(19, 24, 62, 1), T(19, 56, 55, 1), T(24, 24, 61, 1)};
constexpr std::array VS_MOSK_CS{T(24, 8, 61), L(24, 32, 5, 32767), L(24, 32, 4, 32767), T(19, 24, 58),
    T(24, 24, 61, 1)};
constexpr std::array VS_MOSK_C{T(24, 8, 2, 1), T(24, 8, 61), T(19, 24, 58, 1), L(24, 32, 5, 32767), L(24, 32, 4, 32767),
    T(19, 24, 62, 1), T(19, 56, 55, 1), T(24, 24, 61, 1)};
constexpr VsList VS_MOSK_DS{};
constexpr VsList VS_MOSK_D{};
constexpr std::array VS_TAVEL_AS{T(23, 8, 28, -1, 0), T(23, 32, 25)};
constexpr std::array VS_TAVEL_A{T(24, 24, 26, 1)};
constexpr std::array VS_TAVEL_BS{T(23, 8, 28, -1, 0), T(23, 32, 25)};
constexpr std::array VS_TAVEL_B{T(24, 24, 26, 1)};
constexpr std::array VS_TAVEL_CS{T(23, 32, 25)};
constexpr std::array VS_TAVEL_C{T(8, 24, 26, 1)};
constexpr VsList VS_TAVEL_DS{};
constexpr VsList VS_TAVEL_D{};
constexpr std::array VS_MIRSA_AS{T(23, 8, 17), T(23, 32, 14), T(14, 32, 15), T(2, 48, 16)};
constexpr std::array VS_MIRSA_A{T(8, 8, 18), T(2, 48, 16), T(15, 8, 19)};
constexpr std::array VS_MIRSA_BS{T(23, 8, 17), T(23, 32, 14), T(14, 32, 15), T(2, 48, 16)};
constexpr std::array VS_MIRSA_B{T(8, 8, 18), T(15, 8, 19, 1), T(2, 48, 16)};
constexpr std::array VS_MIRSA_CS{T(23, 8, 17, -1, 0), T(23, 32, 14), T(14, 32, 15), T(2, 48, 16)};
constexpr std::array VS_MIRSA_C{T(8, 8, 18, 1), T(15, 8, 19, 1), T(2, 48, 16)};
constexpr std::array VS_MIRSA_DS{T(2, 48, 16)};
constexpr std::array VS_MIRSA_D{T(2, 48, 16)};
constexpr std::array VS_UVO_AS{T(23, 8, 39, -1, 0)};
constexpr std::array VS_UVO_A{T(15, 8, 44, 1)};
constexpr std::array VS_UVO_BS{T(23, 8, 39, -1, 0)};
constexpr std::array VS_UVO_B{T(15, 8, 44, 1)};
constexpr std::array VS_UVO_CS{T(23, 8, 39, -1, 0)};
constexpr std::array VS_UVO_C{T(15, 8, 44, 1)};
constexpr VsList VS_UVO_DS{};
constexpr VsList VS_UVO_D{};
constexpr std::array VS_NUR_AS{T(11, 8, 0, 1), T(23, 8, 1, -1, 0), T(23, 32, 8), T(23, 32, 6)};
constexpr std::array VS_NUR_A{T(11, 8, 0, 1)};
constexpr std::array VS_NUR_BS{T(11, 8, 0, 1), T(23, 8, 1, -1, 0), T(24, 8, 2), T(23, 32, 8), T(23, 32, 6)};
constexpr std::array VS_NUR_B{T(11, 8, 0, 1), T(24, 8, 2, 1)};
constexpr std::array VS_NUR_CS{T(11, 8, 0, 1), T(23, 8, 1, -1, 0), T(23, 32, 8), T(23, 32, 6)};
constexpr std::array VS_NUR_C{T(11, 8, 0, 1), T(24, 8, 2, 1)};
constexpr VsList VS_NUR_DS{};
constexpr VsList VS_NUR_D{};
constexpr std::array VS_FENN_AS{T(23, 32, 8)};
constexpr std::array VS_FENN_A{T(24, 8, 21, 1), T(15, 8, 32, 1), L(24, 0, 5, 32767), Roll};
constexpr std::array VS_FENN_BS{T(23, 32, 8)};
constexpr std::array VS_FENN_B{T(15, 8, 32, 1), T(24, 8, 21, 1), T(24, 8, 20, 1), L(24, 0, 5, 32767), Roll};
constexpr std::array VS_FENN_CS{T(23, 32, 8)};
constexpr std::array VS_FENN_C{T(15, 8, 32, 1), T(24, 8, 21, 1), T(24, 8, 20, 1), L(24, 0, 5, 32767)};
constexpr VsList VS_FENN_DS{};
constexpr VsList VS_FENN_D{};
constexpr std::array VS_GORAX_AS{T(24, 8, 65), T(24, 8, 64)};
constexpr std::array VS_GORAX_A{T(11, 8, 0, 1), T(8, 8, 65, 1), T(24, 8, 64, 1), T(15, 8, 63, 1)};
constexpr std::array VS_GORAX_BS{T(24, 8, 65), T(24, 8, 64)};
constexpr std::array VS_GORAX_B{T(11, 8, 0, 1), T(8, 8, 65, 1), T(24, 8, 64, 1), T(15, 8, 63, 1)};
constexpr std::array VS_GORAX_CS{T(24, 8, 65), T(24, 8, 64)};
constexpr std::array VS_GORAX_C{T(11, 8, 0, 1), T(8, 8, 65, 1), T(24, 8, 64, 1), T(15, 8, 63, 1)};
constexpr VsList VS_GORAX_DS{};
constexpr std::array VS_GORAX_D{T(12, 8, 63, 1, 12)};
constexpr std::array VS_RASHE_AS{T(23, 8, 1, -1, 0), T(11, 8, 0, 1), T(23, 32, 69)};
constexpr std::array VS_RASHE_A{T(11, 8, 0, 1), T(16, 32, 4, 1), T(13, 64, 47, 1)};
constexpr std::array VS_RASHE_BS{T(23, 8, 1, -1, 0), T(11, 8, 0, 1), T(24, 8, 2), T(16, 32, 4), T(23, 32, 69)};
constexpr std::array VS_RASHE_B{T(11, 8, 0, 1), T(24, 8, 2, 1), T(16, 32, 4, 1), T(16, 32, 5, 1), T(13, 64, 47, 1)};
constexpr std::array VS_RASHE_CS{T(23, 8, 1, -1, 0), T(11, 8, 0, 1), T(16, 32, 4), T(23, 32, 69)};
constexpr std::array VS_RASHE_C{T(11, 8, 0, 1), T(24, 8, 2, 1), T(16, 32, 4, 1)};
constexpr VsList VS_RASHE_DS{};
constexpr VsList VS_RASHE_D{};
constexpr VsList VS_SALU_PI_AS{};
constexpr std::array VS_SALU_PI_A{T(11, 8, 78, 1), T(15, 8, 114, 1, 0), T(21, 8, 77, 1)};
constexpr std::array VS_SALU_PI_BS{T(11, 8, 78, 1), T(24, 8, 76, -1, 0)};
constexpr std::array VS_SALU_PI_B{T(11, 8, 78, 1), T(24, 8, 76, 1, 0), T(15, 8, 114, 1, 0), T(21, 8, 77, 1)};
constexpr std::array VS_SALU_PI_CS{T(11, 8, 78, 1), T(24, 8, 76)};
constexpr std::array VS_SALU_PI_C{T(24, 8, 76, 1), T(15, 8, 114, 1, 0), T(21, 8, 77, 1), T(11, 8, 78, 1)};
constexpr VsList VS_SALU_PI_DS{};
constexpr VsList VS_SALU_PI_D{};
constexpr std::array VS_TEMISA_AS{T(14, 24, 95)};
constexpr std::array VS_TEMISA_A{T(25, 24, 95, 1)};
constexpr std::array VS_TEMISA_BS{T(8, 8, 92), T(14, 24, 95)};
constexpr std::array VS_TEMISA_B{T(8, 8, 92, 1), T(25, 24, 95, 1)};
constexpr std::array VS_TEMISA_CS{T(8, 8, 92), T(14, 24, 95)};
constexpr std::array VS_TEMISA_C{T(8, 8, 92, 1), T(25, 24, 95, 1)};
constexpr VsList VS_TEMISA_DS{};
constexpr VsList VS_TEMISA_D{};
constexpr std::array VS_Kv_AS{T(25, 24, 88, 1)};
constexpr std::array VS_Kv_A{T(25, 24, 88, 1)};
constexpr std::array VS_Kv_BS{T(25, 24, 88, 1)};
constexpr std::array VS_Kv_B{T(24, 8, 84, 1), T(21, 8, 87, 1), T(25, 24, 88, 1)};
constexpr VsList VS_Kv_CS{};
constexpr std::array VS_Kv_C{T(24, 8, 84, 1), T(21, 8, 87, 1)};
constexpr VsList VS_Kv_DS{};
constexpr VsList VS_Kv_D{};
constexpr VsList VS_QUARDO_AS{};
constexpr std::array VS_QUARDO_A{T(17, 8, 105, 1), T(22, 8, 107, 1)};
constexpr VsList VS_QUARDO_BS{};
constexpr std::array VS_QUARDO_B{T(22, 8, 107, 1), T(17, 8, 105, 1)};
constexpr VsList VS_QUARDO_CS{};
constexpr std::array VS_QUARDO_C{T(22, 8, 107, 1), T(17, 8, 105, 1)};
constexpr std::array VS_QUARDO_DS{Jump32};
constexpr std::array VS_QUARDO_D{T(8, 8, 105, 1), T(15, 8, 107, 1)};
constexpr std::array VS_DRAV_AS{T(23, 8, 101, -1, 0), T(11, 8, 0, 1)};
constexpr std::array VS_DRAV_A{T(11, 8, 0, 1)};
constexpr std::array VS_DRAV_BS{T(23, 8, 101, -1, 0), T(11, 8, 0, 1)};
constexpr std::array VS_DRAV_B{T(11, 8, 0, 1)};
constexpr std::array VS_DRAV_CS{T(23, 8, 101, -1, 0), T(11, 8, 0, 1)};
constexpr std::array VS_DRAV_C{T(11, 8, 0, 1)};
constexpr VsList VS_DRAV_DS{};
constexpr VsList VS_DRAV_D{};

}  // namespace

// Entry 10 has no lists of its own: character 3's.
#define VS_UNIT(u)                                                                                       \
    {VS_TORV_##u,  VS_DOMA_##u,    VS_TAZ_##u,    VS_DOV_##u, VS_BRESKO_##u, VS_ZALTO_##u, VS_MOSK_##u, \
     VS_TAVEL_##u, VS_MIRSA_##u,   VS_UVO_##u,    VS_DOV_##u, VS_NUR_##u,    VS_FENN_##u,  VS_GORAX_##u, \
     VS_RASHE_##u, VS_SALU_PI_##u, VS_TEMISA_##u, VS_Kv_##u,  VS_QUARDO_##u, VS_DRAV_##u}
const VsList Passive_AS_tbl[20] = VS_UNIT(AS);
const VsList Passive_A_tbl[20] = VS_UNIT(A);
const VsList Passive_BS_tbl[20] = VS_UNIT(BS);
const VsList Passive_B_tbl[20] = VS_UNIT(B);
const VsList Passive_CS_tbl[20] = VS_UNIT(CS);
const VsList Passive_C_tbl[20] = VS_UNIT(C);
const VsList Passive_DS_tbl[20] = VS_UNIT(DS);
const VsList Passive_D_tbl[20] = VS_UNIT(D);
#undef VS_UNIT

s32 Check_PL_Unit_AS(WORK* wk) { return run_list(wk, Passive_AS_tbl); }
s32 Check_PL_Unit_A(WORK* wk) { return run_list(wk, Passive_A_tbl); }
s32 Check_PL_Unit_BS(WORK* wk) { return run_list(wk, Passive_BS_tbl); }
s32 Check_PL_Unit_B(WORK* wk) { return run_list(wk, Passive_B_tbl); }
s32 Check_PL_Unit_CS(WORK* wk) { return run_list(wk, Passive_CS_tbl); }
s32 Check_PL_Unit_C(WORK* wk) { return run_list(wk, Passive_C_tbl); }
s32 Check_PL_Unit_DS(WORK* wk) { return run_list(wk, Passive_DS_tbl); }
s32 Check_PL_Unit_D(WORK* wk) { return run_list(wk, Passive_D_tbl); }

namespace {

enum class Against { Nur, Torv, Mosk };

// The chain of tests; it stops at the first that fires.
s32 vs_chain(WORK* wk, Against who) {
    const s16 id = side(wk);
    WORK* em = opponent(wk);
    const s16 s = static_cast<s16>(Passive_Mode + Area_Number[id]);
    if (s >= 0 && s <= 3) return Check_Dash(wk, em, 1);
    if (s >= 4 && s <= 6) {
        static constexpr s32 (*attack[3])(WORK*) = {Check_PL_Unit_A, Check_PL_Unit_B, Check_PL_Unit_C};
        static constexpr s32 (*idle[3])(WORK*) = {Check_PL_Unit_AS, Check_PL_Unit_BS, Check_PL_Unit_CS};
        static constexpr s16 height[3] = {16, 32, 64};
        const s16 c = static_cast<s16>(s - 4);
        if (Attack_Flag[id]) {
            if (attack[c](wk)) return 1;
            if (who == Against::Mosk) {
                if (Check_Limited_Attack(wk, em, 7, 32, 3, 0)) return 1;
            } else if (Check_Limited_Attack(wk, em, 12, 32, 3, 0) || Check_Limited_Attack(wk, em, 7, 32, 5, 0)) {
                return 1;
            }
            if (c < 2 && Check_Special_Technique(wk, em, 15, 0, 33, 1, -1)) return 1;
        } else {
            if (idle[c](wk) || Check_After_Attack(wk, em, 28)) return 1;
            if (c < 2 && Check_VS_Squat(wk, em, 29, 33, 32)) return 1;
            if (Check_Stand(wk, em, 4105)) return 1;
        }
        if (Check_VS_Jump(wk, em, height[c])) return 1;
    } else if (Attack_Flag[id]) {
        if (Check_PL_Unit_D(wk)) return 1;
    } else {
        if (Check_PL_Unit_DS(wk) || Check_Stand(wk, em, 4105)) return 1;
        if (who == Against::Torv && Check_VS_Squat(wk, em, 7, 33, 32)) return 1;
    }
    return who == Against::Nur ? Check_Personal_Action(wk, em) : 0;
}

}  // namespace

s32 NUR_vs(WORK* wk) { return vs_chain(wk, Against::Nur); }
s32 TORV_vs(WORK* wk) { return vs_chain(wk, Against::Torv); }
s32 MOSK_vs(WORK* wk) { return vs_chain(wk, Against::Mosk); }

s32 (*const Passive_jmp_tbl[21])(WORK*) = {
    TORV_vs, NUR_vs, NUR_vs, NUR_vs, NUR_vs, NUR_vs, MOSK_vs, NUR_vs, NUR_vs, NUR_vs, NUR_vs,
    NUR_vs,  NUR_vs, NUR_vs, NUR_vs, NUR_vs, NUR_vs, NUR_vs,  NUR_vs, NUR_vs, NUR_vs,
};

s8 Ck_Passive_Term(WORK* wk) {
    PASSIVE_X = 0;
    const s16 pl = character(opponent(wk));
    (pl >= 0 && pl < 21 ? Passive_jmp_tbl[pl] : NUR_vs)(wk);
    return PASSIVE_X;
}

s32 Check_Special_Technique(WORK* wk, WORK* em, s16 VS_Technique, s16 Kind_of_Tech, s16 SP_Tech_ID, s16 Option,
                            s16 Option2) {
    const s16 id = side(wk);
    if (Option == 8 && Attack_Flag[id]) return 0;
    if (VS_Technique != 23 && Check_Attack_Direction(wk, em)) return 0;
    if (answered(id)) return 0;
    if ((em->kind_of_waza & 0xF8) != Kind_of_Tech || em->sp_tech_id != SP_Tech_ID) return 0;
    const s16 strength = em->kind_of_waza & 6;
    if (Option2 != -1 && (Option2 & 8)) {
        if (!(strength & Option2 & 6)) return 0;
    } else if (Option2 == strength) {
        // A strength not to be answered: the attack counts as seen.
        mark_answered(id);
        return 0;
    }
    if (Option == 8 || Option == 1) Counter_Attack[id] = 1;
    return fire(id, VS_Technique);
}

// A work with no animation yet has no frame: 0, as the other readers.
s16 cpu_frame_number(const WORK* wk) { return wk->cgd_type ? static_cast<s16>(wk->cg_ix / wk->cgd_type) : 0; }

s32 Check_Attack_Direction(WORK* wk, WORK* em) {
    const s16 x = xy_pos(em->xyz[0]);
    if (x > xy_pos(wk->xyz[0])) return x > em->old_pos[0];
    return x < em->old_pos[0];
}

s32 Check_Limited_Attack(WORK* wk, WORK* em, s16 VS_Technique, s16 PL_Status, s16 Status_00, s16 Limit_Number) {
    const s16 id = side(wk);
    if (!Attack_Flag[id] || answered(id)) return 0;
    if (em->pat_status != PL_Status || em->kind_of_waza != Status_00) return 0;
    s32 limit = Limit_Number;
    if (VS_Technique == 7) {
        const s16 pl = character(em);
        if (pl == 17 || pl == 10) limit += 1;
        if (pl == 3) limit += 2;
    }
    if (cpu_frame_number(em) > limit) return 0;
    Limited_Flag[id] = 1;
    Counter_Attack[id] = 1;
    return fire(id, VS_Technique);
}

s32 Check_After_Attack(WORK* wk, WORK* em, s16 code) {
    const s16 id = side(wk);
    if (CP_No[id][0] == 7 || answered(id) || !on_floor(em) || family(em) != 4) return 0;
    mark_answered(id);
    const s16 strength = em->kind_of_waza & 6;
    if (!(em->kind_of_waza & 0x38) && strength != 4 && strength != 6) return 0;
    return fire(id, code);
}

s32 Check_F_Cross_Chop(WORK* wk, WORK* em, s16 code) {
    const s16 id = side(wk);
    if (answered(id) || em->kind_of_waza != 4) return 0;
    const u8 p = em->pat_status;
    if (p != 20 && p != 22 && p != 26 && p != 28) return 0;
    Counter_Attack[id] = 1;
    return fire(id, code);
}

s32 Check_VS_Jump(WORK* wk, WORK* em, s16 Height) {
    const s16 id = side(wk);
    if (family(em) == 1 || em->sp_tech_id == 33) return 0;
    // A class whose situation was declined skips its jump tests for a while.
    s8& pass = Jump_Pass_Timer[id][cpu_area_class(id)];
    if (pass) {
        --pass;
        return 0;
    }
    const s16 y = height_of(em);
    if (vertical_speed(em) < 0 && y <= Height) return 0;
    if (Check_Specific_Term(wk, em, 4099, 14, 20, 26)) {
        Counter_Attack[id] = 1;
        return 1;
    }
    if (on_floor(em) || (y < 32 && vertical_speed(em) > 0)) return 0;
    if (fighter(em).micchaku_flag) return fire(id, 18);
    if (Check_Specific_Term(wk, em, 18, 22, 28, 16)) return 1;
    VS_Tech[id] = 0;
    return 0;
}

s32 Check_Specific_Term(WORK* wk, WORK* em, s16 code, s16 Status_00, s16 Status_01, s16 Status_02) {
    const s16 id = side(wk);
    VS_Tech[id] = code;
    const u8 p = em->pat_status;
    if (p != Status_00 && p != Status_01 && p != Status_02) return 0;
    PASSIVE_X = 1;
    return 1;
}

// The watch counters are bytes: a threshold above 127 is met once the
// count wraps round to it.
s32 Check_Stand(WORK* wk, WORK* em, s16 code) {
    const s16 id = side(wk);
    if (Attack_Flag[id] || family(em) != 0) return 0;
    Standing_Timer[id] = static_cast<s8>(Standing_Timer[id] + 1);
    if (Standing_Timer[id] != Standing_Master_Timer[id]) return 0;
    Standing_Master_Timer[id] = Setup_Next_Stand_Timer(wk);
    return fire(id, code);
}

s32 Check_VS_Squat(WORK* wk, WORK* em, s16 code, s16 Status_00, s16 Status_01) {
    const s16 id = side(wk);
    const u8 p = em->pat_status;
    if (Attack_Flag[id] || family(em) != 0 || !on_floor(em) || (p != Status_00 && p != Status_01)) {
        Squat_Timer[id] = 0;
        return 0;
    }
    Squat_Timer[id] = static_cast<s8>(Squat_Timer[id] + 1);
    if (Squat_Timer[id] != Squat_Master_Timer[id]) return 0;
    Squat_Master_Timer[id] = Setup_Next_Squat_Timer();
    return fire(id, code);
}

s32 Check_Dash(WORK* wk, WORK* em, s16 code) {
    if (family(em) != 0 || state(em) != 5 || em->routine_no[3] == 0) return 0;
    return fire(side(wk), code);
}

s32 Check_Rolling(WORK* wk, WORK* em) {
    if (em->pat_status != 34) return 0;
    return fire(side(wk), Check_Attack_Direction(wk, em) ? 6 : 5);
}

s32 Check_Personal_Action(WORK* wk, WORK* em) {
    if (family(em) != 4 || state(em) != 30) return 0;
    return fire(side(wk), 4105);
}

s32 Check_Blow_Off(WORK* wk, WORK* em, s16 code) {
    if (family(em) != 1 || on_floor(em)) return 0;
    // Read by the damage state: the states past the table are not blown off.
    const s16 st = state(em);
    if (st < 0 || st >= 27 || !PL_Blow_Off_Data[st]) return 0;
    return fire(side(wk), code);
}

s32 Check_Thrown(WORK* wk, WORK* em) {
    if (!on_floor(em)) return 0;
    const u8 v = Setup_VS_Catch_Data(wk);
    if (v < random_32_com()) return 0;
    const s16 id = side(wk);
    if (Area_Number[id] != 0 && Area_Number[id] != 1) return 0;
    return Check_Catch(wk, em, 25);
}

s32 Check_Catch(WORK* wk, WORK* em, s16 code) {
    if (!Demo_Flag || family(em) != 0 || !on_floor(em)) return 0;
    const s16 id = side(wk);
    // The opponent's lever this frame, toward the computer's side.
    const u16 pad = id == 1 ? p1sw_0 : p2sw_0;
    if (!(pad & (wk->rl_waza ? 0x4 : 0x8))) return 0;
    Counter_Attack[id] = 1;
    return fire(id, code);
}

s32 Check_Lie(WORK* wk) {
    WORK* em = opponent(wk);
    if (Check_Faint(wk, em, 2) || Check_Specific_Term(wk, em, 0, 38, 38, 38)) return Select_Passive(wk);
    return 0;
}

s32 Check_Faint(WORK* wk, WORK* em, s16 code) {
    const s16 id = side(wk);
    Counter_Attack[id] = 1;
    VS_Tech[id] = code;
    if (family(em) == 1 && state(em) == 25) return 1;
    Counter_Attack[id] = 0;
    return 0;
}

s32 Check_Limited_Jump_Attack(WORK* em, s16 PL_Status, s16 Status_00) {
    return em->pat_status == PL_Status && em->kind_of_waza == Status_00;
}

namespace {

constexpr u8 kStandingRow[4][8] = {
    {3, 4, 4, 5, 5, 5, 6, 6},
    {4, 4, 5, 5, 5, 6, 6, 7},
    {7, 7, 8, 9, 10, 20, 30, 30},
    {10, 12, 14, 15, 20, 30, 40, 50},
};
struct StandingTable {
    u8 v[20][4][8];
};
// Every character's row is the same.
constexpr StandingTable standing_table() {
    StandingTable t{};
    for (auto& row : t.v)
        for (int a = 0; a < 4; ++a)
            for (int r = 0; r < 8; ++r) row[a][r] = kStandingRow[a][r];
    return t;
}
constexpr StandingTable kStanding = standing_table();

}  // namespace

const u8 (&Standing_Time_Data)[20][4][8] = kStanding.v;

const u8 Squat_Time_Data[8][8] = {
    {40, 60, 80, 90, 120, 150, 180, 200}, {30, 40, 60, 80, 90, 120, 150, 180}, {24, 30, 40, 60, 80, 90, 120, 150},
    {24, 30, 40, 60, 80, 90, 120, 150},   {18, 24, 30, 40, 60, 80, 90, 120},   {14, 18, 24, 30, 40, 60, 80, 90},
    {8, 10, 14, 18, 24, 40, 50, 60},      {8, 8, 10, 10, 12, 14, 20, 30},
};

// 2 launched into the air, 1 blown away.
const s8 PL_Blow_Off_Data[27] = {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0};

s8 Setup_Next_Stand_Timer(WORK* wk) {
    const s16 id = side(wk);
    const s16 pl = EM_Rank ? 17 : character(wk);
    const s16 r = random_16_com() & 7;
    return static_cast<s8>(Standing_Time_Data[pl >= 0 && pl < 20 ? pl : 0][cpu_area_class(id)][r]);
}

s8 Setup_Next_Squat_Timer() { return static_cast<s8>(Squat_Time_Data[Setup_Lv08(0)][random_16_com() & 7]); }
