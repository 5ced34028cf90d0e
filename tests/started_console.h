#pragma once
// A console that has been through start-up, with helpers to look at the
// packet lists and the chip.
#include "Host/gs/gs_probe.h"
#include "Host/gs/libgraph.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2disp.h"
#include "UlmSDK/ps2/flps2dma.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "console_fixture.h"

// The system-memory copy a texture record keeps of its texels.
inline const u8* copyOf(const flTextureRec& r) { return static_cast<const u8*>(flPS2GetSystemBuffAdrs(r.mem_handle)); }

class StartedConsoleTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        ASSERT_EQ(flInitialize(), 1);
    }
    // Entries queued on the list being filled.
    u32 queuedEntries() const { return flPs2VIF1Control.queue_ctr[flPs2State.SystemIndex]; }
    // The queued word `i` of the list being filled.
    u32 entry(u32 i) const {
        const auto* words = static_cast<const u32*>(
            flPS2GetSystemBuffAdrs(flPs2VIF1Control.dma_queue_handle[flPs2State.SystemIndex]));
        return words[i];
    }
    static const u128* packetOf(u32 entry) { return static_cast<const u128*>(eePtr(entry & 0x0FFFFFFF)); }
};
