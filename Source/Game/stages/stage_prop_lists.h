#pragma once
// The generic stage props' record lists and the backgrounds' prop
// animation sets (generated with the disc tables from the manifest).
#include "UlmSDK/common/types.h"

// One record: dead_f, family, colour code, x, y (upward), priority,
// animation, sync_suzi.
constexpr s32 kPropRecordWords = 8;
enum PropRecordField : s32 {
    kPropDeadF,
    kPropFamily,
    kPropColour,
    kPropX,
    kPropY,
    kPropPriority,
    kPropAnimation,
    kPropSyncSuzi,
};

constexpr s32 kPropBackgrounds = 22;
constexpr s32 kProp12Lists = 6;
constexpr s32 kProp44Lists = 10;

// Still props, by background index.
extern const s16 scr_obj_num[kPropBackgrounds];
extern const s16* const scr_obj_data[kPropBackgrounds];
// Still props drawn only near the camera, by background index.
extern const s16 scr_obj_num6[kPropBackgrounds];
extern const s16* const scr_obj_data6[kPropBackgrounds];
// Animated props, by the list the stage script names.
extern const s16 scr_obj_num12[kProp12Lists];
extern const s16* const scr_obj_data12[kProp12Lists];
// Animated props drawn only near the camera, by list.
extern const s16 scr_obj_num44[kProp44Lists];
extern const s16* const scr_obj_data44[kProp44Lists];

// The animation set of each background's props: the built-in table
// pointer it is installed through (several backgrounds share one).
extern u32** const char_add[kPropBackgrounds];
