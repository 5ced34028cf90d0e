#pragma once
// The band-limited resampling the voices and the music stream share: a
// source frame at a fractional position is the sum of its 16 neighbours
// (7 before the frame under the position, that frame and 8 after) weighted
// by a Kaiser-windowed sinc cut at the source's half rate. The weights are
// integers for 256 steps of the fraction (and the step to the next frame),
// worked out by the compiler in plain double arithmetic, so every build
// mixes the same samples.
#include <array>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "UlmSDK/common/types.h"

constexpr int kResampleTaps = 16;
constexpr int kResampleBefore = 7;  // taps before the frame under the position
constexpr int kResamplePhaseBits = 8;
constexpr u32 kResamplePhases = 1u << kResamplePhaseBits;
constexpr int kResampleShift = 14;  // each row of weights sums to 1 << 14

namespace resample_detail {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBeta = 6.0;  // the window's shape: images 60 dB and more down

constexpr double sinSeries(double x) {  // |x| <= pi / 2
    double sum = x, term = x;
    for (int n = 1; n < 12; ++n) {
        term = -term * x * x / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

constexpr double sqrtNewton(double v) {
    if (v <= 0) return 0;
    double r = v < 1 ? 1 : v;
    for (int i = 0; i < 30; ++i) r = 0.5 * (r + v / r);
    return r;
}

constexpr double besselI0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 30; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

constexpr s32 roundToInt(double v) { return v >= 0 ? static_cast<s32>(v + 0.5) : -static_cast<s32>(-v + 0.5); }

// Row p weighs the taps for a position p / 256 of the way to the next
// frame; tap j sits at j - 7 - p / 256 frames from the position. A row is
// rounded to integers summing to 1 << 14 exactly (the remainder goes to its
// largest weight), so a steady level passes unchanged; row 0 is the frame
// itself, row 256 the next.
using Table = std::array<std::array<s16, kResampleTaps>, kResamplePhases + 1>;

constexpr Table makeTable() {
    Table t{};
    const double half = kResampleTaps / 2;
    const double i0_beta = besselI0(kBeta);
    for (u32 p = 0; p <= kResamplePhases / 2; ++p) {
        const double f = static_cast<double>(p) / kResamplePhases;
        // sin(pi (m - f)) = -(-1)^m sin(pi f) for a whole m: one sine a row.
        const double sin_f = sinSeries(kPi * f);
        double w[kResampleTaps] = {};
        double sum = 0;
        for (int j = 0; j < kResampleTaps; ++j) {
            const int m = j - kResampleBefore;
            const double x = m - f;
            if (x <= -half || x >= half) continue;
            const double sinc = p == 0 ? (m == 0 ? 1.0 : 0.0) : (m % 2 == 0 ? -sin_f : sin_f) / (kPi * x);
            const double r = x / half;
            w[j] = sinc * besselI0(kBeta * sqrtNewton(1 - r * r)) / i0_beta;
            sum += w[j];
        }
        s32 total = 0;
        int largest = 0;
        for (int j = 0; j < kResampleTaps; ++j) {
            t[p][j] = static_cast<s16>(roundToInt(w[j] / sum * (1 << kResampleShift)));
            total += t[p][j];
            if (w[j] > w[largest]) largest = j;
        }
        t[p][largest] = static_cast<s16>(t[p][largest] + (1 << kResampleShift) - total);
    }
    // The second half mirrors the first: tap j of row 256 - p is tap 15 - j
    // of row p.
    for (u32 p = kResamplePhases / 2 + 1; p <= kResamplePhases; ++p)
        for (int j = 0; j < kResampleTaps; ++j) t[p][j] = t[kResamplePhases - p][kResampleTaps - 1 - j];
    return t;
}

}  // namespace resample_detail

alignas(32) inline constexpr resample_detail::Table kResampleTable = resample_detail::makeTable();
static_assert(kResampleTable[0][kResampleBefore] == 1 << kResampleShift &&
              kResampleTable[kResamplePhases][kResampleBefore + 1] == 1 << kResampleShift);

// The largest sums, over the rows, of a row's positive weights and of its
// negative ones (in size): a resampled frame lies within the first times
// its frames' highest plus the second times their lowest, over 1 << 14.
constexpr s32 rowSum(bool positive) {
    s32 most = 0;
    for (const auto& row : kResampleTable) {
        s32 sum = 0;
        for (s16 w : row)
            if ((w > 0) == positive) sum += w > 0 ? w : -w;
        most = sum > most ? sum : most;
    }
    return most;
}
constexpr s32 kResamplePositiveSum = rowSum(true), kResampleNegativeSum = rowSum(false);

// The row for a fraction of a frame in 32 bits (rounded to the nearest of
// the 257).
constexpr u32 resamplePhase32(u32 fraction) {
    return static_cast<u32>((static_cast<u64>(fraction) + (1u << (31 - kResamplePhaseBits))) >>
                            (32 - kResamplePhaseBits));
}

// The source at the row's fraction past tap 7, from the 16 frames around
// it: s16 values in host order at `taps`, aligned or not. The sum is of
// whole integers and never wraps (a row's weights add up to less than
// 2.1 x 1 << 14 in size), so the SSE2 sum and the plain one agree.
inline s32 resampleAtPlain(const void* taps, u32 phase) {
    const s16* w = kResampleTable[phase].data();
    s16 x[kResampleTaps];
    std::memcpy(x, taps, sizeof x);
    s32 acc = 0;
    for (int j = 0; j < kResampleTaps; ++j) acc += static_cast<s32>(w[j]) * x[j];
    return (acc + (1 << (kResampleShift - 1))) >> kResampleShift;
}

inline s32 resampleAt(const void* taps, u32 phase) {
#if defined(__SSE2__)
    const __m128i* t = static_cast<const __m128i*>(taps);
    const __m128i* r = reinterpret_cast<const __m128i*>(kResampleTable[phase].data());
    __m128i s = _mm_add_epi32(_mm_madd_epi16(_mm_loadu_si128(t), _mm_loadu_si128(r)),
                              _mm_madd_epi16(_mm_loadu_si128(t + 1), _mm_loadu_si128(r + 1)));
    s = _mm_add_epi32(s, _mm_shuffle_epi32(s, _MM_SHUFFLE(1, 0, 3, 2)));
    s = _mm_add_epi32(s, _mm_shuffle_epi32(s, _MM_SHUFFLE(2, 3, 0, 1)));
    return (_mm_cvtsi128_si32(s) + (1 << (kResampleShift - 1))) >> kResampleShift;
#else
    return resampleAtPlain(taps, phase);
#endif
}
