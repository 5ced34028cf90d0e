#pragma once
// The menus worked with the pads from the title on, in the real frame loop.
#include "Source/Game/frontend/menu_shared.h"
#include "flow_fixture.h"

namespace menu_fixture {

using namespace flow_fixture;

inline constexpr u16 kPadUp = 0x1;
inline constexpr u16 kPadDown = 0x2;
inline constexpr u16 kPadLeft = 0x4;
inline constexpr u16 kPadRight = 0x8;
inline constexpr u16 kPadCircle = 0x20;  // the menus' cancel

class MenuTest : public GameFlowTest {
protected:
    _TASK& menu() { return task[kMenuSlot]; }
    // True once the page's input step takes input.
    bool takesInput(u8 page) {
        return menu().r_no[0] == 0 && menu().r_no[1] == page && menu().r_no[2] == 3 && Menu_Cursor_Move <= 0;
    }
    // A press on one pad, then its release.
    void press(int pad, u16 bits) {
        frame(pad == 0 ? bits : 0, pad == 1 ? bits : 0);
        frame();
    }
    // From boot through the title to the mode menu's first input frame.
    void toModeMenu() {
        boot();
        ASSERT_TRUE(until([] { return G_No[1] == 1; }, 5));
        pressStart(0);
        ASSERT_TRUE(until([] { return G_No[0] == 2 && G_No[2] == 1; }, kTitleAtADashSteps + 5));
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
};

}  // namespace menu_fixture
