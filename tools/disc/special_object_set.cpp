#include "tools/disc/special_object_set.h"

namespace disc {

namespace {

constexpr const char* kEtc = "_etc_char_table";
using P = PlacedChip;
using Frames = std::vector<BuiltinFrame>;

std::vector<TrsChip> ball(int phase) {
    // A round ball about 28 pixels wide around (0, 0), its seam a solid
    // piece that moves round.
    std::vector<P> c = {phase ? P{-12, 4, kCellObjectFill} : P{4, 4, kCellObjectFill},
                        {-8, 8, kCellObjectDisc}, {-14, 8, kCellObjectDisc}, {-2, 8, kCellObjectDisc},
                        {-8, 14, kCellObjectDisc}, {-8, 2, kCellObjectDisc}};
    return chipList(c);
}

std::vector<TrsChip> burst(int phase) {
    // A ring with four rays, the rays longer in the second phase.
    const s32 r = phase ? 20 : 12;
    return chipList({{-8, 8, kCellObjectRing},
                     {-4, 4 + r, kCellObjectFill},
                     {-4, 4 - r, kCellObjectFill},
                     {-4 + r, 4, kCellObjectFill},
                     {-4 - r, 4, kCellObjectFill}});
}

std::vector<TrsChip> totem(int phase) {
    // Three orbs stacked from (0, 0) up, the top one swaying.
    const s32 sway = phase ? 4 : -4;
    return chipList({{-8 + sway, 48, kCellObjectDisc}, {-8, 32, kCellObjectDisc}, {-8, 16, kCellObjectRing}});
}

std::vector<TrsChip> imp(int phase) {
    // A round head over a body two pieces high, arms out to the sides.
    const s32 arms = phase ? 20 : 12;
    return chipList({{-8, 32, kCellObjectDisc},
                     {-4, 16, kCellObjectFill},
                     {-4, 8, kCellObjectFill},
                     {-12, arms, kCellObjectFill},
                     {4, arms, kCellObjectFill}});
}

// Numbered-box frames: `n` of `steps` each, then a closing frame of `last`.
Frames boxes(u32 n, u8 steps, u8 last) {
    Frames f(n, BuiltinFrame{0, steps});
    f.push_back({last, 4});
    return f;
}
// A loop over numbered boxes.
Frames loop(u32 n, u8 steps) { return Frames(n, BuiltinFrame{0, steps}); }

}  // namespace

std::vector<DrawnAnimation> specialObjectAnimations() {
    std::vector<DrawnAnimation> out = {
        // Kind 7: the orbs rise and sway, then the frame of type 1 ends them.
        {kEtc, 41, {{0, 4, kTotem0}, {0, 4, kTotem1}, {0, 4, kTotem0}, {0, 4, kTotem1}, {0, 4, kTotem0},
                    {0, 4, kTotem1}, {0, 4, kTotem0}, {0, 4, kTotem1}, {1, 4, kTotem0}}},
        // Kind 31 (and the first stage prop): ends on its frame of type 1.
        {kEtc, 60, boxes(3, 8, 1)},
        {"_eff09_char_table", 0, boxes(3, 8, 1)},
        // Kind 4 loops; kind 28 spawns it once, then holds its last frame.
        {kEtc, 46, loop(2, 8)},
        {kEtc, 48, boxes(2, 8, 255), {}, "cmd comm_exec 12 4 0\n"},
        // Kind 5: grows, blinks from its frame of type 9, gone after type 255.
        {kEtc, 47, {{0, 4, kBurst0}, {0, 4, kBurst1}, {0, 4, kBurst0}, {9, 4, kBurst1}, {0, 4, kBurst0},
                    {0, 4, kBurst1}, {0, 4, kBurst0}, {255, 1, kBurst1}}},
        // Kinds 10 and 11 loop, 12 ends on type 1.
        {kEtc, 71, loop(2, 8)},
        {kEtc, 72, loop(2, 8)},
        {kEtc, 73, boxes(2, 8, 1)},
        // The entrance objects' props (kinds 18, 19) end on type 1.
        {kEtc, 84, boxes(3, 8, 1)},
        // Kinds 20 and 21 wave until the owner ends them.
        {kEtc, 85, {{0, 6, kImp0}, {0, 6, kImp1}}},
        {kEtc, 87, boxes(2, 8, 1)},
        // The ball turns (also kinds 36, 37).
        {kEtc, 26, {{0, 3, kBall0}, {0, 3, kBall1}}},
    };
    // The impact marks, one shot each.
    for (u32 a = 34; a <= 40; ++a) out.push_back({kEtc, a, boxes(3, 3, 255)});
    return out;
}

const std::map<u32, std::vector<TrsChip>>& specialObjectPictures() {
    static const std::map<u32, std::vector<TrsChip>> k = {
        {kBall0, ball(0)},   {kBall1, ball(1)},   {kBurst0, burst(0)}, {kBurst1, burst(1)},
        {kTotem0, totem(0)}, {kTotem1, totem(1)}, {kImp0, imp(0)},     {kImp1, imp(1)},
    };
    return k;
}

}  // namespace disc
