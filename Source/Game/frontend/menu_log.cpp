/*
 * Traces, as text lines, what one step of the menu task changed. The call before the step copies
 * settings set 1, its direction table, the working flag and two training records, and the call
 * after it compares the live values with that copy and prints a line per difference. Mode, page,
 * step and cursor rows are compared instead with the last such line printed. The two calls must
 * enclose the same step. Without the test option nothing is copied or printed.
 */
#include "Source/Game/frontend/menu_log.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_test_options.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/frontend/training.h"

namespace {

// The list is built in the same order on each call, so two lists can be compared index by index,
// and s64 lets one comparison serve fields of different types.
struct Field {
    std::string name;
    s64 value;
};

// Settings set 1 field by field, named as the record names them; the
// rankings are left out.
std::vector<Field> setFields(const _SAVE_W& w) {
    std::vector<Field> f;
    auto add = [&f](std::string name, s64 v) { f.push_back({std::move(name), v}); };
    for (int s = 0; s < 2; ++s) {
        const std::string pad = "Pad_Infor." + std::to_string(s) + ".";
        for (int i = 0; i < 8; ++i) add(pad + "Shot." + std::to_string(i), w.Pad_Infor[s].Shot[i]);
        add(pad + "Vibration", w.Pad_Infor[s].Vibration);
        for (int i = 0; i < 3; ++i) add(pad + "free." + std::to_string(i), w.Pad_Infor[s].free[i]);
    }
    add("Difficulty", w.Difficulty);
    add("Time_Limit", w.Time_Limit);
    for (int i = 0; i < 2; ++i) add("Battle_Number." + std::to_string(i), w.Battle_Number[i]);
    add("Damage_Level", w.Damage_Level);
    add("Handicap", w.Handicap);
    for (int i = 0; i < 2; ++i) add("Partner_Type." + std::to_string(i), w.Partner_Type[i]);
    add("Adjust_X", w.Adjust_X);
    add("Adjust_Y", w.Adjust_Y);
    add("Screen_Size", w.Screen_Size);
    add("Screen_Mode", w.Screen_Mode);
    add("GuardCheck", w.GuardCheck);
    add("Auto_Save", w.Auto_Save);
    add("AnalogStick", w.AnalogStick);
    add("BgmType", w.BgmType);
    add("SoundMode", w.SoundMode);
    add("BGM_Level", w.BGM_Level);
    add("SE_Level", w.SE_Level);
    add("Extra_Option", w.Extra_Option);
    for (int s = 0; s < 2; ++s)
        for (int c = 0; c < 20; ++c) add("PL_Color." + std::to_string(s) + "." + std::to_string(c), w.PL_Color[s][c]);
    for (int p = 0; p < 4; ++p)
        for (int r = 0; r < 8; ++r)
            add("extra_option." + std::to_string(p) + "." + std::to_string(r), w.extra_option.contents[p][r]);
    add("sum", w.sum);
    return f;
}

// training[0] holds record 0 and training[1] holds record 2; record 1 is not traced.
struct Snapshot {
    std::vector<Field> set1;
    _SYSTEM_DIR direction;
    u8 working;
    TRAINING_SETTINGS training[2];
};

Snapshot before;
// The routine bytes and cursors of the last line printed; none at a life's start.
bool shown;
u8 shown_r[3];
s8 shown_cursor[2];

bool logging() { return hostTestOption("menu-log").has_value(); }

// The frame count goes in front of the caller's arguments, so a format must begin with text and a
// %llu for it. Longer lines are cut at 159 characters.
void out(const char* fmt, auto... args) {
    char line[160];
    std::snprintf(line, sizeof line, fmt, static_cast<unsigned long long>(eeVSyncCount()), args...);
    hostTestOutput(line);
}

}  // namespace

void Menu_Log_Before(bool new_life) {
    if (!logging()) return;
    // Forces a position line in the new life's first frame, even when its bytes and cursors equal
    // those the last life ended with.
    if (new_life) shown = false;
    before.set1 = setFields(save_w[1]);
    before.direction = system_dir[1];
    before.working = Direction_Working[1];
    before.training[0] = Training[0];
    before.training[1] = Training[2];
}

void Menu_Log_Frame(const _TASK& task) {
    if (!logging()) return;
    const bool moved = !shown || shown_r[0] != task.r_no[0] || shown_r[1] != task.r_no[1] ||
                       shown_r[2] != task.r_no[2] || shown_cursor[0] != Menu_Cursor_Y[0] ||
                       shown_cursor[1] != Menu_Cursor_Y[1];
    if (moved) {
        shown = true;
        for (int i = 0; i < 3; ++i) shown_r[i] = task.r_no[i];
        shown_cursor[0] = Menu_Cursor_Y[0];
        shown_cursor[1] = Menu_Cursor_Y[1];
        out("menu %llu mode %d page %d step %d cursor %d %d", task.r_no[0], task.r_no[1], task.r_no[2],
            Menu_Cursor_Y[0], Menu_Cursor_Y[1]);
    }
    // Not compared with an earlier value: the same input prints again in each frame it is still
    // set.
    if (IO_Result != 0) out("menu %llu io 0x%04X", IO_Result);
    const std::vector<Field> now = setFields(save_w[1]);
    // The second bound covers a copy that was never taken: its list is empty, so no field is
    // compared.
    for (size_t i = 0; i < now.size() && i < before.set1.size(); ++i)
        if (now[i].value != before.set1[i].value) out("menu %llu set1 %s %lld", now[i].name.c_str(), static_cast<long long>(now[i].value));
    for (int p = 0; p < 10; ++p)
        for (int r = 0; r < 7; ++r)
            if (system_dir[1].contents[p][r] != before.direction.contents[p][r])
                out("menu %llu direction %d %d %d", p, r, system_dir[1].contents[p][r]);
    if (Direction_Working[1] != before.working) out("menu %llu working %d", Direction_Working[1]);
    const int records[2] = {0, 2};
    // k counts the copies while records[k] is the real index, so the second pass prints record 2,
    // not 1.
    for (int k = 0; k < 2; ++k)
        for (int b = 0; b < 16; ++b)
            if (Training[records[k]].option(b) != before.training[k].option(b))
                out("menu %llu training %d %d %d", records[k], b, Training[records[k]].option(b));
}

void Menu_Log_End() {
    if (logging()) out("menu %llu end");
}
