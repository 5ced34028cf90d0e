#pragma once
// Where a hit mark goes when an attack row names a fixed spot: {x, y}
// from the attacker's position, x toward its back (mirrored when it faces
// right). Row 0 is never read.
#include "UlmSDK/common/types.h"

constexpr int kHitMarkHoseiRows = 108;
extern const s16 hit_mark_hosei_table[kHitMarkHoseiRows][2];
