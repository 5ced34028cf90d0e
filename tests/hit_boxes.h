#pragma once
// Box lists set by hand for works that the hit judgement reads.
#include "Source/Game/anim/work.h"

struct HitBoxes {
    WORK_BOX4 bod{};
    WORK_BOX4 han{};
    WORK_BOX4 att{};
    WORK_BOX hos{};
    WORK_BOX cat{};
    WORK_BOX cau{};
};

inline void setBox(s16* b, s16 x, s16 w, s16 y, s16 h) {
    b[0] = x;
    b[1] = w;
    b[2] = y;
    b[3] = h;
}

// Points the work's box lists at `b`, judged this step, at x.
inline void attachBoxes(WORK& w, HitBoxes& b, s16 x, s8 rl) {
    w.cg_hit_ix = 1;
    w.rl_flag = rl;
    xy_set_pos(w.xyz[0], x);
    w.h_bod = &b.bod;
    w.h_han = &b.han;
    w.h_att = &b.att;
    w.h_hos = &b.hos;
    w.h_cat = &b.cat;
    w.h_cau = &b.cau;
}
