#include "Source/Game/flow/UlmMain.h"

#include <cstdlib>

#include "Host/kernel/host_test_options.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2render.h"
#include "UlmSDK/ps2/flps2disp.h"

_SYSTEM_W sys_w;
u8 Disp_Size_H = 100;
u8 Disp_Size_V = 100;

// Until the frame loop exists: bring the platform up, then flip frames.
void UlmMain() {
    flInitialize();
    u32 clear = 0;
    if (auto v = hostTestOption("clear-colour")) clear = static_cast<u32>(std::strtoul(v->c_str(), nullptr, 0));
    auto text = hostTestOption("print-text");
    bool stop = hostTestOption("system-error").has_value();
    for (u32 frame = 0;; ++frame) {
        flPS2SetClearColor(clear);
        if (text) flPrintL(4, 25, "%s", text->c_str());
        if (stop && frame == 3) flPS2SystemError(0, "ERROR test stop flps2etc");
        flFlip(0);
    }
}
