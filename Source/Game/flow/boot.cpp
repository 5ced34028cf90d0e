#include "Source/Game/flow/boot.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/MTRANS.h"
#include "Source/Game/UlmUtil.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/PS2/ps2Draw.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/ps2Quad.h"

u32 bootCounter;

namespace {
std::optional<u32> g_clear;
std::optional<std::string> g_text;
bool g_stop;
}  // namespace

// Until the boot sequence exists: the scaled picture with a counter that
// stands still whenever the game is paused, so every frame differs.
void Init_Task(_TASK* task_ptr) {
    if (task_ptr->r_no[0] == 0) {
        task_ptr->r_no[0] = 1;
        bootCounter = 0;
        VX9toPS2DrawOn();
        g_clear.reset();
        if (auto v = hostTestOption("clear-colour")) g_clear = static_cast<u32>(std::strtoul(v->c_str(), nullptr, 0));
        g_text = hostTestOption("print-text");
        g_stop = hostTestOption("system-error").has_value();
    }
    if (g_clear) setBackGroundColor(*g_clear);
    if (g_stop && bootCounter == 3) flPS2SystemError(0, "ERROR test stop flps2etc");
    if (g_text) flPrintL(4, 25, "%s", g_text->c_str());
    flPrintL(2, 2, "BOOT %6u  FRAME %6u", bootCounter, Interrupt_Timer);

    f32 x = static_cast<f32>(bootCounter % 353);
    seqsQuad q{};
    q.v[0] = {x, 150.0f, PrioBase[10]};
    q.v[1] = {x + 32.0f, 150.0f, PrioBase[10]};
    q.v[2] = {x, 182.0f, PrioBase[10]};
    q.v[3] = {x + 32.0f, 182.0f, PrioBase[10]};
    ps2SeqsRenderQuadInit_B();
    ps2SeqsRenderQuad_B(&q, 0xFFE0B020);
    ps2SeqsRenderQuadEnd();
    if (Game_pause == 0) ++bootCounter;
}
