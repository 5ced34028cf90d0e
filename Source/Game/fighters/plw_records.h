#pragma once
// The per-side records a fighter points at: the selected move, the
// super-art record and the stun record.
#include "UlmSDK/common/types.h"

struct PLW_ATTACK_SELECT {
    s16 r_no;     // attack state
    s16 char_ix;  // animation index
    s16 data_ix;
};

// A 16.16 gauge: h the whole units (high half), l the fraction, read and
// written through the accessors below.
struct PLW_GAUGE {
    s32 i;
};
inline s16 gauge_h(const PLW_GAUGE& g) { return static_cast<s16>(g.i >> 16); }
inline u16 gauge_l(const PLW_GAUGE& g) { return static_cast<u16>(g.i); }
inline void gauge_set_h(PLW_GAUGE& g, s16 h) {
    g.i = static_cast<s32>((static_cast<u32>(static_cast<u16>(h)) << 16) | gauge_l(g));
}
inline void gauge_set_l(PLW_GAUGE& g, u16 l) { g.i = static_cast<s32>((static_cast<u32>(g.i) & 0xFFFF0000u) | l); }

struct PLW_SUPER_ARTS {
    s16 kind_of_arts;  // chosen art 0..2
    // Command slots of the art and of the two gauge specials, ground and air.
    u8 nmsa_g_ix, exsa_g_ix, exs2_g_ix, nmsa_a_ix, exsa_a_ix, exs2_a_ix;
    s8 gauge_type;  // 0 stock, 1 timed, 3 revival
    s8 mp, ok, ex;  // 0 idle, 1 ready, -1 claimed by a move
    s8 ba;
    s8 dtm_mul;
    s8 mp_rno, mp_rno2, sa_rno, sa_rno2, ex_rno;
    s8 gt2;
    s8 saeff_ok, saeff_mp;
    s16 gauge_len;  // units of one stock
    PLW_GAUGE gauge;
    s32 dtm;  // timed drain per frame, 16.16
    s16 store_max;
    s16 store;
    s16 id_arts;
    u8 ex4th_full, ex4th_exec;
    s16 total_gauge;
    s16 bacckup_g_h;
};

union PLW_PIYORI_NOW {
    s32 timer;
    struct {
        s16 l;
        s16 h;
    } quantity;
};

struct PLW_PIYORI {
    s8 flag;  // 1 while stunned
    s16 genkai;
    s16 time;
    PLW_PIYORI_NOW now;
    s32 recover;
    s16 store;
    s16 again;
};

extern PLW_SUPER_ARTS super_arts[2];
extern PLW_PIYORI piyori_type[2];
