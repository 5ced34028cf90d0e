/*
 * Holds the constant tables behind the follow-up choice: a first level from draw to menu row, a
 * second from row and distance class to script number, and the scripts themselves. The
 * per-character pointer arrays let characters share tables, and only character 2 has its own pair.
 */
#include "Source/Game/cpu/cpu_follow.h"
#include "Source/Game/cpu/cpu_script.h"

namespace {

// Every entry of both first-level tables is the draw divided by 8.
constexpr FOLLOW_1ST_UNIT by_eighths() {
    FOLLOW_1ST_UNIT t{};
    // Draws 0-7 give row 0, 8-15 row 1 and 24-31 row 3, whatever the code or touched flag.
    for (auto& code : t.xxxx)
        for (auto& touched : code)
            for (int r = 0; r < 32; ++r) touched[r] = static_cast<char>(r / 8);
    return t;
}

using P = CpuPrim;

constexpr CPU_STEP kThreeNormals[] = {
    cpu_step(P::Normal_Attack, {8, 0x10}),
    cpu_step(P::Normal_Attack, {8, 0x20}),
    cpu_step(P::Normal_Attack, {8, 0x200}),
    cpu_step(P::End_Pattern, {}),
};
constexpr CPU_STEP kPunchThenSpecial[] = {
    cpu_step(P::Normal_Attack, {8, 0x20}),
    cpu_step(P::Command_Attack, {2, 8, 0x1C, 8}),
    cpu_step(P::End_Pattern, {}),
};
// The menus' values index this array, so a menu entry has to stay within 0-3.
constexpr CPU_SCRIPT kFollow02[] = {
    cpu_script(kThreeNormals),
    cpu_script(kPunchThenSpecial),
    cpu_script(kThreeNormals),
    cpu_script(kPunchThenSpecial),
};

}  // namespace

// The header's extern declarations give these const tables external linkage; without that include
// they would be local to this file.
const FOLLOW_1ST_UNIT COM00_Flollow_1st_Unit_Data = by_eighths();
const FOLLOW_1ST_UNIT COM02_Flollow_1st_Unit_Data = by_eighths();
const FOLLOW_MENU Com00_Follow_Menu = {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
// The rows are alike, so distance alone decides: class 1 or 3 runs the punch and special, class 0
// or 2 the three normals.
const FOLLOW_MENU Com02_Follow_Menu = {{{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}}};

const FOLLOW_1ST_UNIT* const Follow_Menu_1st_Unit_Data[13] = {
    &COM00_Flollow_1st_Unit_Data, &COM00_Flollow_1st_Unit_Data, &COM02_Flollow_1st_Unit_Data,
    &COM00_Flollow_1st_Unit_Data, &COM00_Flollow_1st_Unit_Data, &COM00_Flollow_1st_Unit_Data,
    &COM00_Flollow_1st_Unit_Data, &COM00_Flollow_1st_Unit_Data, &COM00_Flollow_1st_Unit_Data,
    &COM00_Flollow_1st_Unit_Data, &COM00_Flollow_1st_Unit_Data, &COM00_Flollow_1st_Unit_Data,
    &COM00_Flollow_1st_Unit_Data,
};
const FOLLOW_MENU* const Follow_Menu_2nd_Unit_Data[13] = {
    &Com00_Follow_Menu, &Com00_Follow_Menu, &Com02_Follow_Menu, &Com00_Follow_Menu, &Com00_Follow_Menu,
    &Com00_Follow_Menu, &Com00_Follow_Menu, &Com00_Follow_Menu, &Com00_Follow_Menu, &Com00_Follow_Menu,
    &Com00_Follow_Menu, &Com00_Follow_Menu, &Com00_Follow_Menu,
};

const CPU_TABLE Follow02_Tbl = cpu_table(kFollow02);
