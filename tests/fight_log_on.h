#pragma once
// The fight-log option on for a scope, counted from a fight set-up, with
// nothing printed before it kept; off again, and its output dropped, after.
#include "Host/kernel/host_test_options.h"
#include "Source/Game/flow/fight_log.h"

struct FightLogOn {
    FightLogOn() {
        hostSetTestOptions({{"fight-log", ""}});
        fight_log_reset();
        fight_frames_set_up();
        hostTakeTestOutput();
    }
    ~FightLogOn() {
        fight_log_reset();
        hostSetTestOptions({});
        hostTakeTestOutput();
    }
    FightLogOn(const FightLogOn&) = delete;
    FightLogOn& operator=(const FightLogOn&) = delete;
};
