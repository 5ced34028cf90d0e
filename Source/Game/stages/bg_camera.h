#pragma once
// The fight's camera: the requests the fighters' animation cells make, the
// follow rules of the base layer, the chase towards a request and back,
// the zoom, and the movers of the layers that follow the base layer.
#include "Source/Game/fighters/mvxy.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/common/types.h"

// This step's requests: 0x0001 zoom, 0x0100 x chase, 0x1000 y chase; and
// the last step's.
extern s16 zoom_request_flag, zoom_req_flag_old;
// The requested camera centre and zoom depth.
extern s16 scr_req_x, scr_req_y, zoom_request_level;
// The chase targets, their frames, and the motion that takes the camera there.
extern s16 chase_x, chase_y;
extern s16 chase_time_x, chase_time_y;
extern WORK_MVXY bg_mvxy;
// The camera x the follow rules aim at.
extern BG_POS ideal_w[2];

// Decodes both fighters' camera codes into this step's requests.
void check_cg_zoom();
// The base layer's standard move (bgw_ptr): follow, height, chase.
void bg_base_move_common();
void bg_base_x_move_check();
void bg_base_y_move_check();
void bg_chase_move();
void chase_start_check();
void chase_xy_move();
// A parallax layer's standard move (bgw_ptr): the base layer's
// displacement times its factors.
void bg_move_common();
void bg_x_move_check();
void bg_y_move_check();
// One zoom step towards the request.
void zoom_ud_check();

// Zoom primitives, also of the non-fight screens.
void Zoom_Value_Set(u16 v);
void Frame_Up(s16 x, s16 y, u16 step);
void Frame_Down(s16 x, s16 y, u16 step);
void Frame_Adgjust(s16 x, s16 y);
