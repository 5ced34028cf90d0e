#pragma once
// Effect works: a WORK followed by the owner link and the layout of the
// effect's kind. A pool slot holds any of them.
#include <cstddef>

#include "Source/Game/anim/work.h"

struct EFF_WORK {
    WORK wu;
    WORK* my_master;  // the owner's work
    s16 master_work_id;
    s16 master_id;      // the side the work belongs to
    s16 master_player;  // the owning fighter's character
    s16 master_priority;
    u8 dm_refrect;  // turned back by a reflecting attack this step
    u8 refrected;   // turned back once; kept while the work lives
    s16 free;
    u32 master_ng_flag;  // the owner's special-move locks, the effect's own
    u32 master_ng_flag2;
    u8 et_free[30];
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

// The box display's work: the owner's boxes as it last copied them.
struct EFF_WORK_JUDGE {
    WORK wu;
    WORK* my_master;
    s16 master_work_id;
    s16 master_id;
    s16 master_player;
    s16 master_priority;
    u8 look_up_flag;
    u8 curr_ja;
    u16 ja_disp_bit;
    u16 ja_color_bit;
    s16 fade_cja;
    s16 ja[62][2];
    s16 jx[15][4];
};

// A projectile (effect 13): it also keeps the pool serial of an owner that
// is an effect, so it leaves only that work's list.
struct EFF_WORK_TAMA {
    EFF_WORK e;
    u32 master_serial;
};

// A work that keeps its owner's pool serial, so it can tell when an
// effect owner is gone (bind_effect_owner, effect_owner).
struct EFF_WORK_OWNED {
    EFF_WORK e;
    u32 master_serial;
};

// A projectile trail's controller (I9) or image (J0): the pool serials of
// the works it reads, so it ends when they are gone.
struct EFF_WORK_TRAIL {
    EFF_WORK e;
    u32 projectile_serial;
    u32 link_serial;  // the controller's history work, or an image's controller
};

// A trail's history work (run list 7, never run): the projectile's
// positions after its WORK, newest first.
constexpr u32 kImageHistory = 17;
struct IMAGE_BUFF {
    WORK wu;
    s16 xy[kImageHistory][2];
};

// One pool slot. Kinds with scratch layouts of their own add them here,
// each beginning with its WORK.
union EFF_SLOT {
    WORK wu;
    EFF_WORK eff;
    EFF_WORK_CONN conn;
    EFF_WORK_JUDGE judge;
    EFF_WORK_TAMA tama;
    EFF_WORK_OWNED owned;
    EFF_WORK_TRAIL trail;
    IMAGE_BUFF image_buff;
};

// An owner reads the link of any of its effects through one layout.
#define EFF_SAME_LINK(T, field) static_assert(offsetof(T, field) == offsetof(EFF_WORK, field))
#define EFF_SAME_OWNER_LINK(T)          \
    EFF_SAME_LINK(T, my_master);        \
    EFF_SAME_LINK(T, master_work_id);   \
    EFF_SAME_LINK(T, master_id);        \
    EFF_SAME_LINK(T, master_player);    \
    EFF_SAME_LINK(T, master_priority)
EFF_SAME_OWNER_LINK(EFF_WORK_CONN);
EFF_SAME_OWNER_LINK(EFF_WORK_JUDGE);
#undef EFF_SAME_OWNER_LINK
#undef EFF_SAME_LINK

// A pool work seen as the layout its kind keeps.
inline EFF_WORK& eff(WORK* wk) { return *reinterpret_cast<EFF_WORK*>(wk); }
inline const EFF_WORK& eff(const WORK* wk) { return *reinterpret_cast<const EFF_WORK*>(wk); }
inline EFF_WORK_CONN& conn(WORK* wk) { return *reinterpret_cast<EFF_WORK_CONN*>(wk); }
