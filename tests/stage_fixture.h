#pragma once
// What a background task's run needs from the boot's state, for the stage
// fixtures, and the flags of the full-screen scenes that stop objects.
#include <cstring>

#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/bg_zoom.h"
#include "fresh_boot.h"

inline void freshStage() {
    resetGameRecords();
    Frame_Zoom_X = Frame_Zoom_Y = 1.0f;
    std::memset(G_No, 0, sizeof G_No);
    EXE_flag = 0;
    Game_pause = 0;
    Appear_end = 0;
    Player_id = 0;
    Bonus_Game_Flag = 0;
    zoom_request_flag = zoom_req_flag_old = 0;
    Zoomf_Init();
    plw[0].player_number = 1;
    plw[1].player_number = 2;
}

struct FullScreenFlag {
    const char* name;
    s8* flag;
};
inline const FullScreenFlag kFullScreenFlags[] = {
    {"vandel", &vandel_flag}, {"sa_pa", &sa_pa_flag}, {"akebono", &akebono_flag}, {"sa_scene", &sa_scene_flag}};
