/*
 * Gates a caller's value by character and region; 0 means no alias.
 */
#include "Source/Game/screen_effects/name_rule.h"

#include "Source/Game/flow/game_globals.h"

s32 chkNameNokta(s32 ch, s32 value) {
    if (ch == 14 && (Country == 2 || Country == 3 || Country == 4)) return value;
    return 0;
}
