#pragma once
// The program booted on the demo disc in the real frame loop, with helpers
// that play the pads: start presses, the debug fast forward, and the way
// from the attract loop into the first fight step.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Host/kernel/host_trace.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/boot.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/frontend/title.h"
#include "UlmSDK/ps2/ps2Quad.h"
#include "Source/Game/frontend/menu_shared.h"
#include "demo_disc.h"
#include "loop_fixture.h"
#include "pad_bits.h"

// The title after start's calls until it may move on.
inline constexpr int kTitleAtADashCalls = kDashHold + 2;

using Scene = std::pair<u8, u8>;  // G_No[0], G_No[1]

class GameFlowTest : public LoopTest {
protected:
    std::vector<Scene> flowScenes;
    void prepareDisc() override { writeBootArchive(disc(), demoDiscFiles()); }
    void SetUp() override {
        LoopTest::SetUp();
        hostSetTestOptions({});
        // Records an earlier test left behind; the boot sets the rest.
        std::memset(permission_player, 0, sizeof permission_player);
        Control_Time = 0;
        cpReadyTask(0, Init_Task);
    }
    void TearDown() override {
        hostTraceEnable(false);
        hostSetTestOptions({});
        ps2QuadTap = nullptr;
        LoopTest::TearDown();
    }

    // One frame with the pads holding these buttons.
    void frame(u16 pad0 = 0, u16 pad1 = 0) { run({{pad0, pad1}}); }
    // Frames until `done` (checked before each), at most `limit`.
    bool until(const std::function<bool()>& done, int limit, u16 pad0 = 0) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame(pad0);
        }
        return done();
    }
    // Frames until the boot frees slot 0.
    int boot() {
        int frames = 0;
        while (task[0].condition != TASK_FREE && frames < 20) {
            frame();
            ++frames;
        }
        return frames;
    }
    // A start press on one pad, then its release.
    void pressStart(int pad) {
        frame(pad == 0 ? kPadStart : 0, pad == 1 ? kPadStart : 0);
        frame();
    }
    // The second pad's debug keys: stop, then eight logic steps a frame
    // while L1 and L2 are held; `done` is checked before each frame.
    bool fastForwardUntil(const std::function<bool()>& done, int limit, std::vector<Scene>* scenes = nullptr) {
        frame(0, kPadR3);
        frame();
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame(0, kPadL1 | kPadL2);
            if (scenes && (scenes->empty() || scenes->back() != Scene{G_No[0], G_No[1]}))
                scenes->push_back({G_No[0], G_No[1]});
        }
        return done();
    }
    // From boot through the title and the mode menu into the fight's first
    // fight step, started on `pad`.
    void playToFight(std::vector<Scene>* scenes, const std::function<void()>& afterBoot = {}, int pad = 0) {
        // The mode menu waits for the pads: arcade, decided by the test
        // option for the first pad and with the decide button on the
        // second, unless the test chose a mode.
        const bool decideByPad = !hostTestOption("mode-menu") && pad == 1;
        if (!hostTestOption("mode-menu") && pad == 0) hostAddTestOption("mode-menu", "arcade");
        // The quick select: the fight's frames do not wait for the screen.
        if (!hostTestOption("select")) hostAddTestOption("select", "11,2");
        boot();
        if (afterBoot) afterBoot();
        auto note = [&] {
            if (scenes->empty() || scenes->back() != Scene{G_No[0], G_No[1]}) scenes->push_back({G_No[0], G_No[1]});
        };
        ASSERT_TRUE(until([] { return G_No[1] == 1; }, 5));
        note();
        pressStart(pad);
        ASSERT_TRUE(until([] { return G_No[0] == 2; }, 5));
        note();
        // The title after start shows, then waits for the player to confirm.
        ASSERT_TRUE(until([] { return G_No[2] == 1; }, kTitleAtADashCalls + 5));
        pressStart(pad);
        if (decideByPad) {
            ASSERT_TRUE(until([] { return task[3].r_no[1] == 1 && task[3].r_no[2] == 3 && Menu_Cursor_Move <= 0; }, 200));
            frame(0, kPadCross);
        }
        // A playback first shows the versus screen until its tune has
        // played.
        for (int i = 0; i < 900 && !(G_No[1] == 2 && G_No[2] == 1); ++i) {
            frame();
            note();
        }
        ASSERT_EQ(G_No[1], 2);
        ASSERT_EQ(G_No[2], 1);
    }
};
