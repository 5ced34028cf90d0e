#include "Source/Game/flow/key_convert.h"

#include <cstring>

#include "Source/Game/flow/UlmMain.h"

IO_W io_w;

namespace {
const KeyScriptFrame* g_script;
u32 g_count;
u32 g_next;
}  // namespace

void keyConvertSetScript(const KeyScriptFrame* frames, u32 count) {
    g_script = frames;
    g_count = frames ? count : 0;
    g_next = 0;
}

void keyConvert() {
    std::memset(&io_w, 0, sizeof io_w);
    if (g_next < g_count) {
        const KeyScriptFrame& f = g_script[g_next++];
        io_w.sw[0] = f.p1sw;
        io_w.sw[1] = f.p2sw;
        io_w.data[1].sw = f.pad2_sw;
        io_w.data[1].sw_new = f.pad2_sw_new;
    }
    p1sw_buff = io_w.sw[0];
    p2sw_buff = io_w.sw[1];
}
