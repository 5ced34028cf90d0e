/*
 * Answers the last hit sound with the finishing sound in the same table column and plays it panned
 * to the winner's position.
 */
#include "Source/Game/sound/conclusion_sounds.h"

#include "Host/kernel/host_trace.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/sound/se_request.h"
#include "Source/Game/sound/sound_code.h"

const s16 Finish_SE_Data[2][kFinishSounds] = {{305, 306, 285, 286, 287, 288, 272},
                                              {292, 293, 290, 291, 287, 288, 272}};
s16 Last_Called_SE;

void Finish_SE() {
    hostTrace("Finish_SE");
    const s16 code = Check_Finish_SE();
    if (code < 0 || (Winner_id != 0 && Winner_id != 1)) return;
    const WORK& w = plw[Winner_id].wu;
    // Last hit 305 is column 0, so 292 plays; for a winner on side 1 that becomes 292 + 768 =
    // 1060.
    SsRequestPan(static_cast<u16>(code + 768 * (w.id == 1)), Get_Position(&w));
}

s16 Check_Finish_SE() {
    for (s32 i = 0; i < kFinishSounds; ++i)
        if (Finish_SE_Data[0][i] == Last_Called_SE) return Finish_SE_Data[1][i];
    return -1;
}
