#pragma once
// The super-art gauge: what fills it (an attack's start, guarded, landed
// and parried attacks, recovery, throw escape, the taunt, the automatic
// fill of the rules), the adder they share, and the per-frame upkeep that
// spends what the attack checks claimed.
#include "UlmSDK/common/types.h"

struct WORK;
struct PLW_SUPER_ARTS;

// Gain by the attacker's character and the attack's gain kind: {attack
// start, guarded, hit, parried}.
extern const u8 (&_add_arts_gauge)[20][16][4];
// Offset of a computer fighter's gains by difficulty.
extern const s16 asagh_zuru[8];
// The taunt's gain by character.
extern const s16 apagt_table[20];
// Per side, for the gauge display: 0x1 a stock was gained, 0x2 a gauge
// special was paid, 0x4 a super-art sign that charges started.
extern u8 sa_gauge_flash[2];

// Adds `amount` units to side pl's gauge by the rules' scale, counting a
// stock when a bar fills.
void add_super_arts_gauge(PLW_SUPER_ARTS* sa, s16 pl, s16 amount, u8 metamorphose);
void add_sp_arts_gauge_init(WORK* wk);
void add_sp_arts_gauge_guard(WORK* wk);
void add_sp_arts_gauge_hit_dm(WORK* wk);
s16 cal_sa_gauge_waribiki(WORK* wk, s16 amount);
void add_sp_arts_gauge_paring(WORK* wk);
void add_sp_arts_gauge_tokushu(WORK* wk);
void add_sp_arts_gauge_ukemi(WORK* wk);
void add_sp_arts_gauge_nagenuke(WORK* wk);
void add_sp_arts_gauge_maxbit(WORK* wk);

// Each fighter frame: the gauge special, the super art and the
// maximum-power move, then the automatic fill.
void about_gauge_process(WORK* wk);
void sag_union(WORK* wk);
void eag_union(WORK* wk);
void mpg_union(WORK* wk);
// The attack attribute of character 3's running timed art.
void addSAAttribute(u8* kow, u16* koa);
