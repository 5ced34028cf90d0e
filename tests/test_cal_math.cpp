// Trajectory arithmetic: the direction tables, directions between points,
// height prediction, the speed solvers and the packed decimal.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "Source/Game/anim/cal_math.h"
#include "fixed_point.h"

namespace {

// make_unique value-initialises the WORK, so speeds and accelerations a test does not set start at
// zero. The position goes in as a whole pixel and a 16-bit fraction, which lets a test show
// whether a solver keeps, clears or replaces the fraction.
std::unique_ptr<WORK> work_at(s16 x, s16 y, u16 xlow = 0, u16 ylow = 0) {
    auto wk = std::make_unique<WORK>();
    xy_set_pos(wk->xyz[0], x);
    xy_set_low(wk->xyz[0], xlow);
    xy_set_pos(wk->xyz[1], y);
    xy_set_low(wk->xyz[1], ylow);
    return wk;
}

// Adds as unsigned because signed overflow is undefined, and the wrapping trip below really passes
// the 32-bit range.
s32 wrap_add(s32 a, s32 b) { return static_cast<s32>(static_cast<u32>(a) + static_cast<u32>(b)); }

// The frame motion the solvers aim at: position += speed, then speed += acceleration.
void run_frames(WORK* wk, int frames) {
    // The position moves before the speed changes, so n frames cover n * speed + acceleration *
    // n(n - 1) / 2. Swapping the two steps would give n(n + 1) / 2, and the solvers' targets would
    // be missed.
    for (int f = 0; f < frames; ++f) {
        for (int axis = 0; axis < 2; ++axis) {
            wk->xyz[axis].cal = wrap_add(wk->xyz[axis].cal, wk->mvxy.a[axis].sp);
            wk->mvxy.a[axis].sp = wrap_add(wk->mvxy.a[axis].sp, wk->mvxy.d[axis].sp);
        }
    }
}

TEST(CalRateTable, TellingRowsAndSymmetry) {
    struct Row {
        int d;
        s32 x, y;
    };
    // x is a sine scaled by 65536 and y a cosine scaled by 50972, about 7/9 of that. Row 0 points
    // along +y and row 64 along +x.
    for (Row r : {Row{0, 0, 50972}, Row{32, 46340, 36042}, Row{64, 65536, 0}, Row{96, 46340, -36042},
                  Row{128, 0, -50972}, Row{192, -65536, 0}}) {
        EXPECT_EQ(rate_256_table[r.d][0], r.x) << r.d;
        EXPECT_EQ(rate_256_table[r.d][1], r.y) << r.d;
    }
    // Pinned one by one because rounding the formula does not give them: 65536 * sin(2 * pi / 256)
    // is about 1608, and the table holds 1605.
    EXPECT_EQ(rate_256_table[1][0], 1605);
    EXPECT_EQ(rate_256_table[2][0], 3217);
    EXPECT_EQ(rate_256_table[3][0], 4823);
    // Starts at 1 since the mirror of row 0 would be row 256. At d = 128 a row meets itself, which
    // forces its x to 0.
    for (int d = 1; d < 256; ++d) {
        EXPECT_EQ(rate_256_table[256 - d][0], -rate_256_table[d][0]) << d;
        EXPECT_EQ(rate_256_table[256 - d][1], rate_256_table[d][1]) << d;
    }
    for (int d = 0; d <= 128; ++d) EXPECT_EQ(rate_256_table[128 - d][0], rate_256_table[d][0]) << d;
}

TEST(CalRateTable, StaysNearTheScaledSineAndCosine) {
    for (int d = 0; d < 256; ++d) {
        const double a = 2 * std::numbers::pi * d / 256;
        // Row 1 needs nearly this whole tolerance, being about 3.2 off.
        EXPECT_LE(std::fabs(rate_256_table[d][0] - 65536 * std::sin(a)), 3.4) << d;
        EXPECT_LE(std::fabs(rate_256_table[d][1] - 50972 * std::cos(a)), 3.4) << d;
        // The ending's sea turns the x word into a four-pixel swing.
        EXPECT_EQ(((64 * rate_256_table[d][0]) >> 4) >> 16, static_cast<s32>(std::floor(4 * std::sin(a)))) << d;
    }
}

TEST(CalDirSelTable, TellingEntries) {
    struct Entry {
        int dx, dy;
        u8 dir;
    };
    // Indexed by horizontal, then vertical offset; 64 is a quarter turn, lying along x. Equal long
    // offsets give 27 and not 32 because the vertical one is stretched by 9/7: atan(7/9) is about
    // 37.9 degrees, or 26.9 steps of 128 to the half turn.
    const Entry entries[] = {{0, 0, 32},    {0, 1, 21},    {0, 2, 13},    {0, 3, 10},     {0, 4, 6},
                             {0, 5, 5},     {0, 6, 5},     {0, 7, 4},     {1, 0, 36},     {1, 1, 32},
                             {1, 2, 22},    {1, 3, 16},    {64, 0, 64},   {127, 0, 64},   {127, 1, 63},
                             {127, 2, 63},  {127, 3, 62},  {127, 4, 62},  {127, 5, 61},   {127, 6, 61},
                             {127, 7, 61},  {127, 127, 27}, {100, 0, 64}, {10, 0, 60},    {100, 100, 27}};
    for (Entry e : entries) EXPECT_EQ(dir_sel_table[e.dx][e.dy], e.dir) << e.dx << "," << e.dy;
    for (int dy = 121; dy < 128; ++dy) EXPECT_EQ(dir_sel_table[127][dy], 27) << dy;
}

TEST(CalDirSelTable, FollowsTheStretchedArctangent) {
    int within = 0;
    for (int dx = 0; dx < 128; ++dx) {
        for (int dy = 0; dy < 128; ++dy) {
            // The +1 on both offsets keeps atan2 away from (0, 0) and puts the estimate for cell
            // [0][0] at 27.
            const double want = std::round(std::atan2(dx + 1, (dy + 1) * 9.0 / 7.0) * 128 / std::numbers::pi);
            within += std::fabs(dir_sel_table[dx][dy] - want) <= 1;
            EXPECT_LE(dir_sel_table[dx][dy], 64);
        }
    }
    // Allows at most 32 of the 16384 cells to be more than one step off. Cells near the origin use
    // some of that: [0][0] holds 32 where the formula gives 27.
    EXPECT_GE(within, 0.998 * 128 * 128);
}

TEST(CalDirection, DirectionsBetweenPoints) {
    struct Case {
        s16 x1, y1, x2, y2;
        u8 dir256, dir32;
    };
    // The table covers one quarter, and the other three mirror it: 27 becomes 128 - 27 = 101, 128
    // + 27 = 155 and 256 - 27 = 229. Short offsets are coarser, so (10, 0) gives 60 where (200, 0)
    // gives 64. Equal points give 32, the table's [0][0].
    const Case cases[] = {
        {0, 0, 200, 0, 64, 8},       {0, 0, 0, 100, 0, 0},        {0, 0, 0, -200, 128, 16},
        {0, 0, -200, 0, 192, 24},    {0, 0, 200, 200, 27, 3},     {0, 0, 200, -200, 101, 13},
        {0, 0, -200, -200, 155, 19}, {0, 0, -200, 200, 229, 29},  {0, 0, 10, 0, 60, 8},
        {5, 5, 5, 5, 32, 4},         {0, 0, -1, 15, 252, 0},      {-300, 40, -100, 40, 64, 8},
        // The offset wraps to 16 bits: 19936 - (-20000) is -25600.
        {-20000, 0, 19936, 0, 192, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2);
        EXPECT_EQ(caldir_pos_256(c.x1, c.y1, c.x2, c.y2), c.dir256);
        // The 32-step direction is the 256-step one rounded to the nearest eighth, not cut: 101
        // gives 13, and 252 rounds up to 32, which wraps to 0.
        EXPECT_EQ(caldir_pos_032(c.x1, c.y1, c.x2, c.y2), c.dir32);
    }
}

TEST(CalDirection, MoveAlongTheDirection) {
    struct Case {
        s16 direction, sp;
        s32 dx, dy;
    };
    // Direction 8 reads row 32, and its x step at speed 100 is 46340 * 100 >> 8 = 18101. Speed 256
    // therefore moves by the row itself.
    const Case cases[] = {
        {16, 256, kOne, 0},   {0, 256, 0, 50972},   {16, -256, -kOne, 0},
        {8, 100, 18101, 14078},
        {24, 100, 18101, -14079},  // arithmetic shift of -3604200
        // Outside 0..63 the row wraps: (direction * 4) & 255.
        {80, 256, kOne, 0},   {-48, 256, kOne, 0},  {-16, 256, -kOne, 0},
    };
    for (const Case& c : cases) {
        // The fractions are non-zero so that the differences below cover the full 32-bit position,
        // carries included.
        auto wk = work_at(10, 20, 0x1234, 0x4321);
        const s32 x0 = wk->xyz[0].cal, y0 = wk->xyz[1].cal;
        wk->direction = c.direction;
        add_pos_dir_064(wk.get(), c.sp);
        EXPECT_EQ(wk->xyz[0].cal - x0, c.dx) << c.direction << " " << c.sp;
        EXPECT_EQ(wk->xyz[1].cal - y0, c.dy) << c.direction << " " << c.sp;
    }
}

TEST(CalDirection, DistanceAlongTheDirection) {
    // Horizontal distances count whole, vertical ones about 7/9.
    EXPECT_EQ(cal_move_quantity2(0, 0, 200, 0), 200);
    EXPECT_EQ(cal_move_quantity2(50, 0, -150, 0), 200);
    // 69 and not 70: 90 * 50972 / 65536 is 69.9994, and the fraction is dropped.
    EXPECT_EQ(cal_move_quantity2(0, 0, 0, -90), 69);
    EXPECT_EQ(cal_move_quantity2(0, 0, 100, 100), 122);
    EXPECT_EQ(cal_move_quantity2(0, 0, 0, 0), 0);
}

TEST(CalHeight, PredictionAndTopOfARise) {
    auto wk = work_at(0, 100);
    wk->mvxy.a[1].sp = 8 * kOne;
    wk->mvxy.d[1].sp = -kOne;
    EXPECT_EQ(cal_move_quantity3(wk.get(), 0), 100);
    // The prediction uses t * t / 2, so it gives 124 here, while stepping four frames reaches 126.
    // It is not interchangeable with run_frames or with the stepped top below.
    EXPECT_EQ(cal_move_quantity3(wk.get(), 4), 100 + 32 - 8);
    EXPECT_EQ(cal_time_of_sign_change(wk.get()), 8);
    // 108, 115, 121, 126, 130, 133, 135, 136 with the speed then 0.
    EXPECT_EQ(cal_top_of_position_y(wk.get()), 136);
    run_frames(wk.get(), 8);
    EXPECT_EQ(xy_pos(wk->xyz[1]), 136);
    EXPECT_EQ(wk->mvxy.a[1].sp, 0);

    struct Case {
        s32 sp, dl;
        s16 frames;
    };
    // Rising needs a whole pixel of speed and a falling acceleration.
    for (Case c : {Case{kOne / 2, -kOne, 0}, Case{8 * kOne, kOne, 0}, Case{8 * kOne, 0, 0}, Case{-kOne, -kOne, 0},
                   Case{8 * kOne, -kOne / 2, 16}, Case{7 * kOne + 1, -2 * kOne, 3}}) {
        auto w = work_at(0, 100);
        w->mvxy.a[1].sp = c.sp;
        w->mvxy.d[1].sp = c.dl;
        // The division drops its remainder: a speed just over 7 against a deceleration of 2 gives
        // 3 frames, not 3.5.
        EXPECT_EQ(cal_time_of_sign_change(w.get()), c.frames) << c.sp << " " << c.dl;
        // With no rise ahead, the top is the present height.
        if (c.frames == 0) {
            EXPECT_EQ(cal_top_of_position_y(w.get()), 100);
        }
    }
}

TEST(CalHeight, DirectionForecast) {
    auto wk = work_at(0, 0);
    wk->mvxy.a[0].sp = 2 * kOne;
    wk->mvxy.a[1].sp = 8 * kOne;
    wk->mvxy.d[1].sp = -kOne;
    // Zero frames give 0, not the 4 that caldir_pos_032 returns for two equal points.
    EXPECT_EQ(cal_move_dir_forecast(wk.get(), 0), 0);
    // After 16 frames: x 32, y 128 - 256 / 2 = 0.
    EXPECT_EQ(cal_move_dir_forecast(wk.get(), 16), 8);
    // After 2 frames: x 4, y 16 - 4 / 2 = 14.
    EXPECT_EQ(cal_move_dir_forecast(wk.get(), 2), 1);
    wk->mvxy.a[0].sp = 0;
    wk->mvxy.a[1].sp = -3 * kOne;
    wk->mvxy.d[1].sp = 0;
    EXPECT_EQ(cal_move_dir_forecast(wk.get(), 5), 16);
}

TEST(CalSolvers, AllSpeedDataTellingCases) {
    struct Case {
        s16 mode;
        s32 sp, dl;
        int covered[4];
    };
    // Ten pixels in four frames. Mode 1 speeds up over 1 + 2 + 3 + 4, mode 2 slows down over 4 + 3
    // + 2 + 1, and mode 0 holds 2.5. Starting from the half pixel, mode 0 goes 50.5, 53, 55.5, 58,
    // 60.5, hence steps of 3, 2, 3, 2.
    for (Case c : {Case{1, kOne, kOne, {1, 2, 3, 4}}, Case{2, 4 * kOne, -kOne, {4, 3, 2, 1}},
                   Case{0, kOne * 5 / 2, 0, {3, 2, 3, 2}}}) {
        auto wk = work_at(50, 0, 0x1111, 0x2222);
        // Set to non-zero values so that the solver's clearing of them shows.
        wk->mvxy.kop[0] = 1;
        wk->mvxy.kop[1] = 2;
        cal_all_speed_data(wk.get(), 4, 60, 0, c.mode, c.mode);
        EXPECT_EQ(wk->mvxy.a[0].sp, c.sp) << c.mode;
        EXPECT_EQ(wk->mvxy.d[0].sp, c.dl) << c.mode;
        EXPECT_EQ(xy_low(wk->xyz[0]), 0x8000);
        EXPECT_EQ(xy_low(wk->xyz[1]), 0x8000);
        EXPECT_EQ(wk->mvxy.kop[0], 0);
        EXPECT_EQ(wk->mvxy.kop[1], 0);
        for (int f = 0; f < 4; ++f) {
            const s16 before = xy_pos(wk->xyz[0]);
            run_frames(wk.get(), 1);
            EXPECT_EQ(xy_pos(wk->xyz[0]) - before, c.covered[f]) << c.mode << " frame " << f;
        }
        EXPECT_EQ(xy_pos(wk->xyz[0]), 60);
        if (c.mode == 2) {
            EXPECT_EQ(wk->mvxy.a[0].sp, 0);
        }
    }
}

// A move of tm frames from (x0, y0) to (x1, y1). In the last trip x covers -40000, which wraps to
// 25536 in 16 bits; 20000 + 25536 = 45536 reads back as -20000, so the target is still met.
struct Trip {
    s16 tm, x0, y0, x1, y1;
};
// Remainders, negative distances, one frame, long and wrapping distances.
const Trip kTrips[] = {
    {4, 50, 0, 60, 0},      {4, 50, 10, 43, -3},      {7, 0, 0, 1000, -999},  {1, 5, 5, -5, 17},
    {3, 0, 0, 1, -1},       {60, -200, 300, 250, -40}, {13, 0, 0, 0, 0},      {120, 0, 0, 30000, -30000},
    {9, 20000, -20000, -20000, 20000},
};

TEST(CalSolvers, AllSpeedDataEndsOnTheTarget) {
    // Mode 5 lies outside the three cases pinned above and must still land on the target.
    for (s16 mode : {0, 1, 2, 5}) {
        for (const Trip& t : kTrips) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " tm " << t.tm << " to " << t.x1 << "," << t.y1);
            auto wk = work_at(t.x0, t.y0, 0x7777, 0xFFFF);
            cal_all_speed_data(wk.get(), t.tm, t.x1, t.y1, mode, mode);
            run_frames(wk.get(), t.tm);
            EXPECT_EQ(xy_pos(wk->xyz[0]), t.x1);
            EXPECT_EQ(xy_pos(wk->xyz[1]), t.y1);
            // An exact zero, even where the distance does not divide evenly: the starting speed
            // has to be exactly -tm times the acceleration, so a remainder cannot be left in the
            // speed.
            if (mode == 2) {
                EXPECT_EQ(wk->mvxy.a[0].sp, 0);
                EXPECT_EQ(wk->mvxy.a[1].sp, 0);
            }
        }
    }
}

TEST(CalSolvers, InitialSpeedKeepsTheAccelerations) {
    for (const Trip& t : kTrips) {
        SCOPED_TRACE(testing::Message() << "tm " << t.tm << " to " << t.x1 << "," << t.y1);
        auto wk = work_at(t.x0, t.y0, 0x7777, 0xFFFF);
        wk->mvxy.d[0].sp = -kOne * 3 / 4;
        wk->mvxy.d[1].sp = 0x4CCD;
        wk->mvxy.kop[0] = 1;
        // Only the speed is solved for. On the first trip x needs 4 * speed - 0.75 * 6 = 10, so
        // about 3.625 pixels a frame.
        cal_initial_speed(wk.get(), t.tm, t.x1, t.y1);
        EXPECT_EQ(wk->mvxy.d[0].sp, -kOne * 3 / 4);
        EXPECT_EQ(wk->mvxy.d[1].sp, 0x4CCD);
        EXPECT_EQ(wk->mvxy.kop[0], 1);
        run_frames(wk.get(), t.tm);
        EXPECT_EQ(xy_pos(wk->xyz[0]), t.x1);
        EXPECT_EQ(xy_pos(wk->xyz[1]), t.y1);

        auto wy = work_at(t.x0, t.y0, 0x7777, 0xFFFF);
        wy->mvxy.a[0].sp = 3 * kOne;
        wy->mvxy.d[1].sp = -kOne;
        cal_initial_speed_y(wy.get(), t.tm, t.y1);
        // Compared before any frame runs, since x still has its own speed and would move. The
        // whole value is checked, so the fraction must be untouched too.
        EXPECT_EQ(wy->xyz[0].cal, work_at(t.x0, 0, 0x7777)->xyz[0].cal);
        EXPECT_EQ(wy->mvxy.a[0].sp, 3 * kOne);
        run_frames(wy.get(), t.tm);
        EXPECT_EQ(xy_pos(wy->xyz[1]), t.y1);
    }
}

TEST(CalSolvers, DeltaSpeedKeepsTheSpeeds) {
    for (const Trip& t : kTrips) {
        SCOPED_TRACE(testing::Message() << "tm " << t.tm << " to " << t.x1 << "," << t.y1);
        auto wk = work_at(t.x0, t.y0, 0x7777, 0xFFFF);
        wk->mvxy.a[0].sp = 5 * kOne + 0x1234;
        wk->mvxy.a[1].sp = -2 * kOne;
        wk->mvxy.kop[1] = 1;
        cal_delta_speed(wk.get(), t.tm, t.x1, t.y1, 2, 2);
        EXPECT_EQ(wk->mvxy.kop[1], 1);
        // On the one-frame trip an acceleration cannot help, because run_frames applies it after
        // the move; the target must be met all the same.
        run_frames(wk.get(), t.tm);
        EXPECT_EQ(xy_pos(wk->xyz[0]), t.x1);
        EXPECT_EQ(xy_pos(wk->xyz[1]), t.y1);

        // An axis at rest is solved by its mode: decelerating, it stops on the point.
        auto wr = work_at(t.x0, t.y0);
        wr->mvxy.a[0].sp = kOne;
        cal_delta_speed(wr.get(), t.tm, t.x1, t.y1, 2, 2);
        run_frames(wr.get(), t.tm);
        EXPECT_EQ(xy_pos(wr->xyz[0]), t.x1);
        EXPECT_EQ(xy_pos(wr->xyz[1]), t.y1);
        // Only y began at rest, so only y has to end stopped.
        EXPECT_EQ(wr->mvxy.a[1].sp, 0);
    }
}

TEST(CalSolvers, NoFramesGiveNoMotion) {
    // Frame counts of zero and below must not reach a division. Each solver zeroes just the values
    // it would have solved for.
    for (s16 tm : {0, -1, -7}) {
        SCOPED_TRACE(tm);
        auto wk = work_at(10, 20);
        wk->mvxy.a[0].sp = wk->mvxy.d[0].sp = wk->mvxy.a[1].sp = wk->mvxy.d[1].sp = 3 * kOne;
        cal_all_speed_data(wk.get(), tm, 100, 100, 2, 1);
        // The pixel stays, and the fraction becomes the half pixel that cal_all_speed_data sets.
        EXPECT_EQ(wk->xyz[0].cal, work_at(10, 0, 0x8000)->xyz[0].cal);
        EXPECT_EQ(wk->xyz[1].cal, work_at(0, 20, 0, 0x8000)->xyz[1].cal);
        for (int axis = 0; axis < 2; ++axis) {
            EXPECT_EQ(wk->mvxy.a[axis].sp, 0);
            EXPECT_EQ(wk->mvxy.d[axis].sp, 0);
        }

        auto wi = work_at(10, 20, 0x5555, 0x5555);
        wi->mvxy.a[0].sp = wi->mvxy.a[1].sp = wi->mvxy.d[0].sp = 3 * kOne;
        cal_initial_speed(wi.get(), tm, 100, 100);
        // Here the fraction is cleared to 0 instead, from 0x5555.
        EXPECT_EQ(wi->xyz[0].cal, work_at(10, 0)->xyz[0].cal);
        EXPECT_EQ(wi->mvxy.a[0].sp, 0);
        EXPECT_EQ(wi->mvxy.a[1].sp, 0);
        EXPECT_EQ(wi->mvxy.d[0].sp, 3 * kOne);

        auto wd = work_at(10, 20);
        wd->mvxy.a[0].sp = wd->mvxy.d[0].sp = 3 * kOne;
        cal_delta_speed(wd.get(), tm, 100, 100, 0, 0);
        EXPECT_EQ(wd->xyz[0].cal, work_at(10, 0)->xyz[0].cal);
        // The given speed survives and only the acceleration is dropped.
        EXPECT_EQ(wd->mvxy.a[0].sp, 3 * kOne);
        EXPECT_EQ(wd->mvxy.d[0].sp, 0);
    }
}

TEST(CalSolvers, ModeMinusOneLeavesTheAxisAlone) {
    auto wk = work_at(10, 20, 0, 0x1234);
    wk->mvxy.a[1].sp = 7;
    wk->mvxy.d[1].sp = -9;
    cal_all_speed_data(wk.get(), 5, 60, 100, 0, -1);
    EXPECT_EQ(wk->mvxy.a[0].sp, 10 * kOne);
    EXPECT_EQ(wk->mvxy.a[1].sp, 7);
    EXPECT_EQ(wk->mvxy.d[1].sp, -9);
    EXPECT_EQ(xy_pos(wk->xyz[1]), 20);

    // Only the cal_all_speed_data mode of a resting axis: a moving one is solved.
    auto wd = work_at(10, 20);
    wd->mvxy.a[0].sp = kOne;
    wd->mvxy.d[1].sp = -9;
    // x moves at 1, so mode -1 does not exempt it: 5 * 1 + 10 * acceleration = 50 gives 4.5. y is
    // at rest, so the mode applies and its -9 stays.
    cal_delta_speed(wd.get(), 5, 60, 100, -1, -1);
    EXPECT_EQ(wd->mvxy.d[1].sp, -9);
    run_frames(wd.get(), 5);
    EXPECT_EQ(xy_pos(wd->xyz[0]), 60);
}

TEST(CalPackedDecimal, DigitsAndClamping) {
    struct Case {
        s16 num, keta;
        u16 packed;
    };
    const Case cases[] = {{87, 3, 0x087},   {120, 3, 0x120},  {1234, 4, 0x1234}, {7, 2, 0x07},   {99, 2, 0x99},
                          {150, 2, 0x99},   {1000, 3, 0x999}, {12345, 4, 0x9999}, {-5, 3, 0x000}, {42, 0, 0x0042},
                          {305, 9, 0x0305}};
    // Numbers too long for their digit count become all nines and negative ones 0, while counts of
    // 0 and 9 leave 42 and 305 whole. The cast makes 0x9999 compare as unsigned, whatever the sign
    // of the returned type.
    for (Case c : cases) EXPECT_EQ(static_cast<u16>(remake_2_10(c.num, c.keta)), c.packed) << c.num << " " << c.keta;
}

}  // namespace
