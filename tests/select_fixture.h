#pragma once
// The character select screen on a started console with the non-fight
// backgrounds' file, run frame by frame as the game flow runs it: the pads'
// words, the effects moved (Basic_Sub), then the screen; side 0 human in
// arcade, every character permitted, unless a test says otherwise.
#include <cstring>
#include <functional>

#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/frontend/select.h"
#include "Source/Game/screen_effects/select_widgets.h"
#include "Source/Game/stages/bg_etc.h"
#include "bg_fixture.h"
#include "effect_lists.h"

class SelectTest : public BgStageTest {
public:
    static constexpr u16 kRight = 0x8, kLeft = 0x4, kUp = 0x1, kDown = 0x2, kLP = 0x10;
    // The pad words of a frame, as the main loop leaves them.
    static void pads(u16 pad0, u16 pad1) {
        PLsw[0][1] = PLsw[0][0];
        PLsw[1][1] = PLsw[1][0];
        PLsw[0][0] = p1sw_0 = pad0;
        PLsw[1][0] = p2sw_0 = pad1;
    }

protected:

    void SetUp() override {
        BgStageTest::SetUp();
        // The non-fight backgrounds' file, with a chunk for every chip.
        u32 chunks = 0;
        for (const auto& row : etcBgGixCnvTable)
            for (u8 v : row) chunks = std::max<u32>(chunks, v + 1u);
        bg_fixture::key(bg_fixture::file(chunks), 24);
        effect_work_init();
        // The fighters' loads a pick queues: no earlier test's left.
        Init_Load_Request_Queue_1st();
        Demo_Flag = 1;
        Mode_Type = 0;
        Present_Mode = 1;
        Play_Type = 0;
        for (_PERMISSION& p : permission_player) {
            std::memset(p.ok, 1, sizeof p.ok);
            p.cursor_infor[0] = {1, 0};
            p.cursor_infor[1] = {5, 2};
        }
        std::memset(save_w[1].PL_Color, 1, sizeof save_w[1].PL_Color);
        for (s16 side = 0; side < 2; ++side) {
            Cursor_X[side] = static_cast<s8>(permission_player[1].cursor_infor[side].first_x);
            Cursor_Y[side] = static_cast<s8>(permission_player[1].cursor_infor[side].first_y);
            Last_My_char2[side] = Used_char[side] = 255;
            SC_Personal_Time[side] = 481;
            PLsw[side][0] = PLsw[side][1] = 0;
        }
        std::memcpy(ID_of_Face, Face_Cursor_Data, sizeof ID_of_Face);
        setHumans(true, false);
    }
    void setHumans(bool side0, bool side1) {
        plw[0].wu.operator_ = side0 ? 1 : 0;
        plw[1].wu.operator_ = side1 ? 1 : 0;
    }
    // One frame with the pads holding these words.
    void frame(u16 pad0 = 0, u16 pad1 = 0) {
        pads(pad0, pad1);
        Basic_Sub();
        Select_Screen();
        ++frames;
    }
    // Frames until `done` (checked before each), at most `limit`.
    bool until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    // A press held for one frame and released.
    void tap(u16 pad0) {
        frame(pad0);
        frame();
    }
    // Until side 0's cursor takes input.
    void toChoosing(s16 side = 0) {
        ASSERT_TRUE(until([side] { return SP_No[side][0] == 2; }, 200));
    }
    int frames = 0;
};
