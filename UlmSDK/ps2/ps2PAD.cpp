#include "UlmSDK/ps2/ps2PAD.h"

#include "Host/pad/libpad2.h"
#include "UlmSDK/ps2/flps2.h"

namespace {
// Socket of each port while it is open; -1 when closed.
s32 g_socket[2] = {-1, -1};
alignas(64) u8 g_dma_buff[2][256];
}  // namespace

s32 flPS2PADModuleInit() {
    flPS2IopModuleLoad("cdrom0:\\KOVAL\\IOP\\MODULES\\DBCMAN.IRX;1", 0, nullptr, 0);
    flPS2IopModuleLoad("cdrom0:\\KOVAL\\IOP\\MODULES\\SIO2D.IRX;1", 0, nullptr, 0);
    flPS2IopModuleLoad("cdrom0:\\KOVAL\\IOP\\MODULES\\PAD2\\DS2U_D.IRX;1", 0, nullptr, 0);
    return 1;
}

// The least of the driver that start-up and shut-down need: the libraries
// and one socket per port. Reading the pads comes with the pad driver.
s32 tarPADInit() {
    if (sceDbcInit() <= 0 || scePad2Init(0) != 1) return 0;
    for (u8 port = 0; port < 2; ++port) {
        scePad2SocketParam p{2, port, 0, 0};
        g_socket[port] = scePad2CreateSocket(&p, g_dma_buff[port]);
    }
    return 1;
}

void tarPADDestroy() {
    for (s32& s : g_socket) {
        if (s >= 0) scePad2DeleteSocket(s);
        s = -1;
    }
    scePad2End();
    sceDbcEnd();
}
