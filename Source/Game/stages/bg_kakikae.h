#pragma once
// The stage's animated background tiles.

// Sets the current stage's animated tiles up; nothing to do until the
// stages draw.
void Bg_Kakikae_Set();
