#pragma once
// What the boot left of the round's-end state that the pose tests change:
// taken in a fixture's SetUp and put back in its TearDown.
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/stages/bg_center.h"
#include "Source/Game/stages/bg_work.h"

struct PoseRoundState {
    _SAVE_W settings;
    BG_WORK bg;
    s16 right, left;
    s8 extra_break, winner, loser;
    u8 chars[2];
    u8 round;

    static PoseRoundState now() {
        return {save_w[Present_Mode], bg_w, scrr, scrl, Extra_Break, Winner_id, Loser_id, {My_char[0], My_char[1]},
                Round_num};
    }
    void restore() const {
        save_w[Present_Mode] = settings;
        bg_w = bg;
        scrr = right;
        scrl = left;
        Extra_Break = extra_break;
        Winner_id = winner;
        Loser_id = loser;
        My_char[0] = chars[0];
        My_char[1] = chars[1];
        Round_num = round;
    }
};
