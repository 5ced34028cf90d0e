#pragma once
// The stage textures and animated tiles. Until the layers are drawn no
// texture is loaded and no tile moves; the entry points keep their callers'
// order of steps.

// The texture lists of the screens, reset.
void Bg_TexInit();
// Loads the current stage's screens from their memory keys.
void Bg_Texture_Load_EX();
// Switches on the screens the current stage uses.
void bg_stage_screens_on();
// Sets up the current stage's animated tiles.
void Bg_Kakikae_Set();
// Releases the stage textures and switches the screens off.
void Bg_Close();
