#include "Source/Game/cpu/cpu_damage.h"

#include "Source/Game/fighters/vital_records.h"
#include "Source/Game/rules/cmd_tables.h"

namespace {

struct GetUpTable {
    u8 v[20][4][32];
};
// Every character alike: nothing special at the lowest draws of each level
// (and at 5 and 6 of level 0), a wake-up attack at 28-31, else a guard.
constexpr GetUpTable makeGetUp() {
    GetUpTable t{};
    constexpr int kNothingBelow[4] = {2, 3, 2, 1};
    for (int c = 0; c < 20; ++c) {
        for (int l = 0; l < 4; ++l) {
            for (int r = 0; r < 32; ++r) {
                const bool nothing = r < kNothingBelow[l] || (l == 0 && (r == 5 || r == 6));
                t.v[c][l][r] = nothing ? 0 : r >= 28 ? 4 : 5;
            }
        }
    }
    return t;
}
constexpr GetUpTable kGetUp = makeGetUp();

// The wake-up attacks, built at start-up from the command lists (compiled
// in, constant-initialised): the character's slots from 28 to 32 that hold
// a descriptor, in turn, at strengths light to all three; from level 2 the
// last pair asks for the super art. Character 5 starts levels 0-2 with its
// slot 29 marked for the mash's end kind 4 (only the low byte is read).
struct GetUpActionTable {
    u16 v[20][4][8];
};
GetUpActionTable makeGetUpAction() {
    GetUpActionTable t{};
    for (int c = 0; c < 20; ++c) {
        u16 slots[5] = {};
        int n = 0;
        for (int s = 28; s <= 32 && s < pl_cmd_num[c][3]; ++s)
            if (player_cmd[c][s] != dm_cmd_xx) slots[n++] = static_cast<u16>(s);
        if (n == 0) slots[n++] = 28;
        for (int l = 0; l < 4; ++l) {
            for (int k = 0; k < 4; ++k) {
                u16 cmd = slots[(l + k) % n];
                u16 power = static_cast<u16>(8 + ((l + k) & 3));
                if (c == 5 && l < 3 && k == 0) cmd = 1053;
                if (l >= 2 && k == 3) {
                    cmd = 255;
                    power = 8;
                }
                t.v[c][l][2 * k] = cmd;
                t.v[c][l][2 * k + 1] = power;
            }
        }
    }
    return t;
}
const GetUpActionTable kGetUpAction = makeGetUpAction();

// The art's ground command slot from the super-art data; none for
// character 8's third art, 0 for characters 0, 6 and 14-19.
struct ArtsNameTable {
    s16 v[20][3];
};
ArtsNameTable makeArtsNames() {
    ArtsNameTable t{};
    for (int c = 0; c < 20; ++c)
        for (int a = 0; a < 3; ++a)
            t.v[c][a] = c == 8 && a == 2                ? -1
                        : c == 0 || c == 6 || c >= 14 ? 0
                                                        : static_cast<s16>(super_arts_data[c][a].ix[0]);
    return t;
}
const ArtsNameTable kArtsNames = makeArtsNames();

}  // namespace

const u8 Receive_Data[20][8] = {
    {4, 10, 12, 14, 16, 18, 20, 24}, {4, 8, 10, 12, 14, 16, 18, 22}, {4, 8, 10, 12, 14, 16, 18, 22},
    {4, 8, 10, 12, 14, 16, 18, 22},  {4, 8, 10, 12, 14, 16, 18, 22}, {4, 8, 10, 12, 14, 16, 18, 22},
    {4, 8, 10, 12, 14, 16, 18, 22},  {4, 8, 10, 12, 14, 16, 18, 22}, {4, 8, 10, 12, 14, 16, 18, 22},
    {4, 8, 10, 12, 14, 16, 18, 22},  {4, 8, 10, 12, 14, 16, 18, 22}, {4, 8, 10, 12, 14, 16, 18, 22},
    {4, 8, 10, 12, 14, 16, 18, 22},  {4, 8, 10, 12, 14, 16, 18, 22}, {4, 8, 10, 12, 14, 16, 18, 22},
    {4, 8, 10, 12, 14, 16, 18, 22},  {4, 8, 10, 12, 14, 16, 18, 22}, {4, 10, 12, 14, 16, 18, 20, 24},
    {4, 8, 10, 12, 14, 16, 18, 22},  {0, 0, 0, 0, 0, 0, 0, 0},
};

const u8 (&Get_Up_Data)[20][4][32] = kGetUp.v;
const u16 (&Get_Up_Action_Tech_Data)[20][4][8] = kGetUpAction.v;
const s16 (&Arts_Super_Name_Data)[20][3] = kArtsNames.v;

const u8 Faint_Rapid_Data[8][8] = {
    {18, 18, 16, 16, 15, 14, 13, 13}, {15, 14, 13, 13, 12, 12, 11, 11}, {13, 13, 12, 12, 11, 11, 10, 10},
    {13, 12, 12, 11, 11, 10, 10, 9},  {12, 12, 11, 10, 10, 9, 9, 8},    {10, 10, 10, 9, 9, 8, 8, 7},
    {9, 9, 9, 8, 8, 8, 7, 7},         {8, 8, 7, 7, 7, 7, 7, 7},
};

const s8 Float_Attack_Data[4][16] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2},
    {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2},
};

const u8 Rapid_Lever_Data[2] = {8, 4};
