#include "Source/Game/stages/bg_texture.h"

#include "Host/kernel/host_trace.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"

void Bg_TexInit() {}

// No texture is read yet; the stage's screens are switched on, so their
// families' matrices are computed.
void Bg_Texture_Load_EX() {
    hostTrace("Bg_Texture_Load_EX");
    bg_stage_screens_on();
}

void bg_stage_screens_on() {
    const s8 stage = bg_w.stage;
    if (stage < 0 || stage >= kStages) return;
    for (s16 i = 0; i < 3; ++i)
        if (stage_bgw_number[stage][i]) Bg_On_R(static_cast<u16>(1 << i));
    if (stage == 7) Bg_On_R(4);
}

void Bg_Kakikae_Set() { hostTrace("Bg_Kakikae_Set"); }

void Bg_Close() {
    Screen_Switch = Screen_Switch_Buffer = 0;
    bg_disp_off = 0;
}
