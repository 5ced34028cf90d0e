#pragma once
// The select screen's exit: the first opponent or the handicap screen, the
// versus panel, and the wait for the fight's loads.
#include "UlmSDK/common/types.h"

// The versus panel's palette offset (background 2's colours) and its tune,
// for every screen that shows the panel.
constexpr s32 kVersusPaletteOffset = 144;
constexpr u16 kVersusTune = 51;

extern s16 Exit_Timer;
// The handicap screen's closing count.
extern s16 S_Timer;
// 1 once the handicap screen's stage is decided.
extern u8 Decide_Stage;
// The stage marker's pulsing alpha and its step (1 or 255).
extern u8 hc3alpha;
extern u8 hc3alphaadd;
// Row 0 for two arcade players on character 17, row 1 for a random versus
// stage.
extern const u8 Random_Stage_Data[2][32];

// The four things the fight waits for; each true once it is ready.
struct SelectLoads {
    bool fighters, stage, music, sound;
    bool done() const;
};
SelectLoads Select_Loads_Open(s16 stage);
// A load wait's frame: true once all four are ready; a wait that has held
// 600 frames says once in the debug log what it still waits for.
bool Loads_Ready(const SelectLoads& loads);
// A screen's load wait starts afresh: its count, and its "loads-done".
void Start_Load_Wait();
// Step 5: holds until all four are ready, then Exit_Timer's last frames;
// the fight's rules are set as it goes to step 6.
void Exit_Load_Wait(const SelectLoads& loads);

// VS_Stage and a side's Vital_Handicap of the active set, read within their
// ranges (0-20, 0-7).
s8 Clamped_VS_Stage();
s8 Clamped_Vital_Handicap(s16 side);
// The stage of a fight between the two sides' characters.
s16 Setup_Battle_Country();

void Handicap_1st();
void Handicap_2nd();
void Handicap_3rd();
void Handicap_Control();
void Handicap_Vital_Select(s16 pl_id);
void Handicap_Stage_Select(s16 pl_id);
void Handicap_Vital_Move_Sub(u16 sw, s16 pl_id);
void Handicap_Stage_Move_Sub(u16 sw);
// One frame of the stage marker's pulse.
void Handicap_Marker_Pulse();
