/*
 * Turns offsets into directions and distances by table, and solves the speeds and accelerations
 * that carry a work to a target in a given number of steps. One compile-time table maps a reduced
 * offset pair to a quarter turn of 0 to 64, the other maps a direction of 256 to the turn to its
 * two axis factors. The solvers fill a scratch record from the work's position, solve each axis on
 * its own and write the result back through store_axis. Positions and speeds are 16.16 fixed
 * point.
 */
#include "Source/Game/anim/cal_math.h"

#include <algorithm>
#include <cstdlib>

namespace {

// --- The tables, computed while compiling ----------------------------------
// The series below run in the compiler's exact IEEE arithmetic, so every
// machine builds the same entries; on top of that the build stops if an
// entry falls within 1e-6 of a rounding or truncation boundary, where a
// last-bit difference could change it.

constexpr double kPi = 3.14159265358979323846;
constexpr double kMargin = 1e-6;

// |a| <= pi/2.
constexpr double series_sin(double a) {
    // Each term is made from the one before, so no factorial is formed: k = 1 turns a into -a^3 /
    // 6.
    double term = a, sum = a;
    for (int k = 1; k < 30; ++k) {
        term *= -a * a / ((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}

constexpr double series_cos(double a) {
    double term = 1.0, sum = 1.0;
    for (int k = 1; k < 30; ++k) {
        term *= -a * a / ((2 * k - 1) * (2 * k));
        sum += term;
    }
    return sum;
}

// |u| <= tan(pi/8).
constexpr double series_atan(double u) {
    double term = u, sum = u;
    for (int k = 1; k < 40; ++k) {
        // term holds only the signed power; the odd divisor must stay out of it, or it would build
        // up from term to term.
        term *= -u * u;
        sum += term / (2 * k + 1);
    }
    return sum;
}

// t >= 0.
constexpr double positive_atan(double t) {
    // Folds t into the range series_atan accepts. For t = 2 the reciprocal 0.5 becomes (0.5 - 1) /
    // (0.5 + 1) = -0.333, giving pi/2 - (pi/4 - 0.322) = 1.107.
    if (t > 1.0) return kPi / 2 - positive_atan(1.0 / t);
    if (t > 0.41421356) return kPi / 4 + series_atan((t - 1.0) / (t + 1.0));
    return series_atan(t);
}

constexpr double floor_of_nonnegative(double v) { return static_cast<double>(static_cast<long long>(v)); }

// Truncation of v >= 0, refused near a whole number.
constexpr s32 stable_trunc(double v) {
    double frac = v - floor_of_nonnegative(v);
    // A throw cannot be part of a constant expression, so reaching it while a table is built is a
    // compile error.
    if (frac < kMargin || frac > 1.0 - kMargin) throw "table entry too close to a whole number";
    return static_cast<s32>(v);
}

constexpr s32 stable_round(double v) {
    double frac = v - floor_of_nonnegative(v);
    if (frac > 0.5 - kMargin && frac < 0.5 + kMargin) throw "table entry too close to a half";
    return static_cast<s32>(floor_of_nonnegative(v + 0.5));
}

// Column 0 is the sine for the first axis, scaled by 65536. Column 1 is the cosine for the second
// axis, scaled by 50972, about 7/9 of that.
struct RateRows {
    s32 v[256][2];
};

constexpr RateRows make_rate_256() {
    RateRows t{};
    s32 q[65][2]{};
    for (int d = 1; d < 64; ++d) {
        double a = kPi * d / 128;
        q[d][0] = stable_trunc(65536.0 * series_sin(a));
        q[d][1] = stable_trunc(50972.0 * series_cos(a));
    }
    // Both ends of the quadrant are whole numbers, which stable_trunc would refuse, so they are
    // written directly.
    q[0][0] = 0;
    q[0][1] = 50972;
    q[64][0] = 65536;
    q[64][1] = 0;
    // The game's first rows lie a few units off the sine.
    q[1][0] = 1605;
    q[2][0] = 3217;
    q[3][0] = 4823;
    // The other quadrants mirror the first, so the symmetries are exact.
    for (int d = 0; d <= 64; ++d) {
        t.v[d][0] = q[d][0];
        t.v[d][1] = q[d][1];
        t.v[128 - d][0] = q[d][0];
        t.v[128 - d][1] = -q[d][1];
        t.v[128 + d][0] = -q[d][0];
        t.v[128 + d][1] = -q[d][1];
        // Row 0 has no mirror here: 256 - 0 would lie past the table.
        if (d > 0) {
            t.v[256 - d][0] = -q[d][0];
            t.v[256 - d][1] = q[d][1];
        }
    }
    return t;
}

struct DirRows {
    u8 v[128][128];
};

constexpr DirRows make_dir_sel() {
    DirRows t{};
    for (int dx = 0; dx < 128; ++dx) {
        for (int dy = 0; dy < 128; ++dy) {
            // The 7/9 matches the axis scales of the rate table, and adding 1 keeps the divisor
            // above zero. Equal offsets of 63 give atan(7/9) * 128 / pi = 26.9, stored as 27.
            double tangent = 7.0 * (dx + 1) / (9.0 * (dy + 1));
            t.v[dx][dy] = static_cast<u8>(stable_round(positive_atan(tangent) * 128.0 / kPi));
        }
    }
    // Entries where the game's table departs from the arctangent.
    t.v[0][0] = 32;
    constexpr u8 row0[7] = {21, 13, 10, 6, 5, 5, 4};
    for (int dy = 1; dy <= 7; ++dy) t.v[0][dy] = row0[dy - 1];
    constexpr u8 row1[4] = {36, 32, 22, 16};
    for (int dy = 0; dy < 4; ++dy) t.v[1][dy] = row1[dy];
    t.v[10][0] = 60;
    t.v[64][0] = 64;
    t.v[100][0] = 64;
    t.v[100][100] = 27;
    constexpr u8 row127[8] = {64, 63, 63, 62, 62, 61, 61, 61};
    for (int dy = 0; dy < 8; ++dy) t.v[127][dy] = row127[dy];
    for (int dy = 121; dy < 128; ++dy) t.v[127][dy] = 27;
    return t;
}

constexpr RateRows kRate = make_rate_256();
constexpr DirRows kDirSel = make_dir_sel();

// --- 32-bit arithmetic that wraps as the console's does ---------------------

s32 wadd(s32 a, s32 b) { return static_cast<s32>(static_cast<u32>(a) + static_cast<u32>(b)); }
s32 wsub(s32 a, s32 b) { return static_cast<s32>(static_cast<u32>(a) - static_cast<u32>(b)); }
s32 wmul(s32 a, s32 b) { return static_cast<s32>(static_cast<u32>(a) * static_cast<u32>(b)); }
s32 wneg(s32 a) { return wsub(0, a); }
// Integer part of a 16.16 value, rounded down: -0x8000, minus one half, gives -1.
s16 high(s32 v) { return static_cast<s16>(v >> 16); }

// Halves both offsets together until the larger is below 128.
void reduce_to_table(int& dx, int& dy) {
    // The choice holds for the whole loop, as halving never makes the smaller offset the larger.
    // 300 and 100 end as 75 and 25. Both must be non-negative to index the table.
    int& larger = dx > dy ? dx : dy;
    while (larger >= 128) {
        dx >>= 1;
        dy >>= 1;
    }
}

// Distance in 16.16 from the work's integer position to `to`.
s32 distance_to(const WORK_XY& from, s16 to) { return wmul(static_cast<s32>(to) - xy_pos(from), 0x10000); }

CMSD_WORK start_solve(const WORK* wk, s16 tm, s16 x1, s16 y1) {
    CMSD_WORK w{};
    w.timer = tm;
    // The sum of 1 to tm, 10 for tm = 4: how often a constant acceleration counts over the whole
    // move when the first step already includes it.
    w.timer2 = tm + tm * (tm - 1) / 2;
    w.x.cal = distance_to(wk->xyz[0], x1);
    w.y.cal = distance_to(wk->xyz[1], y1);
    return w;
}

// Both fractions set to `low`, then the scratch record with its modes.
CMSD_WORK start_solve_xy(WORK* wk, u16 low, s16 tm, s16 x1, s16 y1, s16 xsw, s16 ysw) {
    xy_set_low(wk->xyz[0], low);
    xy_set_low(wk->xyz[1], low);
    CMSD_WORK w = start_solve(wk, tm, x1, y1);
    w.swx = static_cast<s8>(xsw);
    w.swy = static_cast<s8>(ysw);
    return w;
}

// One axis as cal_all_speed_data solves it; false for an axis left alone.
bool solve_by_mode(const CMSD_WORK& w, s32 dist, s8 mode, s32& sp, s32& dl, s32& am) {
    if (mode == kCalModeUntouched) return false;
    // With no steps to divide by, the axis is stored as stopped; returning true separates this
    // from an untouched axis.
    if (w.timer < 1) {
        sp = dl = am = 0;
        return true;
    }
    if (mode == kCalModeDecelerate || mode == kCalModeAccelerate) {
        // Distance 103 in 4 steps: timer2 is 10, v is 10 and 3 is left over. Decelerating moves
        // 40, 30, 20, 10 and accelerating 10, 20, 30, 40; both add up to 100.
        am = dist % w.timer2;
        s32 v = dist / w.timer2;
        sp = mode == kCalModeDecelerate ? wmul(w.timer, v) : v;
        dl = mode == kCalModeDecelerate ? wneg(v) : v;
    } else {
        am = dist % w.timer;
        sp = dist / w.timer;
        dl = 0;
    }
    return true;
}

// An axis with its acceleration kept: the start speed.
void solve_speed(const CMSD_WORK& w, s32 dist, s32 dl, s32& sp, s32& am) {
    if (w.timer < 1) {
        sp = am = 0;
        return;
    }
    // Takes the acceleration's share out of the distance and spreads the rest evenly. Distance
    // 100, dl 5, 4 steps: 50 remain, sp = 5 + 12 = 17 with 2 left over, and 17 + 22 + 27 + 32 + 2
    // = 100.
    am = wsub(dist, wmul(dl, w.timer2));
    sp = wadd(dl, am / w.timer);
    am %= w.timer;
}

// An axis with its speed kept: the acceleration; false for an axis left
// alone.
bool solve_delta(const CMSD_WORK& w, s32 dist, s8 mode, s32& sp, s32& dl, s32& am) {
    // A zero speed leaves nothing to keep, so the mode decides as in cal_all_speed_data.
    if (sp == 0) return solve_by_mode(w, dist, mode, sp, dl, am);
    if (w.timer < 1) {
        dl = am = 0;
        return true;
    }
    am = wsub(dist, wmul(w.timer, sp));
    dl = am / w.timer2;
    am %= w.timer2;
    // The first step must already include the acceleration, as timer2 counts it. Distance 100,
    // speed 10, 4 steps: dl is 6 and the steps are 16, 22, 28, 34.
    sp = wadd(sp, dl);
    return true;
}

void store_axis(WORK* wk, int axis, s32 sp, s32 dl, s32 am) {
    wk->mvxy.a[axis].sp = sp;
    wk->mvxy.d[axis].sp = dl;
    // The division remainder goes into the position at once, so the steps that follow end exactly
    // on the target.
    wk->xyz[axis].cal = wadd(wk->xyz[axis].cal, am);
}

}  // namespace

const s32 (&rate_256_table)[256][2] = kRate.v;
const u8 (&dir_sel_table)[128][128] = kDirSel.v;

u8 caldir_pos_256(s16 x1, s16 y1, s16 x2, s16 y2) {
    // The offsets wrap to 16 bits; their negation does not.
    int dx = static_cast<s16>(x2 - x1);
    int dy = static_cast<s16>(y2 - y1);
    int base = 0;
    bool negate = false;
    // The table covers one quadrant; the signs choose how it is mirrored. Offsets 64 and -64 look
    // up 27, become 128 + 27 = 155, and negated modulo 256 give 101, which is 128 - 27.
    switch ((dx < 0) + 2 * (dy < 0)) {
        case 3:
            dx = -dx;
            dy = -dy;
            base = 128;
            break;
        case 2:
            dy = -dy;
            base = 128;
            negate = true;
            break;
        case 1:
            dx = -dx;
            negate = true;
            break;
        default:
            break;
    }
    reduce_to_table(dx, dy);
    int r = base + dir_sel_table[dx][dy];
    if (negate) r = -r;
    return static_cast<u8>(r & 0xFF);
}

u8 caldir_pos_032(s16 x1, s16 y1, s16 x2, s16 y2) {
    // Adding 4 rounds to the nearest of 32 directions; the mask brings the top back to 0, as 253
    // gives 257 >> 3 = 32.
    return static_cast<u8>(((caldir_pos_256(x1, y1, x2, y2) + 4) >> 3) & 31);
}

void add_pos_dir_064(WORK* wk, s16 sp) {
    // A direction outside 0..63 wraps onto the turn.
    const s32* e = rate_256_table[(static_cast<u32>(wk->direction) * 4) & 0xFF];
    // sp counts 256ths of a unit: 256 in direction 16 uses row 64, factor 65536, and adds 0x10000,
    // one whole unit.
    wk->xyz[0].cal = wadd(wk->xyz[0].cal, wmul(sp, e[0]) >> 8);
    wk->xyz[1].cal = wadd(wk->xyz[1].cal, wmul(sp, e[1]) >> 8);
}

s16 cal_move_quantity2(s16 x1, s16 y1, s16 x2, s16 y2) {
    int ax = std::abs(static_cast<int>(static_cast<s16>(x2 - x1)));
    int ay = std::abs(static_cast<int>(static_cast<s16>(y2 - y1)));
    int rx = ax, ry = ay;
    reduce_to_table(rx, ry);
    const s32* e = rate_256_table[dir_sel_table[rx][ry]];
    // Projects the full offsets onto their own direction, which gives a length without a square
    // root. The second axis counts for less: offsets 0 and 90 give 90 * 50972 >> 16 = 69.
    return high(wadd(wmul(ax, e[0]), wmul(ay, e[1])));
}

s16 cal_move_quantity3(const WORK* wk, s16 tm) {
    if (tm == 0) return xy_pos(wk->xyz[1]);
    s32 y = wadd(wk->xyz[1].cal, wmul(wk->mvxy.a[1].sp, tm));
    // Weights the acceleration by half the square, not by the stepwise sum of
    // cal_top_of_position_y: 8 against 6 for tm = 4.
    return high(wadd(y, wmul(wk->mvxy.d[1].sp, tm * tm / 2)));
}

s16 cal_time_of_sign_change(const WORK* wk) {
    const MVXY_VALUE& sp = wk->mvxy.a[1];
    const MVXY_VALUE& dl = wk->mvxy.d[1];
    // 0 also means that there is no turning point ahead; cal_top_of_position_y then returns the
    // present height.
    if (sp.h() <= 0 || dl.h() >= 0) return 0;
    return static_cast<s16>(sp.sp / wneg(dl.sp));
}

s16 cal_top_of_position_y(const WORK* wk) {
    int t = cal_time_of_sign_change(wk);
    if (t == 0) return xy_pos(wk->xyz[1]);
    s32 y = wadd(wk->xyz[1].cal, wmul(wk->mvxy.a[1].sp, t));
    // Sums the steps up to the turn: speed 4 and acceleration -1 give t = 4 and a rise of 16 - 6 =
    // 10, which is 4 + 3 + 2 + 1.
    return high(wadd(y, wmul(wk->mvxy.d[1].sp, t * (t - 1) / 2)));
}

u8 cal_move_dir_forecast(const WORK* wk, s16 tm) {
    if (tm == 0) return 0;
    s32 at[2];
    for (int axis = 0; axis < 2; ++axis) {
        s32 moved = wadd(wk->xyz[axis].cal, wmul(wk->mvxy.a[axis].sp, tm));
        // Halved after the acceleration is multiplied in, unlike cal_move_quantity3: acceleration
        // 3 and tm = 3 add 27 / 2 = 13 here, 3 * 4 = 12 there.
        at[axis] = wadd(moved, wmul(wmul(wk->mvxy.d[axis].sp, tm), tm) / 2);
    }
    return caldir_pos_032(xy_pos(wk->xyz[0]), xy_pos(wk->xyz[1]), high(at[0]), high(at[1]));
}

void cal_all_speed_data(WORK* wk, s16 tm, s16 x1, s16 y1, s16 xsw, s16 ysw) {
    // The fraction 0x8000 is half a unit, so a solved axis ends in the middle of its target unit.
    CMSD_WORK w = start_solve_xy(wk, 0x8000, tm, x1, y1, xsw, ysw);
    if (solve_by_mode(w, w.x.cal, w.swx, w.spx, w.dlx, w.amx)) store_axis(wk, 0, w.spx, w.dlx, w.amx);
    if (solve_by_mode(w, w.y.cal, w.swy, w.spy, w.dly, w.amy)) store_axis(wk, 1, w.spy, w.dly, w.amy);
    // Cleared for both axes, even one whose mode leaves its speed alone.
    wk->mvxy.kop[0] = 0;
    wk->mvxy.kop[1] = 0;
}

void cal_initial_speed(WORK* wk, s16 tm, s16 x1, s16 y1) {
    CMSD_WORK w = start_solve_xy(wk, 0, tm, x1, y1, 0, 0);
    w.dlx = wk->mvxy.d[0].sp;
    w.dly = wk->mvxy.d[1].sp;
    solve_speed(w, w.x.cal, w.dlx, w.spx, w.amx);
    solve_speed(w, w.y.cal, w.dly, w.spy, w.amy);
    store_axis(wk, 0, w.spx, w.dlx, w.amx);
    store_axis(wk, 1, w.spy, w.dly, w.amy);
}

void cal_initial_speed_y(WORK* wk, s16 tm, s16 y1) {
    xy_set_low(wk->xyz[1], 0);
    // The work's own x serves as target because only the y result is used; the x axis is not
    // stored.
    CMSD_WORK w = start_solve(wk, tm, xy_pos(wk->xyz[0]), y1);
    w.dly = wk->mvxy.d[1].sp;
    solve_speed(w, w.y.cal, w.dly, w.spy, w.amy);
    store_axis(wk, 1, w.spy, w.dly, w.amy);
}

void cal_delta_speed(WORK* wk, s16 tm, s16 x1, s16 y1, s16 xsw, s16 ysw) {
    CMSD_WORK w = start_solve_xy(wk, 0, tm, x1, y1, xsw, ysw);
    // Loaded before solving, since solve_delta chooses its method by the present speed.
    w.spx = wk->mvxy.a[0].sp;
    w.spy = wk->mvxy.a[1].sp;
    w.dlx = wk->mvxy.d[0].sp;
    w.dly = wk->mvxy.d[1].sp;
    if (solve_delta(w, w.x.cal, w.swx, w.spx, w.dlx, w.amx)) store_axis(wk, 0, w.spx, w.dlx, w.amx);
    if (solve_delta(w, w.y.cal, w.swy, w.spy, w.dly, w.amy)) store_axis(wk, 1, w.spy, w.dly, w.amy);
}

s16 remake_2_10(s16 num, s16 keta) {
    int digits = keta == 2 ? 2 : keta == 3 ? 3 : 4;
    int limit = digits == 2 ? 99 : digits == 3 ? 999 : 9999;
    int n = std::clamp(static_cast<int>(num), 0, limit);
    int packed = 0;
    for (int shift = 0; shift < digits * 4; shift += 4) {
        // One decimal digit per four bits, lowest first: 123 becomes 0x123.
        packed |= (n % 10) << shift;
        n /= 10;
    }
    // Four digits from 8000 up set the sign bit, so the result is a bit pattern and may read as
    // negative.
    return static_cast<s16>(static_cast<u16>(packed));
}
