#pragma once
// Character 12's ball (effect D7, run list 3, work_id 2): called in from
// beside the screen by the personal action, caught in the owner's hands,
// thrown at the opponent, judged as an attack with the boxes of character
// set 11, bouncing on a floor that sinks at each bounce until it leaves.
// The ball game's balls share its placement, range test and aiming.
//
// Work fields beyond the common ones: routine_no[1] the state (0 flight,
// 1 contact, 2 destroyed), routine_no[2] 1 while held; shell_ix[0] the
// owner's tk_success at the spawn, [1] set on the frame after a bounce,
// [2] the floor height, [3] its sink per bounce; dm_vital the owner's
// colour until the first frame; dir_timer the frames left once destroyed;
// type 1 while queued for the hit judgement.
#include "UlmSDK/common/types.h"

struct WORK;

constexpr s16 kBallEffect = 137;
// States (routine_no[1]).
constexpr s16 kBallFlight = 0, kBallContact = 1, kBallDestroyed = 2;
// The animations of _plef_char_table: flying in, thrown, bouncing.
constexpr s16 kBallFlyIn = 117, kBallThrown = 118, kBallBounce = 119;

// {x, width, y, height}: the ball's box and the owner's hands.
extern const s16 effD7_hit_box[2][4];

// 0, or -1 (nothing spawned) while a ball of the owner's side lives or the
// pool is full.
s32 effect_D7_init(WORK* owner);
// A ball of the owner's side is found from the head or the tail of run
// list 3.
bool my_ball_live_check(const WORK* owner);
void effect_D7_move(WORK* wk);
void effD7_main_process(WORK* wk);

// 288 pixels from the camera centre on the owner's side (right when the
// owner stands right of it, or on it facing right), at height 128.
void ball_init_position_effD7(WORK* wk, const WORK* owner);
// True when the ball lies more than 288 pixels from the camera centre or
// below height -40.
bool screen_range_check_effD7(const WORK* wk);
// Speeds that reach (x, y) in `frames` from an upward speed of `up` pixels
// a frame, in the sign convention of the ball's facing.
void cal_speeds_effD7(WORK* wk, s16 frames, s16 x, s16 y, s16 up);
// The aims of the toss to the owner's hands and of the throw at the
// opponent.
void cal_speeds_to_me(WORK* wk, const WORK* owner);
void cal_speeds_to_em(WORK* wk, const WORK* opponent);

// ---- Shared with the ball game's balls (effect I8) ----

// A ball of effect `number` bound to `owner`: slot 14, the owner's facing,
// target and colour (kept until the first frame), depth 28, its shadow's
// priority 71 and kind 0; null when the pool is full.
WORK* ball_spawn(s16 number, WORK* owner);

// The first frame's set-up but the aim and the animation: set 11, the
// kept colour, _plef_char_table, the entry point, judged, shown, the
// first floor and its sink per bounce, the shadow on.
void ball_set_up(WORK* wk, s16 floor_sink);
// The move: set-up on the first frame, then each frame the main process
// (while logic runs and no super-art freeze holds it), drawn on every
// frame; ended by dead_f or Suicide[0].
void ball_move(WORK* wk, void (*set_up)(WORK*), void (*main_process)(WORK*));
// Out of the owner's hands, 136 above its feet (10 ahead when thrown),
// shown and judged.
void ball_release(WORK* wk, const WORK* owner, bool thrown);
// Dropped from the hands as the owner leaves its attack.
void ball_drop(WORK* wk, const WORK* owner);
// What a kind of ball does of its own in flight: in the owner's hands;
// the floor after a bounce and the y speed it bounces with; whether the
// owner catches it now; its bounce animation.
struct BallKind {
    void (*in_hands)(WORK*);
    s16 (*next_floor)(WORK*);
    s32 (*rebound)(const WORK*);
    bool (*catchable)(WORK*);
    s16 bounce_anim;
};
// The main process: a hit result turns to contact, the frame after a
// bounce the shadow goes; then by state the flight, `contact` or the
// vanishing.
void ball_main_process(WORK* wk, const BallKind& k, void (*contact)(WORK*));
// Contacts: guarded or struck (hit result b), parried, another ball met,
// broken; then the hit ids and result cleared and refrected set.
void ball_struck_or_guarded(WORK* wk, u8 b);
void ball_parried(WORK* wk);
void ball_rebound_off_ball(WORK* wk);
void ball_destroyed(WORK* wk);
void ball_contact_done(WORK* wk);
