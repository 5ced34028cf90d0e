#include "Host/dma/libdma.h"

#include <array>

#include "Host/gs/gs.h"
#include "Host/kernel/ee_memory.h"
#include "Host/kernel/eekernel.h"
#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_trace.h"

namespace {

sceDmaChan g_chan[10];
u64 g_gif_qw = 0;

struct Pending {
    sceDmaChan* chan;
    u32 tag;
};
// Transfers started while one runs (by its handler), in order; a fixed
// ring, so a send never allocates.
struct PendingRing {
    std::array<Pending, 64> slot{};
    u32 head = 0, count = 0;
    bool empty() const { return count == 0; }
    void clear() { head = count = 0; }
    void push(Pending p) {
        if (count == slot.size()) hostFatal("host: more DMA transfers queued than the channel can hold");
        slot[(head + count++) % slot.size()] = p;
    }
    Pending pop() {
        Pending p = slot[head];
        head = (head + 1) % slot.size();
        --count;
        return p;
    }
} g_pending;
bool g_dispatching = false;

// VIF1: parses VIF codes and hands DIRECT data to the chip.
struct Vif {
    u32 direct_left = 0;  // quadwords of DIRECT data still to come
} g_vif;

const u128* qwAt(u32 phys) {
    void* p = eePtr(phys & ~0xFu);
    if (!p) hostFatal("host: DMA from address 0");
    return static_cast<const u128*>(p);
}

void toGif(const u128* q, u32 n) {
    if (n == 0) return;
    g_gif_qw += n;
    hostGsGifWrite(q, n);
}

// One VIF code; returns true when the stream must now be quadword aligned
// for DIRECT data.
bool vifCode(u32 code) {
    u32 cmd = (code >> 24) & 0x7F;
    u32 imm = code & 0xFFFF;
    switch (cmd) {
        case VIF_DIRECT:
        case VIF_DIRECTHL:
            g_vif.direct_left = imm == 0 ? 0x10000 : imm;
            return true;
        default:
            // NOP, FLUSH*, MSKPATH3 and the unpack set-up codes change
            // nothing a single in-order path would see.
            return false;
    }
}

// Feeds `n` quadwords of a tag's data into VIF1.
void vifData(const u128* q, u32 n) {
    u32 i = 0;
    while (i < n) {
        if (g_vif.direct_left > 0) {
            u32 take = n - i < g_vif.direct_left ? n - i : g_vif.direct_left;
            toGif(q + i, take);
            g_vif.direct_left -= take;
            i += take;
            continue;
        }
        const u32* w = reinterpret_cast<const u32*>(q + i);
        ++i;
        for (int k = 0; k < 4; ++k)
            if (vifCode(w[k])) break;  // DIRECT data starts at the next quadword
    }
}

void vifTagCodes(const u128* tag) {
    const u32* w = reinterpret_cast<const u32*>(tag);
    if (!vifCode(w[2])) vifCode(w[3]);
}

// Runs one chain until END/REFE or a tag with the interrupt flag under TIE.
void runChain(sceDmaChan* c, u32 tag_phys) {
    const bool vif = c->id == 1;
    const bool tte = (c->chcr & D_CHCR_TTE) != 0;
    const bool tie = (c->chcr & D_CHCR_TIE) != 0;
    u32 at = tag_phys;
    for (int guard = 0; guard < (1 << 22); ++guard) {
        const u128* tag = qwAt(at);
        u32 w0 = static_cast<u32>(tag->lo);
        u32 addr = static_cast<u32>(tag->lo >> 32);
        u32 qwc = w0 & 0xFFFF;
        u32 id = (w0 >> 28) & 7;
        bool irq = (w0 >> 31) != 0;
        c->chcr = (c->chcr & 0xFFFF) | (w0 & 0xFFFF0000u);
        // The scratch-pad bit marks an address in the scratch pad.
        u32 data_addr = (addr & 0x80000000u) ? kEeScratchPadBase + (addr & 0x3FF0) : addr;
        if (vif && tte) vifTagCodes(tag);
        const u128* data = nullptr;
        u32 next = 0;
        bool end = false;
        switch (id) {
            case DMA_TAG_CNT: data = tag + 1; next = at + 16 + qwc * 16; break;
            case DMA_TAG_NEXT: data = tag + 1; next = addr; break;
            case DMA_TAG_REF:
            case DMA_TAG_REFS: data = qwAt(data_addr); next = at + 16; break;
            case DMA_TAG_REFE: data = qwAt(data_addr); end = true; break;
            case DMA_TAG_END: data = tag + 1; end = true; break;
            default: hostFatal("host: DMA tag kind not supported"); return;
        }
        if (vif)
            vifData(data, qwc);
        else
            toGif(data, qwc);
        c->tadr = next;
        if (end || (tie && irq)) return;
        at = next;
    }
    hostFatal("host: DMA chain does not end");
}

void dispatch(sceDmaChan* c, u32 tag_phys) {
    g_pending.push(Pending{c, tag_phys});
    if (g_dispatching) return;
    g_dispatching = true;
    try {
        while (!g_pending.empty()) {
            Pending p = g_pending.pop();
            p.chan->chcr |= D_CHCR_STR;
            runChain(p.chan, p.tag);
            p.chan->chcr &= ~D_CHCR_STR;
            if (hostDmacEnabled(p.chan->id))
                if (EeHandler h = hostDmacHandler(p.chan->id)) h(p.chan->id);
        }
    } catch (...) {
        g_pending.clear();
        g_dispatching = false;
        throw;
    }
    g_dispatching = false;
}

}  // namespace

int sceDmaReset(int mode) {
    hostTrace("sceDmaReset(%d)", mode);
    hostDmaReset();
    return 0;
}

sceDmaChan* sceDmaGetChan(int id) {
    if (id < 0 || id >= 10) return nullptr;
    g_chan[id].id = id;
    return &g_chan[id];
}

void sceDmaSend(sceDmaChan* d, void* tag) {
    ++d->sends;
    d->chcr = (d->chcr & ~D_CHCR_MOD_MASK) | D_CHCR_MOD_CHAIN;
    dispatch(d, eePhys(tag));
}

int sceDmaSync(sceDmaChan* d, int, int) { return (d->chcr & D_CHCR_STR) ? 1 : 0; }

u64 hostDmaGifQuadwords() { return g_gif_qw; }

void hostDmaReset() {
    for (int i = 0; i < 10; ++i) {
        g_chan[i] = sceDmaChan{};
        g_chan[i].id = i;
    }
    g_vif = Vif{};
    g_pending.clear();
    g_dispatching = false;
    g_gif_qw = 0;
}
