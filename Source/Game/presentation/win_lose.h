#pragma once
// The win and lose poses of a round's end.
// Clears the win-pose and lose-pose step records.
void win_lose_work_clear();
