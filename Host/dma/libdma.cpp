#include "Host/dma/libdma.h"

#include "Host/kernel/ee_memory.h"
#include "Host/kernel/host_trace.h"

namespace {
sceDmaChan g_chan[10];
}

int sceDmaReset(int mode) {
    hostTrace("sceDmaReset(%d)", mode);
    for (int i = 0; i < 10; ++i) {
        g_chan[i] = sceDmaChan{};
        g_chan[i].id = i;
    }
    return 0;
}

sceDmaChan* sceDmaGetChan(int id) {
    if (id < 0 || id >= 10) return nullptr;
    g_chan[id].id = id;
    return &g_chan[id];
}

// The transfer itself is drawn by the graphics stand-in; here the channel
// only records that it was started and is idle again at once.
void sceDmaSend(sceDmaChan* d, void* tag) {
    d->tadr = eePhys(tag);
    ++d->sends;
    hostTrace("sceDmaSend(%d)", d->id);
}

int sceDmaSync(sceDmaChan*, int, int) { return 0; }

void hostDmaReset() {
    for (int i = 0; i < 10; ++i) {
        g_chan[i] = sceDmaChan{};
        g_chan[i].id = i;
    }
}
