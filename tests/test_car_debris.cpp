// The car's base part, fragments and particles against stand-ins for the
// car and its parts (works of the never-run list, so only the debris runs):
// the generated records, each movement type, the floors and depth rules, a
// spawner gone or re-used, the sync bomb, the particles' counts and spray,
// and the base part's shake and switch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "Host/kernel/ee_memory.h"
#include "Host/kernel/host_test_options.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_move.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/car_debris.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/sound/se_request.h"
#include "anim_fixture.h"
#include "effect_object_fixture.h"
#include "stage_camera.h"
#include "tools/disc/charset_builder.h"

namespace {

constexpr s16 kFragment = 202, kParticle = 203, kBase = 199;
constexpr s16 kStageCentre = 448;

s16 Y(const WORK* wk) { return xy_pos(wk->xyz[1]); }

// A record: at (448, 40 + 0) by default, falling from rest (row 3 less
// its x speed: row 0 is still), blinking out after one bounce.
HAHEN_RECORD debrisRecord(s16 rno, s16 ispix, s16 gr1st = 10, s16 hy = 40) {
    return HAHEN_RECORD{rno, 100, 0, hy, 0, 0, 0x11, 0, ispix, 1, 0, 2, 1, 0, gr1st};
}

// The next random_16 value, without taking it.
s16 nextRandom16() {
    const s16 ix = Random_ix16;
    const s16 r = random_16();
    Random_ix16 = ix;
    return r;
}

class CarDebrisTest : public EffectObjectTest {
protected:
    void SetUp() override {
        EffectObjectTest::SetUp();
        camera_at(kStageCentre);
        std::memset(Suicide, 0, sizeof Suicide);
        EXE_flag = 0;
        Random_ix16 = Random_ix32 = 0;
        sound_request_calls = {};
        car_ = stand_in(122, 0);
    }
    void TearDown() override {
        effect_work_init();
        hostSetTestOptions({});
        hostTakeTestOutput();
        EffectObjectTest::TearDown();
    }
    // The car or a part: a pool work that is never run.
    WORK* stand_in(s16 id, u8 kind) {
        const s16 s = pull_effect_work(7);
        WORK* wk = effect_work(s);
        wk->be_flag = 1;
        wk->id = id;
        wk->work_id = 2;
        wk->type = kind;
        wk->my_priority = 30;
        wk->target_adrs = &player_;
        wk->dm_rl = 1;
        xy_set_pos(wk->xyz[0], kStageCentre);
        eff(wk).master_id = 1;
        return wk;
    }
    // One fragment of `r` from `from` (the car by default).
    WORK* fragment(const HAHEN_RECORD& r, WORK* from = nullptr) {
        records_.push_back(r);
        EXPECT_EQ(effect_K2_init(from ? from : car_, &records_.back()), 0);
        const std::vector<WORK*> all = worksOf(1, kFragment);
        return all.empty() ? nullptr : all.back();
    }
    static void frame() {
        move_effect_work(1);
        move_effect_work(3);
    }
    // Frames until the work's slot is freed (or `most` pass): how many.
    static int runOut(WORK* wk, int most) {
        const u32 serial = effect_serial_of(wk);
        for (int n = 1; n <= most; ++n) {
            frame();
            if (!effect_work_still(wk, serial)) return n;
        }
        return -1;
    }
    WORK player_{};
    WORK* car_ = nullptr;
    // Kept where they are while their fragments fly.
    std::deque<HAHEN_RECORD> records_;
};

// ---------------------------------------------------------------------------
// The generated records

struct Pinned {
    s16 kind, level, count, bomb;
};
const Pinned kPinned[] = {
    {0, 1, 5, 0}, {0, 2, 4, 0}, {0, 3, 5, 0}, {0, 4, 2, 0}, {0, 5, 2, 0}, {3, 6, 2, 1}, {3, 7, 2, 0},
    {4, 1, 2, 1}, {4, 2, 3, 0}, {4, 3, 3, 0}, {4, 4, 3, 0}, {4, 5, 2, 1}, {4, 6, 3, 0}, {4, 7, 3, 0},
    {5, 1, 3, 0}, {5, 2, 3, 0}, {5, 3, 4, 0}, {5, 5, 8, 1}, {5, 6, 3, 0}, {5, 7, 2, 1},
};

TEST(CarDebrisTables, TheEntriesHoldThePinnedCountsAndFlagsAndEveryRecordNamesWhatExists) {
    int total = 0;
    bool hop = false;
    auto check = [&](const HAHEN_ENTRY& e) {
        for (s16 i = 0; i < e.kosuu; ++i) {
            const HAHEN_RECORD& r = e.dadd[i];
            EXPECT_TRUE(r.rno >= 0 && r.rno <= 8) << r.rno;
            EXPECT_TRUE(r.ispix >= 0 && r.ispix < kFragmentMotionRows) << r.ispix;
            EXPECT_TRUE((r.cix >= 100 && r.cix <= 112) || r.cix == 120) << r.cix;
            hop |= r.cix == 120;
            // A bomb entry's records are all held back with it.
            if (e.bomb) {
                EXPECT_EQ(r.bomb, 1);
            }
        }
        total += e.kosuu;
    };
    for (s16 level = 0; level < 8; ++level)
        for (s16 kind = 0; kind < 8; ++kind) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " level " << level);
            const HAHEN_ENTRY& e = hahen_data[level][kind];
            s16 count = 0, bomb = 0;
            for (const Pinned& p : kPinned)
                if (p.kind == kind && p.level == level) count = p.count, bomb = p.bomb;
            EXPECT_EQ(e.kosuu, count);
            EXPECT_EQ(e.bomb, bomb);
            EXPECT_EQ(e.dadd != nullptr, count > 0);
            check(e);
        }
    const s16 special[5] = {8, 6, 4, 9, 3};
    for (s16 n = 0; n < 5; ++n) {
        EXPECT_EQ(ill_hahen_data[n].kosuu, special[n]) << n;
        check(ill_hahen_data[n]);
    }
    EXPECT_EQ(total, 94);
    EXPECT_TRUE(hop);
    EXPECT_EQ((std::vector<s16>(k2_kidou[0], k2_kidou[0] + 4)), (std::vector<s16>{0, 0, 0, 0}));
    EXPECT_EQ((std::vector<s16>(k2_kidou[1], k2_kidou[1] + 4)), (std::vector<s16>{512, 0, 1280, -112}));
    EXPECT_EQ((std::vector<s16>(k2_kidou[3], k2_kidou[3] + 4)), (std::vector<s16>{1536, 0, 0, -112}));
}

// ---------------------------------------------------------------------------
// A fragment

TEST_F(CarDebrisTest, AFragmentTakesTheSpawnersDataAndStartsFromItsRecord) {
    hostSetTestOptions({{"effect-log", ""}});
    effect_work_init();
    car_ = stand_in(123, 4);
    car_->dm_attlv = 2;
    car_->my_family = 3;
    car_->my_col_code = 0x1234;
    HAHEN_RECORD r = debrisRecord(1, 1);
    r.hx = -20;
    r.hy = 50;
    r.init_dsp = 2;
    WORK* wk = fragment(r);
    ASSERT_NE(wk, nullptr);
    // The stand-in's plain pull logs its spawn too.
    const std::vector<std::string> out = hostTakeTestOutput();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NE(out[0].find("spawn C3 list 7"), std::string::npos) << out[0];
    EXPECT_NE(out[1].find("spawn K2 list 1"), std::string::npos) << out[1];
    EXPECT_EQ(wk->work_id, 16);
    EXPECT_EQ(wk->type, 4);
    EXPECT_EQ(wk->dm_attlv, 2);
    EXPECT_EQ(wk->rl_flag, 1);
    EXPECT_EQ(wk->my_family, 3);
    EXPECT_EQ(wk->my_col_code, 0x1234);
    EXPECT_EQ(wk->my_mts, 5);
    EXPECT_EQ(wk->hit_adrs, &player_);
    EXPECT_EQ(eff(wk).master_work_id, 123);
    EXPECT_EQ(eff(wk).master_id, 1);
    // Its first frame has run: placed, shown as the record says, depth 24.
    EXPECT_EQ(wk->routine_no[0], 1);
    EXPECT_EQ(wk->routine_no[1], 1);
    EXPECT_EQ(X(wk), 428);
    EXPECT_EQ(Y(wk), 50);
    EXPECT_EQ(wk->disp_flag, 2);
    EXPECT_EQ(wk->position_z, 24);
    EXPECT_EQ(wk->next_y, 10);
    EXPECT_EQ(wk->mvxy.a[0].sp, 512 << 8);
    EXPECT_EQ(wk->mvxy.a[1].sp, 1280 << 8);
    EXPECT_EQ(wk->mvxy.kop[0], 1);
    EXPECT_EQ(wk->char_index, 100);
    // It flies the way the blow went.
    frame();
    EXPECT_EQ(X(wk), 430);
}

TEST_F(CarDebrisTest, ARandomFloorLiesAboveOrBelowTheStart) {
    struct Case {
        const char* name;
        u8 kage_char;
        s16 hy, base, sign;
    };
    const Case cases[] = {
        {"above the start", 0, 40, 0, 1},
        {"below a start at 0", 1, 0, 0, -1},
        {"below a start above 0", 1, 30, 0, -1},
        {"below a start below 0, the start added", 1, -20, -20, -1},
        {"above a start below 0, the start added", 0, -20, -20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (s16 ix = 0; ix < 8; ++ix) {
            Random_ix16 = ix;
            const s16 r = nextRandom16();
            HAHEN_RECORD rr = debrisRecord(1, 0, 0, c.hy);
            rr.kage_char = c.kage_char;
            WORK* wk = fragment(rr);
            ASSERT_NE(wk, nullptr);
            const s16 f = static_cast<s16>(4 + (r & 7));
            EXPECT_EQ(wk->next_y, c.base + c.sign * f);
            if (c.kage_char && c.hy >= 0) {
                EXPECT_TRUE(wk->next_y <= -4 && wk->next_y >= -11);
            }
        }
    }
    // A floor the record gives is taken as it stands.
    EXPECT_EQ(fragment(debrisRecord(1, 0, 30))->next_y, 30);
}

// Depth rules by nibble: 15 behind the car, 1 in front, other the spawner's
// depth; rising while the y speed is 0 or more.
TEST_F(CarDebrisTest, TheDepthFollowsTheRecordsRulesRisingAndFalling) {
    struct Case {
        u8 pri_use;
        s16 ispix;  // 1 rises, 3 falls from its first step
        s16 depth;
    };
    const Case cases[] = {{0xF0, 1, 68 + 2}, {0x10, 1, 24 + 2}, {0x00, 1, 30 + 2},
                          {0x0F, 3, 68 - 3}, {0x01, 3, 24 - 3}, {0xF0, 3, 30 - 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.pri_use) << " row " << c.ispix);
        HAHEN_RECORD r = debrisRecord(1, c.ispix, 10, 80);
        r.pri_use = c.pri_use;
        r.hzr = 2;
        r.hzd = -3;
        WORK* wk = fragment(r);
        frame();
        EXPECT_EQ(wk->position_z, c.depth);
    }
    // The spawner's depth is read as it changes.
    HAHEN_RECORD r = debrisRecord(1, 1, 10, 80);
    r.pri_use = 0x00;
    WORK* wk = fragment(r);
    car_->my_priority = 64;
    frame();
    EXPECT_EQ(wk->position_z, 64);
}

// The spawner freed and its slot taken again, even by the same effect
// number: the fragment flies on and no longer follows that work's depth.
TEST_F(CarDebrisTest, AFragmentWhoseSpawnersSlotWasReusedFliesOnWithoutItsDepth) {
    WORK* part = stand_in(123, 4);
    HAHEN_RECORD r = debrisRecord(1, 1, 10, 80);
    r.pri_use = 0x00;
    WORK* wk = fragment(r, part);
    frame();
    EXPECT_EQ(wk->dir_old, 0);
    EXPECT_EQ(wk->position_z, 30);
    const s16 slot = effect_slot_of(part);
    push_effect_work(part);
    ASSERT_EQ(pull_effect_work(7), slot);
    WORK* again = effect_work(slot);
    again->be_flag = 1;
    again->id = 123;
    again->my_priority = 90;
    const s16 y = Y(wk);
    frame();
    EXPECT_EQ(wk->dir_old, 1);
    EXPECT_EQ(wk->position_z, 30);
    EXPECT_NE(Y(wk), y);
    EXPECT_EQ(wk->routine_no[0], 1);
    // A spawner in transition stops the depth too.
    WORK* other = fragment(r);
    car_->dir_old = 1;
    car_->my_priority = 5;
    frame();
    EXPECT_EQ(other->dir_old, 1);
    EXPECT_EQ(other->position_z, 24);
}

// Type 1 (and 8 with its sound): lands, bounces up a third as fast with
// half the x speed and a floor moved by 2 + (r & 4), lands again past its
// count, blinks 20 frames and goes.
TEST_F(CarDebrisTest, ABouncingFragmentBouncesItsCountThenBlinksAndEnds) {
    for (s16 type : {1, 8}) {
        SCOPED_TRACE(type);
        effect_work_init();
        car_ = stand_in(122, 0);
        sound_request_calls = {};
        HAHEN_RECORD r = debrisRecord(type, 3, 10, 40);
        WORK* wk = fragment(r);
        int n = 0;
        while (wk->routine_no[2] == 0 && n++ < 100) frame();
        ASSERT_EQ(wk->routine_no[2], 1);
        EXPECT_EQ(Y(wk), 10);
        EXPECT_EQ(wk->kage_hy, 1);
        const s32 vx = wk->mvxy.a[0].sp, vy = wk->mvxy.a[1].sp;
        const s16 r16 = nextRandom16();
        frame();
        EXPECT_EQ(wk->mvxy.a[0].sp, vx / 2);
        EXPECT_EQ(wk->mvxy.a[1].sp, -vy / 3);
        EXPECT_EQ(wk->next_y, 10 + 2 + (r16 & 4));
        n = 0;
        while (wk->routine_no[2] != 10 && n++ < 100) frame();
        EXPECT_EQ(wk->kage_hy, 2);
        EXPECT_EQ(sound_request_calls.count, type == 8 ? 2u : 0u);
        if (type == 8) {
            EXPECT_EQ(sound_request_calls.number, 996);
        }
        frame();
        EXPECT_EQ(wk->disp_flag, 2);
        EXPECT_EQ(wk->routine_no[2], 11);
        EXPECT_EQ(runOut(wk, 40), 22);
    }
}

TEST_F(CarDebrisTest, TheEndByDoaVanishesStaysOrBlinks) {
    struct Case {
        u8 doa;
        u8 disp;
        s16 step;
    };
    const Case cases[] = {{0, 0, 20}, {1, 1, 15}, {2, 2, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.doa));
        HAHEN_RECORD r = debrisRecord(1, 3, 10, 12);
        r.bau = 0;
        r.doa = c.doa;
        WORK* wk = fragment(r);
        int n = 0;
        while (wk->routine_no[2] != 10 && n++ < 50) frame();
        frame();
        EXPECT_EQ(wk->disp_flag, c.disp);
        EXPECT_EQ(wk->routine_no[2], c.step);
    }
}

// Types 2 and 3 hand over to the landing part with the motion stopped;
// the off-screen test ends types 0 to 3.
TEST_F(CarDebrisTest, LandingTypesStopOnTheFloorAndOffScreenEnds) {
    WORK* two = fragment(debrisRecord(2, 3, 10, 40));
    HAHEN_RECORD r3 = debrisRecord(3, 3, 10, 40);
    r3.bau = 0;
    WORK* three = fragment(r3);
    int n = 0;
    while (two->routine_no[1] == 2 && n++ < 100) frame();
    EXPECT_EQ(two->routine_no[1], 0);
    EXPECT_EQ(Y(two), 10);
    EXPECT_EQ(two->mvxy.a[1].sp, 0);
    EXPECT_EQ(two->mvxy.a[0].sp, 0);
    EXPECT_EQ(three->routine_no[1], 1);
    EXPECT_EQ(three->routine_no[2], 10);
    EXPECT_EQ(three->kage_hy, 1);
    EXPECT_EQ(Y(three), 10);
    EXPECT_EQ(three->mvxy.a[1].sp, 0);
    for (s16 type : {0, 1, 2, 3}) {
        SCOPED_TRACE(type);
        HAHEN_RECORD far = debrisRecord(type, 3, 10, 40);
        far.hx = 255;
        WORK* wk = fragment(far);
        frame();
        EXPECT_EQ(wk->routine_no[1], 1);
        EXPECT_EQ(wk->routine_no[2], 20);
        EXPECT_EQ(runOut(wk, 5), 3);
    }
}

// Types 4, 5 and 7 wait for the spawner's transition.
TEST_F(CarDebrisTest, WaitingTypesMoveOnWhenTheCarIsInTransition) {
    WORK* four = fragment(debrisRecord(4, 0));
    WORK* five = fragment(debrisRecord(5, 0));
    WORK* seven = fragment(debrisRecord(7, 0));
    for (int i = 0; i < 10; ++i) frame();
    for (WORK* wk : {four, five, seven}) {
        EXPECT_EQ(wk->routine_no[2], 0);
        EXPECT_EQ(wk->disp_flag, 1);
    }
    car_->dir_old = 1;
    frame();
    EXPECT_EQ(four->routine_no[2], 1);
    EXPECT_EQ(five->disp_flag, 0);
    EXPECT_EQ(five->routine_no[1], 1);
    EXPECT_EQ(five->routine_no[2], 20);
    EXPECT_EQ(seven->routine_no[1], 1);
    EXPECT_EQ(seven->routine_no[2], 10);
    for (int i = 0; i < 59; ++i) frame();
    EXPECT_EQ(four->routine_no[1], 4);
    frame();
    EXPECT_EQ(four->routine_no[1], 0);
    EXPECT_EQ(four->routine_no[2], 0);
}

TEST_F(CarDebrisTest, SmokeShowsHalfItsLifeThenBlinksAndEnds) {
    Random_ix16 = 5;
    const s16 r = nextRandom16();
    const u32 serial = effect_serial_of(fragment(debrisRecord(6, 1)));
    WORK* wk = worksOf(1, kFragment).back();
    const int life = 28 + (r & 7), half = life / 2;
    int shown = 0, blinking = 0, n = 0;
    while (effect_work_still(wk, serial) && n < 100) {
        frame();
        ++n;
        if (!effect_work_still(wk, serial)) break;
        shown += wk->disp_flag == 1;
        blinking += wk->disp_flag == 2;
    }
    EXPECT_EQ(shown, life - half);
    EXPECT_EQ(blinking, half - 1);
    EXPECT_EQ(n, life + 2);
}

// Values from data are held to their tables.
TEST_F(CarDebrisTest, AnUnknownTypeEndsAndAMotionRowPastTheTableIsRowZero) {
    WORK* bad = fragment(debrisRecord(9, 1));
    EXPECT_EQ(bad->disp_flag, 0);
    EXPECT_EQ(runOut(bad, 5), 2);
    WORK* far = fragment(debrisRecord(1, 83));
    EXPECT_EQ(far->mvxy.a[0].sp, 0);
    EXPECT_EQ(far->mvxy.a[1].sp, 0);
    EXPECT_EQ(far->mvxy.d[1].sp, 0);
}

TEST_F(CarDebrisTest, DeadOrTheGroupEndFlagEndsAFragment) {
    WORK* a = fragment(debrisRecord(1, 1));
    WORK* b = fragment(debrisRecord(1, 1));
    a->dead_f = 1;
    frame();
    EXPECT_EQ(a->disp_flag, 0);
    EXPECT_EQ(b->disp_flag, 1);
    Suicide[0] = 1;
    EXPECT_EQ(runOut(b, 5), 3);
}

// A car set of our own in slot 17: animations 100-112 a flying loop
// with the landing part of 100 (three frames, then 255), 113 twelve
// one-frame records then 255, 120 the player's hop.
class CarDebrisAnimTest : public CarDebrisTest {
protected:
    void SetUp() override {
        CarDebrisTest::SetUp();
        std::string text = R"(table 0
anim pad 2 repeat=100
frame ctr=1
cmd comm_end 0 0 1
anim piece 4 repeat=13
cmd comm_rja 0 piece land
label fly
frame ctr=2 cg=1
frame ctr=2 cg=2
cmd comm_end 0 0 fly
label land
frame ctr=3 cg=3
label end
frame type=255 ctr=1 cg=3
cmd comm_end 0 0 end
anim count 4
)";
        for (int i = 0; i < 12; ++i) text += "frame ctr=1 cg=1\n";
        text += "label end\nframe type=255 ctr=1 cg=1\ncmd comm_end 0 0 end\nanim pad2 2 repeat=7\nframe ctr=1\n"
                "cmd comm_end 0 0 1\n";
        text += kFighterTables;
        disc::CharsetBuild b;
        std::string error;
        ASSERT_TRUE(disc::buildCharset(text, 0, &b, &error)) << error;
        set_ = static_cast<u8*>(eeMalloc(b.bytes.size()));
        std::memcpy(set_, b.bytes.data(), b.bytes.size());
        ASSERT_TRUE(charset_install(set_, static_cast<u32>(b.bytes.size()), 17));
    }
    void TearDown() override {
        copy_char_base_data();
        if (set_) eeFree(set_);
        CarDebrisTest::TearDown();
    }
    u8* set_ = nullptr;
};

// Type 1 ends at its animation's end, stepping it once more at attack
// level 1 and twice at levels 2 and 3.
TEST_F(CarDebrisAnimTest, ABouncerStepsItsAnimationFasterByAttackLevel) {
    const int frames[4] = {12, 6, 4, 4};
    for (s16 lv = 0; lv < 4; ++lv) {
        SCOPED_TRACE(lv);
        car_->dm_attlv = lv;
        HAHEN_RECORD r = debrisRecord(1, 0, -50);
        r.cix = 113;
        WORK* wk = fragment(r);
        int n = 0;
        while (wk->routine_no[2] == 0 && n < 20) {
            frame();
            ++n;
        }
        EXPECT_EQ(wk->routine_no[2], 10);
        EXPECT_EQ(n, frames[lv]);
    }
}

// Types 2, 3 and 4 hand over to the landing part, whose end ends them.
TEST_F(CarDebrisAnimTest, TheLandingPartsEndEndsTheLandingTypes) {
    for (s16 type : {2, 3, 4}) {
        SCOPED_TRACE(type);
        HAHEN_RECORD r = debrisRecord(type, type == 4 ? 0 : 3, 10, 40);
        r.bau = 0;
        WORK* wk = fragment(r);
        const u32 serial = effect_serial_of(wk);
        bool landing = false;
        int n = 0;
        for (; n < 200 && effect_work_still(wk, serial); ++n) {
            if (n == 5) car_->dir_old = 1;
            frame();
            landing |= effect_work_still(wk, serial) && wk->cg_number == 3;
        }
        EXPECT_TRUE(landing);
        EXPECT_FALSE(effect_work_still(wk, serial)) << n;
        car_->dir_old = 0;
    }
}

// Every record, thrown from the car at rest (the car in transition from
// frame 30 for the pieces that wait for it), ends on the screen or rests
// where it landed.
TEST_F(CarDebrisAnimTest, EveryRecordFliesAndEndsOnTheScreen) {
    auto play = [&](const HAHEN_RECORD& r) {
        effect_work_init();
        car_ = stand_in(122, 0);
        WORK* wk = fragment(r);
        ASSERT_NE(wk, nullptr);
        const u32 serial = effect_serial_of(wk);
        for (int n = 0; n < 600 && effect_work_still(wk, serial); ++n) {
            if (n == 30) car_->dir_old = 1;
            EXPECT_LE(std::abs(X(wk) - kStageCentre), 256);
            if ((wk->routine_no[1] == 1 || wk->routine_no[1] == 8) && wk->routine_no[2] == 15) return;  // stays
            frame();
        }
        EXPECT_FALSE(effect_work_still(wk, serial));
    };
    for (s16 level = 0; level < 8; ++level)
        for (s16 kind = 0; kind < 8; ++kind)
            for (s16 i = 0; i < hahen_data[level][kind].kosuu; ++i) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " level " << level << " record " << i);
                play(hahen_data[level][kind].dadd[i]);
            }
    for (s16 n = 0; n < 5; ++n)
        for (s16 i = 0; i < ill_hahen_data[n].kosuu; ++i) {
            SCOPED_TRACE(testing::Message() << "special set " << n << " record " << i);
            play(ill_hahen_data[n].dadd[i]);
        }
}

// ---------------------------------------------------------------------------
// The sets

TEST_F(CarDebrisTest, AWorksLastScoredLevelAndKindChooseItsFragments) {
    struct Case {
        u8 kind;
        s16 level;
        int count;
    };
    const Case cases[] = {{4, 2, 3}, {5, 5, 8}, {0, 1, 5}, {1, 3, 0}, {4, 0, 0}, {3, 9, 0}, {4, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " level " << c.level);
        effect_work_init();
        WORK* part = stand_in(123, c.kind);
        part->vital_old = c.level;
        setup_effK2(part);
        EXPECT_EQ(countOf(1, kFragment), c.count);
    }
    for (s16 n = 0; n < 6; ++n) {
        effect_work_init();
        car_ = stand_in(122, 0);
        illegal_setup_effK2(car_, n);
        EXPECT_EQ(countOf(1, kFragment), n < 5 ? ill_hahen_data[n].kosuu : 0) << n;
    }
}

// The levels above the last scored one, without bomb entries and records.
TEST_F(CarDebrisTest, TheSyncBombThrowsTheUnreachedLevelsButNoBombs) {
    for (u8 kind : {4, 5, 3}) {
        for (s16 last : {0, 2, 6}) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " last " << last);
            effect_work_init();
            WORK* part = stand_in(123, kind);
            part->vital_old = last;
            setup_effK2_sync_bomb(part);
            // A fragment after its first frame: its start, animation, type.
            using Start = std::tuple<s16, s16, s16, s16>;
            std::multiset<Start> want, got;
            for (s16 level = static_cast<s16>(last + 1); level < 8; ++level) {
                const HAHEN_ENTRY& e = hahen_data[level][kind];
                if (e.bomb) continue;
                for (s16 i = 0; i < e.kosuu; ++i) {
                    const HAHEN_RECORD& r = e.dadd[i];
                    if (!r.bomb) want.insert({static_cast<s16>(kStageCentre + r.hx), r.hy, r.cix, r.rno});
                }
            }
            for (WORK* wk : worksOf(1, kFragment)) got.insert({X(wk), Y(wk), wk->char_index, wk->routine_no[1]});
            EXPECT_EQ(got, want);
            EXPECT_FALSE(want.empty() && last == 0);
        }
    }
}

// ---------------------------------------------------------------------------
// The particles

TEST_F(CarDebrisTest, ParticlesComeOnlyFromKindThreeAtLevelsThreeAndFour) {
    struct Case {
        u8 kind;
        s16 level, attlv;
        s32 result;
        int count;
    };
    const Case cases[] = {{3, 3, 0, 1, 2}, {3, 4, 1, 1, 4}, {3, 3, 2, 1, 6}, {3, 4, 3, 1, 6},
                          {3, 2, 0, 0, 0}, {3, 5, 3, 0, 0}, {4, 3, 0, 0, 0}, {5, 4, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " level " << c.level << " attlv " << c.attlv);
        effect_work_init();
        WORK* part = stand_in(123, c.kind);
        part->vital_old = c.level;
        part->dm_attlv = c.attlv;
        EXPECT_EQ(setup_effK3(part), c.result);
        EXPECT_EQ(countOf(1, kParticle), c.count);
    }
}

// Around (520, 96): those left of 520 fly left, the others right, falling
// by 96/256 a frame; shown half their life, then blinking, then gone.
TEST_F(CarDebrisTest, ParticlesSprayOutFromTheFrontAndBlinkOut) {
    for (s16 lv = 0; lv < 4; ++lv) {
        SCOPED_TRACE(lv);
        effect_work_init();
        WORK* part = stand_in(123, 3);
        part->vital_old = 3;
        part->dm_attlv = lv;
        ASSERT_EQ(setup_effK3(part), 1);
        frame();
        struct Seen {
            WORK* wk;
            u32 serial;
            s16 o, life;
        };
        std::vector<Seen> seen;
        for (WORK* wk : worksOf(1, kParticle)) {
            const s16 o = static_cast<s16>(X(wk) - 520);
            EXPECT_TRUE(o >= -32 && o <= 30 && o % 2 == 0) << o;
            EXPECT_TRUE(Y(wk) >= 96 && Y(wk) <= 111) << Y(wk);
            EXPECT_EQ(wk->mvxy.a[0].sp > 0, o < 0) << o;
            EXPECT_EQ(wk->mvxy.d[1].sp, -96 * 256);
            EXPECT_EQ(wk->disp_flag, 1);
            EXPECT_EQ(wk->position_z, 24);
            EXPECT_TRUE(wk->char_index == 113 || wk->char_index == 114);
            const s16 life = wk->old_rno[0];
            EXPECT_TRUE(life >= effK3_life_time[lv] && life <= effK3_life_time[lv] + 3) << life;
            seen.push_back({wk, effect_serial_of(wk), o, life});
        }
        frame();
        for (const Seen& s : seen) EXPECT_EQ(X(s.wk) - 520 < s.o, s.o < 0) << s.o;
        // Shown for the first half of the life, blinking for the rest, then
        // hidden below 0 and freed two frames later.
        for (int n = 2; n < 40; ++n) {
            frame();
            for (const Seen& s : seen) {
                SCOPED_TRACE(testing::Message() << "life " << s.life << " frame " << n);
                if (n == s.life + 3) {
                    EXPECT_FALSE(effect_work_still(s.wk, s.serial));
                } else if (n <= s.life + 2) {
                    ASSERT_TRUE(effect_work_still(s.wk, s.serial));
                    if (n <= s.life) {
                        EXPECT_EQ(s.wk->disp_flag, n <= s.life - s.life / 2 ? 1 : 2);
                    }
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The base part

TEST_F(CarDebrisTest, TheBasePartShakesWithTheCarsPoseAndStaysAtTheLift) {
    xy_set_pos(car_->xyz[1], 6);
    ASSERT_EQ(effect_J9_init(car_, 8), 0);
    WORK* base = firstOf(3, kBase);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->type, 8);
    EXPECT_EQ(base->my_mts, 14);
    frame();
    EXPECT_EQ(base->disp_flag, 1);
    EXPECT_EQ(base->char_index, 68);
    EXPECT_EQ(base->position_z, 68);
    EXPECT_EQ(base->my_col_mode, 0x4400);
    EXPECT_EQ(base->my_col_code, 0x21FF);
    EXPECT_EQ(base->position_y, 6);
    struct Pose {
        u16 pose;
        s16 shake;
    };
    for (const Pose p : {Pose{1, 3}, Pose{4, 2}, Pose{9, 0}, Pose{11, -1}, Pose{17, -3}, Pose{18, 0}, Pose{19, 0},
                         Pose{32170, 0}}) {
        car_->cg_number = p.pose;
        frame();
        EXPECT_EQ(base->next_x, p.shake) << p.pose;
        EXPECT_EQ(base->position_x, kStageCentre + p.shake) << p.pose;
    }
    car_->cg_number = 1;
    car_->char_index = 71;
    frame();
    EXPECT_EQ(base->next_x, 0);
    EXPECT_EQ(base->char_index, 69);
    // From now on it stands where the car is.
    xy_set_pos(car_->xyz[0], 500);
    car_->cg_number = 2;
    frame();
    EXPECT_EQ(base->position_x, 500);
    EXPECT_EQ(base->next_x, 0);
}

TEST_F(CarDebrisTest, TheBasePartEndsWhenItsCarIsGoneOrItIsDead) {
    ASSERT_EQ(effect_J9_init(car_, 8), 0);
    WORK* base = firstOf(3, kBase);
    frame();
    // The car's slot freed and taken again by another work.
    const s16 slot = effect_slot_of(car_);
    push_effect_work(car_);
    ASSERT_EQ(pull_effect_work(7), slot);
    effect_work(slot)->cg_number = 1;
    EXPECT_EQ(runOut(base, 5), 3);
    car_ = stand_in(122, 0);
    ASSERT_EQ(effect_J9_init(car_, 8), 0);
    base = firstOf(3, kBase);
    frame();
    base->dead_f = 1;
    EXPECT_EQ(runOut(base, 5), 3);
}

}  // namespace
