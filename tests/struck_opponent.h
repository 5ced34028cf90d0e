#pragma once
// Side 1 as a fighter the hit judgement can strike: its fight records
// linked, a body and a push box at x 400, facing -x; run lists move as the
// fight step moves them, the judgement last.
#include <cstring>

#include "Source/Game/rules/hit.h"
#include "hit_boxes.h"
#include "records_fixture.h"

template <class Base>
class WithStruckOpponent : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        linkFightRecords();
        attachBoxes(plw[1].wu, b_, 400, 0);
        setBox(b_.bod[0], -20, 40, 0, 120);
        setBox(b_.hos, -12, 24, 0, 100);
    }
    void TearDown() override {
        std::memset(static_cast<void*>(combo_type), 0, sizeof combo_type);
        std::memset(static_cast<void*>(remake_power), 0, sizeof remake_power);
        std::memset(static_cast<void*>(super_arts), 0, sizeof super_arts);
        std::memset(static_cast<void*>(piyori_type), 0, sizeof piyori_type);
        Base::TearDown();
    }
    // The fight step's order: the effects move and queue, the fighter
    // queues, the judgement comes last.
    static void step() {
        Base::frame();
        hit_push_request(&plw[1].wu);
        hit_check_main_process();
    }
    HitBoxes b_;
};
