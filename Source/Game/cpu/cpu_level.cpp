#include "Source/Game/cpu/cpu_level.h"

#include "Source/Game/flow/control_time.h"

u8 CC_Value[2];

const u16 Level_18_Data[9][17] = {
    {421, 481, 541, 586, 631, 676, 721, 766, 811, 856, 901, 946, 991, 1036, 1081, 1126, 1171},
    {331, 376, 421, 481, 541, 586, 631, 676, 721, 766, 811, 856, 901, 946, 991, 1036, 1081},
    {241, 286, 331, 376, 421, 481, 541, 586, 631, 676, 721, 766, 811, 856, 901, 946, 991},
    {196, 241, 286, 331, 376, 421, 481, 541, 586, 631, 676, 721, 766, 811, 856, 901, 946},
    {151, 196, 241, 286, 331, 376, 421, 481, 541, 586, 631, 676, 721, 766, 811, 856, 901},
    {106, 151, 196, 241, 286, 331, 376, 421, 481, 541, 586, 631, 676, 721, 766, 811, 856},
    {61, 106, 151, 196, 241, 286, 331, 376, 421, 481, 541, 586, 631, 676, 721, 766, 811},
    // Ends in 0: a clock above 721 counts all seventeen thresholds.
    {16, 61, 106, 151, 196, 241, 286, 331, 376, 421, 481, 541, 586, 631, 676, 721, 0},
    {241, 286, 331, 376, 421, 481, 541, 586, 631, 676, 721, 766, 811, 856, 901, 946, 991},
};

const u16 Level_10_Data[9] = {561, 621, 681, 741, 801, 861, 921, 981, 1041};

s16 Setup_Lv10(s16 xx) {
    s16 i = 0;
    // Callers pass 0; a later start only shortens the count.
    while (xx >= 0 && xx + i < 9 && Control_Time > Level_10_Data[xx + i]) ++i;
    return i;
}

const u16 Level_04_Data[3] = {631, 751, 871};
const u16 Level_08_Data[3][7] = {
    {541, 601, 661, 721, 781, 841, 901},
    {571, 631, 691, 751, 811, 871, 931},
    {571, 631, 691, 751, 811, 871, 931},
};

namespace {

s16 count_over(const u16* thresholds, s16 n) {
    s16 i = 0;
    while (i < n && Control_Time > thresholds[i]) ++i;
    return i;
}

}  // namespace

s16 Setup_Lv04(s16 xx) { return xx >= 0 && xx < 3 ? count_over(&Level_04_Data[xx], static_cast<s16>(3 - xx)) : 0; }
s16 Setup_Lv08(s16 xx) { return xx >= 0 && xx < 3 ? count_over(Level_08_Data[xx], 7) : 0; }
s16 Setup_Lv18(s16 xx) { return xx >= 0 && xx < 9 ? count_over(Level_18_Data[xx], 17) : 0; }

s8 Weak_PL;

// Not built yet: neutral values.
s32 emLevelRemake(s32 now, s32, s32) { return now; }
s32 emGetMaxBlocking() { return 3; }
s8 Select_Combo_Speed(WORK*) { return 1; }
s8 Select_Reflection_Time(WORK*) { return 0; }
u8 Setup_VS_Catch_Data(WORK*) { return 0; }
s16 Setup_WT_Data(WORK*) { return 30; }
s16 Setup_LP_Data(WORK*) { return 30; }
