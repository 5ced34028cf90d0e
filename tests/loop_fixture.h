#pragma once
// The game loop after start-up, with a task table of the test's own and
// the button words given by a script.
#include <cstring>
#include <memory>
#include <vector>

#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Host/kernel/ee_time.h"
#include "Host/pad/libpad2.h"
#include "Host/pad/pad_script.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/task.h"
#include "Source/Game/resources/texcash.h"
#include "Source/PS2/ps2Draw.h"
#include "UlmSDK/ps2/ps2Quad.h"
#include "console_fixture.h"
#include "fresh_boot.h"

// Quads drawn since the test set the count to 0, with countQuad as the
// quad tap.
inline u32 drawnQuads = 0;
inline void countQuad(const seqsQuad&, u32, u32, bool) { ++drawnQuads; }

// A task that does nothing, for the slots a test fills.
inline void idleTask(_TASK*) {}

class LoopTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        resetGameRecords();
        prepareDisc();
        UlmStartUp();
        Debug_w[0] = 8;
        Debug_w[1] = 8;
        cpInitTask();
    }
    // Before start-up mounts the archive: a test may write its own.
    virtual void prepareDisc() {}
    void TearDown() override {
        hostPadSetSource(nullptr);
        ConsoleTest::TearDown();
    }
    // The buttons both pads hold in one frame (the pad layer's bits).
    struct PadFrame {
        u16 pad0;
        u16 pad1;
    };
    // Runs one frame per row, the pads played by an input script.
    void run(const std::vector<PadFrame>& rows) {
        HostPadScript script;
        const u64 first = eeVSyncCount();  // each frame reads the pads once, then flips once
        for (size_t i = 0; i < rows.size(); ++i) {
            const u16 held[2] = {rows[i].pad0, rows[i].pad1};
            for (u8 port = 0; port < 2; ++port) {
                script.events.push_back({first + i, port, HostPadEvent::Release, 0xFFFF, 0, {}});
                script.events.push_back({first + i, port, HostPadEvent::Press, held[port], 0, {}});
            }
        }
        source_ = std::make_unique<HostPadScriptSource>(std::move(script));
        hostPadSetSource(source_.get());
        for (size_t i = 0; i < rows.size(); ++i) UlmFrame();
    }
    void runIdle(u32 frames) { run(std::vector<PadFrame>(frames, PadFrame{0, 0})); }

private:
    std::unique_ptr<HostPadScriptSource> source_;
};
