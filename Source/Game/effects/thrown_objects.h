#pragma once
// Four small objects the animation scripts start, all on run list 4: a
// companion that comes up behind its owner, plays its act, signals the
// owner and walks off the screen (34); four pieces thrown off the owner on
// fixed arcs (47); four pieces of stage debris of which one bounces and the
// rest vanish (73); and a copy of the owner's sprite drawn from the effect
// sprite set one depth step behind it (F0).
#include "Source/Game/effects/eff_work.h"
#include "UlmSDK/common/types.h"

struct WORK;


// The pieces' arcs: offset {dx, dy} and flight frames; speeds {x, x
// acceleration, y, y acceleration} (16.16). Never mirrored by the facing.
struct ThrownPiece {
    s16 dx, dy, frames;
};
extern const ThrownPiece eff47_data_tbl[4];
extern const s32 eff47_sp_tbl[4][4];
// The debris: speed x and first speed y per piece (16.16); frames before a
// piece vanishes and the surviving piece, each by a draw of 0..7.
extern const s32 eff73_sp_tbl[4][2];
extern const s16 eff73_vanish_tbl[8];
extern const s16 eff73_survive_tbl[8];

// The companion walks to this far beyond the screen's half width.
constexpr s16 kCompanionWalkMargin = 32;
// The camera height from which the companion holds its act.
constexpr s16 kCompanionHoldHeight = 104;
// Sprite numbers the copy shows.
constexpr u16 kCopyFirstSprite = 7001, kCopyLastSprite = 7005;
// Where the debris draws: the stage props' slot and colour.
constexpr s16 kDebrisSlot = 7, kDebrisColour = 0x212C;

// Each returns 0, or -1 when run list 4 has no free work (47 and 73 keep
// the pieces already made).
s32 effect_34_init(WORK* owner);
s32 effect_47_init(WORK* owner);
s32 effect_73_init(WORK* owner);
s32 effect_F0_init(WORK* owner);

void effect_34_move(WORK* wk);
void effect_47_move(WORK* wk);
void effect_73_move(WORK* wk);
void effect_F0_move(WORK* wk);
