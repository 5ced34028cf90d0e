#pragma once
// The entrance props: the creature that bolts when its fighter lands near
// it (46), the burst between a pair that drops in (86), the creature that
// leaps off once its fighter's entrance ends (97), the prop that copies
// its fighter's frames and is tossed away (C8), the companion that hands
// its fighter a signal and walks off (M1) and the six look-alikes round
// the opponent (M7). Each spawner answers 0, or -1 when its run list has
// no free work.
#include "UlmSDK/common/types.h"

struct WORK;

// Effect 86's rows by type: {sub-routine, family, colour code, x, y,
// priority, animation}.
extern const s16 eff86_data_tbl00[7];
constexpr s16 kEff86Types = 1;
extern const s16* const eff86_adrs_tbl[kEff86Types];
// C8's throw, 16.16: speed x, acceleration x, speed y, acceleration y.
extern const s32 effc8_data_tbl[4];
// M7's look-alikes: dx, dy, priority offset, facing, shadow sprite, the
// waits before they move and before they leave.
constexpr s16 kLookAlikes = 6;
extern const s16 effm7_data_tbl[kLookAlikes][7];

s32 effect_46_init(WORK* owner);
void effect_46_move(WORK* wk);
// No owner; a type past the rows takes nothing and answers -1.
s32 effect_86_init(s16 type);
void effect_86_move(WORK* wk);
s32 effect_97_init(WORK* owner);
void effect_97_move(WORK* wk);
s32 effect_C8_init(WORK* owner);
void effect_C8_move(WORK* wk);
// Talks to its owner through the owner's cmwk[0]: waits for a non-zero
// value, answers 2 once its reaction has played.
s32 effect_M1_init(WORK* owner);
void effect_M1_move(WORK* wk);
// Six works; those made before a refusal stay.
s32 effect_M7_init(WORK* owner);
void effect_M7_move(WORK* wk);

// What the entrance objects share.
namespace entrance {
// A work of kind `number` with the entrance objects' settings: sprite
// set 1, texture-cache slot 14, `table` as table 0, and the owner link
// when there is an owner. Null when the run list is full.
WORK* take(s16 number, u32* table, WORK* owner);
// The camera centre and the half width of the view.
s16 centre();
s16 half_view();
// The side of a fighter, or the side an effect work belongs to.
s16 side_of(const WORK* wk);
// The fighter of side `side` (held to 0..1).
WORK* fighter_of(s16 side);
void place(WORK* wk, s16 x, s16 y);
void at_priority(WORK* wk, s16 z);
// Colour mode 0x4200 and the stage's family 2, with colour code `code`.
void stage_colours(WORK* wk, s16 code);
// The current animation has reached its end frame (type 255).
bool ended(const WORK* wk);
s16 X(const WORK* wk);
s16 Y(const WORK* wk);
// Drawn in stage coordinates: sort_push_request, or sort_push_request4.
void draw(WORK* wk);
void draw4(WORK* wk);
// Hidden, going on at step `next`.
void hide(WORK* wk, s16 next);
// Hidden, its cache cells back, its work freed.
void free_work(WORK* wk);
// The hidden object's last steps: step `last` moves on to the next one,
// a later step frees the work. True when it did either.
bool wind_down(WORK* wk, s16 last);
// For the objects that run in steps 0 and 1 and end through step 99: step
// 99 moves on to 100, any other step past 1 frees the work. True then.
bool wind_down_99(WORK* wk);
}  // namespace entrance
