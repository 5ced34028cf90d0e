#pragma once
// The menus worked with the pads from the title on, in the real frame loop.
#include <algorithm>
#include <cstring>
#include <memory>

#include "Host/pad/pad_script.h"

#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/sound/sound_code.h"
#include "flow_fixture.h"

class MenuTest : public GameFlowTest {
protected:
    _TASK& menu() { return task[kMenuSlot]; }
    // True once the page's input step takes input.
    bool takesInput(u8 page) {
        return menu().r_no[0] == 0 && menu().r_no[1] == page && menu().r_no[2] == 3 && Menu_Cursor_Move <= 0;
    }
    // True once a rule or extra-option page's input step takes input.
    bool onRulePage(u8 page) { return menu().r_no[0] == 0 && menu().r_no[1] == page && menu().r_no[2] == 4; }
    // Page `page` of the rule or extra-option page `r_page` built anew
    // and taking input.
    bool rebuiltOn(u8 r_page, s8 page) {
        Menu_Page = page;
        menu().r_no[2] = 1;
        menu().timer = 5;
        return until([this, r_page] { return onRulePage(r_page); }, 60) && Menu_Page_Buff == page;
    }
    // The sound history emptied, and whether `code` was asked for since.
    static void forgetSounds() { std::memset(sdeb, 0, sizeof sdeb); }
    static bool soundAsked(u16 code) {
        return std::any_of(std::begin(sdeb), std::end(sdeb), [code](const SDEB_RECORD& r) { return r.vx9code == code; });
    }
    // A press on one pad, then its release.
    void press(int pad, u16 bits) {
        frame(pad == 0 ? bits : 0, pad == 1 ? bits : 0);
        frame();
    }
    // From boot through the title to the mode menu's first input frame.
    void toModeMenu() {
        // The fights the menus lead to come by the quick select.
        if (!hostTestOption("select")) hostAddTestOption("select", "11,2");
        boot();
        ASSERT_TRUE(until([] { return G_No[1] == 1; }, 5));
        pressStart(0);
        ASSERT_TRUE(until([] { return G_No[0] == 2 && G_No[2] == 1; }, kTitleAtADashCalls + 5));
        pressStart(0);
        ASSERT_TRUE(until([this] { return takesInput(1); }, 200));
    }
    // On to the option menu's first input frame.
    void toOptionMenu() {
        toModeMenu();
        for (int i = 0; i < 5; ++i) press(0, kPadDown);
        press(0, kPadCross);
        ASSERT_TRUE(until([this] { return takesInput(7); }, 80));
    }
    // One frame with the ports plugged in or not, the pads holding these
    // buttons.
    void plugFrame(bool in0, bool in1, u16 pad0 = 0, u16 pad1 = 0) {
        HostPadScript script;
        const bool in[2] = {in0, in1};
        const u16 held[2] = {pad0, pad1};
        for (u8 port = 0; port < 2; ++port) {
            script.events.push_back(
                {eeVSyncCount(), port, in[port] ? HostPadEvent::Connect : HostPadEvent::Disconnect, 0, 0, {}});
            script.events.push_back({eeVSyncCount(), port, HostPadEvent::Press, held[port], 0, {}});
        }
        source_ = std::make_unique<HostPadScriptSource>(std::move(script));
        hostPadSetSource(source_.get());
        UlmFrame();
    }

    std::unique_ptr<HostPadScriptSource> source_;
};
