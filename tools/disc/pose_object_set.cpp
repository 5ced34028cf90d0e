#include "tools/disc/pose_object_set.h"

#include <algorithm>

namespace disc {

namespace {

constexpr const char* kEtc = "_etc_char_table";
constexpr const char* kEtc2 = "_etc2_char_table";
constexpr const char* kEtc3 = "_etc3_char_table";

using P = PlacedChip;
using Chips = std::vector<P>;

// The pictures, by pattern offset from kPoseObjectFirstPattern. A picture
// faces -x, its feet at y 0.
enum Picture : u32 {
    // The figures: standing, a step aside, cheering, waving, bowing,
    // dropping with the arms up, landing crouched.
    kFigureStand, kFigureStep, kFigureCheer, kFigureWave, kFigureBow, kFigureDrop, kFigureLand,
    // The vanishing puff, large to small.
    kPuff0, kPuff1, kPuff2,
    // Character 5's four-legged companion: the run's two phases, sitting,
    // jumping up with joy, nuzzling down at the floor.
    kBeastRun0, kBeastRun1, kBeastSit, kBeastJoy, kBeastNuzzle,
    // The cats: sitting, walking and running (two phases each),
    // stretching, looking round, licking a paw.
    kCatSit, kCatWalk0, kCatWalk1, kCatRun0, kCatRun1, kCatStretch, kCatLook, kCatLick,
    kPictures
};
static_assert(kPoseObjectFirstPattern + kPictures - 1 <= kPoseObjectLastPattern);

u32 pat(u32 p) { return kPoseObjectFirstPattern + p; }

// A person about 56 high: a head, a body, two legs `stride` apart; the arms
// (fill cells) where `arms` puts them: 0 down, 1 both up, 2 the front one
// up. `bend` leans the head and shoulders forward (-x), `up` lifts it all.
Chips figure(s32 stride, u32 arms, s32 bend, s32 up) {
    Chips out;
    outlineBox(&out, -6 - bend, 56 + up - bend / 2, -6 - bend + 12, 56 + up - bend / 2 - 12);
    outlineBox(&out, -8 - bend / 2, 42 + up - bend / 2, -8 - bend / 2 + 16, 42 + up - bend / 2 - 24);
    out.push_back({-6 - stride / 2, 18 + up, kCellFill});
    out.push_back({-2 + stride / 2, 18 + up, kCellFill});
    out.push_back({-6 - stride / 2, 8 + up, kCellFill});
    out.push_back({-2 + stride / 2, 8 + up, kCellFill});
    const s32 shoulder = 40 + up - bend / 2;
    const bool front_up = arms != 0, back_up = arms == 1;
    out.push_back({-16 - bend / 2, front_up ? shoulder + 14 : shoulder - 6, kCellFill});
    out.push_back({8 - bend / 2, back_up ? shoulder + 14 : shoulder - 6, kCellFill});
    return out;
}

// A puff of `r` cells round a middle 16 up.
Chips puff(s32 r) {
    Chips out;
    for (s32 dx = -r; dx <= r; ++dx)
        for (s32 dy = -r; dy <= r; ++dy)
            if (dx * dx + dy * dy <= r * r && (dx + dy) % 2 == 0) out.push_back({8 * dx - 4, 20 + 8 * dy, kCellFill});
    return out;
}

// The four-legged companion, its head in front (-x): `phase` 0/1 the run's
// legs, `sit` its hind down, `up` lifting its front, `low` lowering the head.
Chips beast(u32 phase, bool sit, s32 up, s32 low) {
    Chips out;
    outlineBox(&out, -34, 34 + up - low, -34 + 14, 34 + up - low - 12);  // head
    out.push_back({-38, 30 + up - low, kCellFill});  // snout
    outlineBox(&out, -22, 26 + up / 2, -22 + 32, 26 + up / 2 - (sit ? 18 : 14));  // body
    out.push_back({10, 28, kCellFill});  // tail
    if (sit) {
        out.push_back({-20, 8 + up, kCellFill});
        out.push_back({0, 8, kCellFill});
        return out;
    }
    const s32 spread = phase ? 6 : 0;
    out.push_back({-20 - spread, 8 + up, kCellFill});
    out.push_back({-12 + spread, 8 + up, kCellFill});
    out.push_back({-4 - spread, 8, kCellFill});
    out.push_back({2 + spread, 8, kCellFill});
    return out;
}

// A cat about 24 high, head in front (-x): `gait` 0 sitting, 1 walking,
// 2 running, `phase` the legs; `stretch` long and low, `look` the head
// turned up, `lick` the front paw raised to the head.
Chips cat(u32 gait, u32 phase, bool stretch, bool look, bool lick) {
    Chips out;
    const s32 head_x = stretch ? -26 : -18, head_top = stretch ? 14 : look ? 28 : 24;
    out.push_back({head_x, head_top, kCellFill});
    out.push_back({head_x, head_top + 6, kCellLineV});  // an ear
    out.push_back({head_x + 6, head_top + 6, kCellLineV});
    if (gait == 0 && !stretch) {
        outlineBox(&out, -12, 18, -12 + 14, 18 - 16);
        out.push_back({4, 10, kCellLineH});  // tail round the feet
        if (lick) out.push_back({-16, head_top - 6, kCellFill});
        return out;
    }
    outlineBox(&out, -18, stretch ? 10 : 16, stretch ? 12 : 6, stretch ? 0 : 6);
    out.push_back({gait == 2 ? 8 : 6, stretch ? 16 : 20, kCellLineV});  // tail up
    const s32 spread = phase ? (gait == 2 ? 6 : 3) : 0;
    out.push_back({-16 - spread, 6, kCellLineV});
    out.push_back({-10 + spread, 6, kCellLineV});
    out.push_back({-2 - spread, 6, kCellLineV});
    out.push_back({2 + spread, 6, kCellLineV});
    return out;
}

Chips pictureOf(u32 p) {
    switch (p) {
        case kFigureStand: return figure(4, 0, 0, 0);
        case kFigureStep: return figure(10, 0, 0, 0);
        case kFigureCheer: return figure(6, 1, 0, 2);
        case kFigureWave: return figure(4, 2, 0, 0);
        case kFigureBow: return figure(4, 0, 8, 0);
        case kFigureDrop: return figure(0, 1, 0, 0);
        case kFigureLand: return figure(12, 0, 4, -6);
        case kPuff0: return puff(3);
        case kPuff1: return puff(2);
        case kPuff2: return puff(1);
        case kBeastRun0: return beast(0, false, 0, 0);
        case kBeastRun1: return beast(1, false, 0, 0);
        case kBeastSit: return beast(0, true, 0, 0);
        case kBeastJoy: return beast(1, false, 12, 0);
        case kBeastNuzzle: return beast(0, false, 0, 14);
        case kCatSit: return cat(0, 0, false, false, false);
        case kCatWalk0: return cat(1, 0, false, false, false);
        case kCatWalk1: return cat(1, 1, false, false, false);
        case kCatRun0: return cat(2, 0, false, false, false);
        case kCatRun1: return cat(2, 1, false, false, false);
        case kCatStretch: return cat(1, 0, true, false, false);
        case kCatLook: return cat(0, 0, false, true, false);
        default: return cat(0, 0, false, false, true);
    }
}

using Frames = std::vector<BuiltinFrame>;
BuiltinFrame f(u8 type, u8 steps, u32 picture) { return {type, steps, pat(picture)}; }

// Two pictures in turn, looping.
Frames loop2(u32 a, u32 b, u8 steps) { return {f(0, steps, a), f(0, steps, b)}; }
// A one-shot: the pictures in order, the last held on 255.
Frames once(std::initializer_list<u32> pictures, u8 steps) {
    Frames out;
    for (u32 p : pictures) out.push_back(f(0, steps, p));
    out.push_back(f(255, 1, *(pictures.end() - 1)));
    return out;
}

// A walk-in figure's pose: it steps aside once (the shadow follows on the
// type-10 frame), then loops on `a` and `b` from the third frame.
DrawnAnimation walkInPose(u32 animation, u32 a, u32 b) {
    return {kEtc3, animation, {f(0, 8, kFigureStand), f(kPoseStepType, 6, kFigureStep), f(0, 16, a), f(0, 16, b)}, {}, "", 2};
}

}  // namespace

std::vector<DrawnAnimation> poseObjectAnimations() {
    return {
        walkInPose(2, kFigureCheer, kFigureStand),
        walkInPose(3, kFigureWave, kFigureStand),
        walkInPose(5, kFigureBow, kFigureStand),
        {kEtc, 52, loop2(kFigureCheer, kFigureStand, 12)},
        {kEtc, 59, loop2(kFigureWave, kFigureStand, 12)},
        {kEtc, 49, {f(0, 60, kFigureDrop)}},
        {kEtc, 50, {f(0, 4, kFigureDrop), f(0, 4, kFigureLand)}},
        {kEtc, 94, once({kPuff0, kPuff1, kPuff2}, 4)},
        {kEtc2, 33, loop2(kBeastRun0, kBeastRun1, 4)},
        {kEtc2, 34, loop2(kBeastRun0, kBeastRun1, 3)},
        {kEtc2, 36, loop2(kBeastRun0, kBeastRun1, 4)},
        {kEtc2, 42, {f(0, 10, kBeastSit)}},
        {kEtc2, 35, loop2(kBeastJoy, kBeastSit, 10)},
        {kEtc2, 37, loop2(kBeastNuzzle, kBeastSit, 14)},
        {kEtc2, 38, {f(0, 10, kBeastSit)}},
        {kEtc2, 50, once({kCatSit, kCatStretch, kCatSit}, 12)},
        {kEtc2, 29, once({kCatSit, kCatLook, kCatSit}, 12)},
        {kEtc2, 46, once({kCatLick, kCatSit, kCatLick}, 10)},
        {kEtc2, 26, loop2(kCatRun0, kCatRun1, 3)},
        {kEtc2, 27, loop2(kCatWalk0, kCatWalk1, 6)},
        {kEtc2, 51, once({kCatWalk0, kCatSit}, 6)},
        {kEtc2, 28, loop2(kCatSit, kCatLook, 30)},
    };
}

// Drawn once: the disc's writer asks for them for every texture group.
const std::vector<std::pair<u32, std::vector<TrsChip>>>& poseObjectPictures() {
    static const auto pictures = [] {
        std::vector<std::pair<u32, std::vector<TrsChip>>> out;
        for (u32 p = 0; p < kPictures; ++p) out.emplace_back(pat(p), chipList(pictureOf(p)));
        return out;
    }();
    return pictures;
}

}  // namespace disc
