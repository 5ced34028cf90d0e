#pragma once
// Every drawing family seen through the unscrolled, unzoomed stage view:
// all records at 0, no zoom, frame zoom 1.
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_zoom.h"

inline void neutral_families() {
    Frame_Zoom_X = Frame_Zoom_Y = 1.0f;
    Zoomf_Init();
    Scrn_Pos_Init();
    for (s16 n = 0; n < kBgRecords; ++n) scr_calc(n);
    BgMATRIX[0] = BgMATRIX[1];
}
