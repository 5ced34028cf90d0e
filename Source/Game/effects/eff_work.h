#pragma once
// Effect works: a WORK followed by the owner link and the layout of the
// effect's kind.
#include "Source/Game/anim/work.h"

struct EFF_WORK {
    WORK wu;
    WORK* my_master;  // the owner's work
    s16 master_work_id;
    s16 master_id;
    s16 master_player;
    s16 master_priority;
    u8 dm_refrect;  // turned back by a reflecting attack this step
    u8 refrected;   // turned back once; kept while the work lives
};

// One part of a multi-part object (texts, digits, score lines).
struct EFF_WORK_CONN_PART {
    s16 nx, ny;  // offset from the work's draw position
    s16 col;     // added to the colour code
    u16 chr;     // sprite pattern
};

constexpr s32 kEffConnParts = 108;

struct EFF_WORK_CONN {
    WORK wu;
    WORK* my_master;
    s16 master_work_id;
    s16 master_id;
    s16 master_player;
    s16 master_priority;
    s16 prio_reverse;  // priority step from one part to the next
    s16 num_of_conn;
    EFF_WORK_CONN_PART conn[kEffConnParts];
};

// The pool's slot holds the largest effect layout.
#include "Source/Game/effects/eff_pool.h"
static_assert(sizeof(EFF_WORK_CONN) <= kEffectWorkBytes && kEffectWorkBytes - sizeof(EFF_WORK_CONN) < 16);
static_assert(sizeof(EFF_WORK) <= kEffectWorkBytes);
