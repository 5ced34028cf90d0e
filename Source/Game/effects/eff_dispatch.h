#pragma once
// Effect numbers and the move table the run lists dispatch through.
#include <array>
#include <string>

#include "UlmSDK/common/types.h"

struct WORK;

// Effect numbers 0..228 ("00" .. "99", "A0" .. "M8").
constexpr s16 kEffectNumbers = 229;

using EffMoveFn = void (*)(WORK* wk);
// One move per effect number. Not const: tests stand counting moves in
// for chosen numbers and put the table back.
extern std::array<EffMoveFn, kEffectNumbers> effmovejptbl;
// The table as built, for tests that put it back.
const std::array<EffMoveFn, kEffectNumbers>& effmovejptbl_built();

// Does nothing: the dummy numbers' move.
void effect_dummy_move(WORK* wk);
// The empty moves of their own.
void effect_28_move(WORK* wk);
void effect_87_move(WORK* wk);
void effect_F4_move(WORK* wk);

// The two-character name of effect number n (display, logs, file names).
std::string effect_name(s16 n);
