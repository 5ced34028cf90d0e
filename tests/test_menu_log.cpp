// The menu trace names each change a frame of the menu task made.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_test_options.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu_log.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/training.h"

namespace {

class MenuLog : public ::testing::Test {
protected:
    void SetUp() override {
        hostSetTestOptions({{"menu-log", ""}});
        hostTakeTestOutput();
        IO_Result = 0;
        Menu_Cursor_Y[0] = Menu_Cursor_Y[1] = 0;  // the routine line shows them
    }
    void TearDown() override {
        hostSetTestOptions({});
        hostTakeTestOutput();
        save_w[1] = _SAVE_W{};
        system_dir[1] = _SYSTEM_DIR{};
        Direction_Working[1] = 0;
        Training[0] = Training[2] = TRAINING_SETTINGS{};
        IO_Result = 0;
    }
    // The lines of one frame in which `change` ran as the task's step.
    std::vector<std::string> frameWith(const std::function<void()>& change, bool new_life = false) {
        // The trace compares the state captured by Menu_Log_Before with the state after the
        // change, so the change has to run between the two calls. The task sits on page 1, with
        // its other routine numbers at 0. With new_life set, the routine line is printed even if
        // nothing changed.
        _TASK t{};
        t.r_no[1] = 1;
        Menu_Log_Before(new_life);
        change();
        Menu_Log_Frame(t);
        return hostTakeTestOutput();
    }
};

TEST_F(MenuLog, NamesTheFieldsAFrameChanged) {
    // Uses up the line a new life prints, so that the next frame yields nothing but its field
    // changes.
    frameWith([] {}, true);  // the life's first line
    const std::string f = "menu " + std::to_string(eeVSyncCount()) + " ";
    const std::vector<std::string> lines = frameWith([] {
        IO_Result = 0x100;
        save_w[1].Battle_Number[0] = 2;
        save_w[1].Pad_Infor[1].Shot[0] = 5;
        save_w[1].extra_option.contents[2][3] = -1;
        save_w[1].Ranking[0].score = 999;  // rankings are left out
        system_dir[1].contents[4][1] = 1;
        Direction_Working[1] = 1;
        Training[2].option(9) = 3;
        Training[1].option(9) = 3;  // record 1 is not traced
    });
    // Lines follow the trace's own field order, not the order of the assignments: Pad_Infor comes
    // before Battle_Number although it was written later. Indexes are joined with dots in the set
    // lines and separated by spaces in the direction and training lines.
    const std::vector<std::string> expected = {
        f + "io 0x0100",
        f + "set1 Pad_Infor.1.Shot.0 5",
        f + "set1 Battle_Number.0 2",
        f + "set1 extra_option.2.3 -1",
        f + "direction 4 1 1",
        f + "working 1",
        f + "training 2 9 3",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(MenuLog, PrintsTheRoutineLineOnlyWhenItChanges) {
    const std::vector<std::string> first = frameWith([] {}, true);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(first[0].find(" mode 0 page 1 step 0 cursor "), std::string::npos);
    // The same routine state as in the frame before prints nothing, so a quiet frame leaves no
    // output at all.
    EXPECT_TRUE(frameWith([] {}).empty());
    const std::vector<std::string> moved = frameWith([] { Menu_Cursor_Y[1] = 3; });
    // Put back before the assertion, which leaves the test early on failure; TearDown does not
    // reset the cursor.
    Menu_Cursor_Y[1] = 0;
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NE(moved[0].find(" cursor 0 3"), std::string::npos);
}

}  // namespace
