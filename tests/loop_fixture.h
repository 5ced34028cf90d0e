#pragma once
// The game loop after start-up, with a task table of the test's own and
// the button words given by a script.
#include <cstring>
#include <vector>

#include "Source/Game/DC_Ghost.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/key_convert.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/task.h"
#include "Source/PS2/ps2Draw.h"
#include "console_fixture.h"

class LoopTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        // Game records that an earlier test left behind.
        Game_pause = Mode_Type = Play_Mode = 0;
        std::memset(Replay_Status, 0, sizeof Replay_Status);
        replayCallCount = 0;
        std::memset(plw, 0, sizeof plw);
        std::memset(CPU_Rec, 0, sizeof CPU_Rec);
        p1sw_buff = p2sw_buff = p3sw_buff = p4sw_buff = 0;
        p1sw_0 = p2sw_0 = p3sw_0 = p4sw_0 = 0;
        p1sw_1 = p2sw_1 = p3sw_1 = p4sw_1 = 0;
        std::memset(PLsw, 0, sizeof PLsw);
        mpp_w = MPP_WORK{};
        sys_w = _SYSTEM_W{};
        sysSLOW = 0;
        Slow_Timer = 0;
        std::memset(Debug_w, 0, sizeof Debug_w);
        VX9toPS2DrawOff();
        keyConvertSetScript(nullptr, 0);
        UlmStartUp();
        Debug_w[0] = 8;
        Debug_w[1] = 8;
        cpInitTask();
    }
    void TearDown() override {
        keyConvertSetScript(nullptr, 0);
        ConsoleTest::TearDown();
    }
    // Runs the script's rows, one frame each.
    void run(const std::vector<KeyScriptFrame>& rows) {
        script_ = rows;
        keyConvertSetScript(script_.data(), static_cast<u32>(script_.size()));
        for (size_t i = 0; i < rows.size(); ++i) UlmFrame();
    }
    void runIdle(u32 frames) { run(std::vector<KeyScriptFrame>(frames, KeyScriptFrame{})); }

private:
    std::vector<KeyScriptFrame> script_;
};
