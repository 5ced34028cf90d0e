/*
 * Holds the debug switches and runs the task that loads them and applies a few of them to the
 * running game. The task's first call copies the default bytes into Debug_w and advances its step;
 * later calls only raise sysFF. On the first call as on later ones, it then pushes two switches
 * into player permissions and saved options and prints the optional counters. Other code can read
 * the switches through the shared array, so the index numbers are the interface.
 */
#include "Source/Game/debug/debug.h"

#include <cstring>

#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/settings.h"
#include "UlmSDK/common/mlPAD.h"
#include "UlmSDK/ps2/flps2debug.h"

s8 Debug_w[72];
s8 Debug_Index;
s8 test_flag;
s8 ixbfw_cut;

// Bytes 0 to 71 are the starting values of Debug_w, and byte 72 is no switch but the starting
// Debug_Index, here 35.
const u8 OLMES_debug_data[73] = {
    8, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 1, 3, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 35,
};

// Entry i names switch Debug_w[i]. Inserting or removing an entry shifts the labels away from the
// indices written in this code, such as 44, 51, 57, 58 and 59.
const DEBUG_STRING_DATA debug_string_data[72] = {
    {255, "SLOW"},
    {10, "FAST"},
    {2, "SYSTEM INFO"},
    {1, "NINDOWS"},
    {1, "SOUND CODE DISP"},
    {1, "SOUND SEAMLESS"},
    {1, "384x224"},
    {5, "ROUND OFF"},
    {1, "PLAYER COLOR TEST"},
    {1, "1-SHOT S.A."},
    {2, "RAMCNT FREE AREA"},
    {1, "TEX CASH FREE"},
    {1, "SIZE OF STRUCT"},
    {1, "PUL PUL PROCESS"},
    {1, "LDREQ QUEUE"},
    {1, "PLAYER NO DISP"},
    {1, "OBJ Size Line"},
    {15, "CURRENT BOX DATA"},
    {1, "Disp PLAYER_TYPE"},
    {2, "Disp BODY"},
    {2, "Disp ATTACK"},
    {2, "Disp CAT-CAU"},
    {2, "Disp OSHI"},
    {1, "Disp EFFECT_TYPE"},
    {255, "TIME STOP"},
    {1, "NO LIFE PL1"},
    {1, "NO LIFE PL2"},
    {1, "NO DEATH PL1"},
    {1, "NO DEATH PL2"},
    {20, "MY CHAR PL1"},
    {20, "MY CHAR PL2"},
    {21, "STAGE SELECT"},
    {3, "CPU S.A"},
    {1, "DISP REC STATUS"},
    {1, "NO UPDATE TEXCASH"},
    {1, "NO DISP SHADOW"},
    {1, "NO DISP SPR PAL"},
    {1, "NO DISP SPR VX9"},
    {1, "NO DISP SPR RGB"},
    {3, "NO DISP TYPE SB"},
    {1, "EFF NOT MOVE"},
    {1, "EFF NUM DISP"},
    {1, "BG DRAW OFF"},
    {1, "AUTO RAPID SHOT"},
    {1, "PUB BGM OFF"},
    {21, "MC_FAVORITE_PLNUM"},
    {255, "BONUS CHECK"},
    {1, "ENDING CHECK"},
    {255, "OPENING TEST"},
    {3, "CPU REPLAY TEST"},
    {255, "DISPLAY LEVER"},
    {1, "USE TORV"},
    {3, "SYSTEM DIRECTION +"},
    {1, "NEW COLOR"},
    {255, "ACTIVE NO"},
    {255, "PASSIVE NO"},
    {255, "DISP CPU DATA"},
    {1, "DISP FREE WORK"},
    {1, "USE EXTRA OPTION"},
    {255, "DISP RANDOM"},
    {1, "FREE"},
    {255, "VM SAME CHECK"},
    {7, "BG POSITION"},
    {1, "FREE"},
    {5, "RANKING TEST"},
    {255, "VM ERROR TEST"},
    {99, "VM BLOCK TEST"},
    {1, "BLUE BACK"},
    {255, "MESSAGE TEST"},
    {255, "TURBO"},
    {255, "TEST EXP A"},
    {255, "TEST EXP B"},
};

namespace {
// The debug task's own menu state: never entered by the game.
s8 g_debug_cursor;
s8 g_debug_pause;
}  // namespace

void Debug_Init(_TASK* task_ptr) {
    // Starts from the constant table, so values changed during a run are lost if the task is
    // initialised again.
    for (int i = 0; i < 72; ++i) Debug_w[i] = static_cast<s8>(OLMES_debug_data[i]);
    g_debug_cursor = 0;
    g_debug_pause = 0;
    Debug_Index = static_cast<s8>(OLMES_debug_data[72]);
    // Select held as the debug task starts silences the music for the run.
    if ((flpad_adr[0][0].sw | flpad_adr[0][1].sw) & 0x4000) Debug_w[44] = 1;
    // Without this step the next call would reload the defaults over any changed switch.
    task_ptr->r_no[0] = 1;
}

void Debug_1st(_TASK*) { sysFF = 1; }

void Disp_Free_work() {
    if (!Debug_w[57]) return;
    flPrintL(1, 8, "%3d", frwctr);
    flPrintL(1, 9, "%3d", frwctr_min);
}

// Shares its first two print positions with Disp_Free_work, and is called after it.
void Disp_Random() {
    if (!Debug_w[59]) return;
    const s16 ix[] = {Random_ix16,     Random_ix32,        Random_ix16_ex,     Random_ix32_ex, Random_ix16_com,
                      Random_ix32_com, Random_ix16_ex_com, Random_ix32_ex_com, Random_ix16_bg};
    for (int i = 0; i < 9; ++i) flPrintL(1, 8 + i, "%3d", ix[i]);
}

void Debug_Task(_TASK* task_ptr) {
    if (task_ptr->r_no[0] == 0) {
        Debug_Init(task_ptr);
    } else {
        Debug_1st(task_ptr);
    }
    // Switches that act as features of normal play.
    if (permission_player[1].ok[0] == 0) permission_player[1].ok[0] = Debug_w[51];
    // Only ever sets the option: turning switch 58 off later leaves Extra_Option as it is.
    if (Debug_w[58]) save_w[1].Extra_Option = 1;
    Disp_Free_work();
    Disp_Random();
}
