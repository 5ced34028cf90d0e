#pragma once
// The working copy of the active set's ranking and its built-in defaults.
#include "Source/Game/flow/settings.h"

// 0-4 score, 5-9 wins, 10-14 CPU grade, 15-19 grade; best first.
extern RANKING_RECORD Ranking_Data[20];

// The built-in ranking into sets 0 to 3.
void Ranking_Init();

// Each side's grade mark kept for the champion's face (0 none).
extern u8 Keep_Grade[2];
