/*
 * Draws the entrance props from small character grids and lists the animations that show them.
 * Each Picture value is both a case of gridOf() and an offset from kEntranceFirstPattern, which is
 * how entrancePictures() and entranceAnimations() agree on pattern numbers. For the pictures, a
 * grid goes through cells() and then chipList(); for the animations, f() turns the same value into
 * a frame's pattern. The pictures are built on the first call and kept, while the animation rows
 * are built afresh on each call.
 */
#include "tools/disc/entrance_set.h"

#include <string>

namespace disc {

namespace {

constexpr const char* kEtc = "_etc_char_table";
constexpr const char* kEtc2 = "_etc2_char_table";
constexpr const char* kEtc3 = "_etc3_char_table";

// The order sets the pattern numbers, so a value inserted in the middle shifts the patterns of
// those after it. kHeld0 to kHeld3 must stay adjacent because the prop's row computes them by
// addition. kPictures is the count and has to stay last.
enum Picture : u32 {
    kSit, kStartle, kBolt0, kBolt1,                      // the small creature
    kBurst0, kBurst1, kBurst2,                           // the landing burst
    kPerch, kFlap,                                       // the bird
    kHeld0, kHeld1, kHeld2, kHeld3, kSpin0, kSpin1,      // the prop
    kCompanionStand, kCompanionReact0, kCompanionReact1,  // the companion
    kCrouch, kJump, kFly,                                // the look-alike
    kCar0, kCar1, kCarOpen, kCarTop, kCarTopTurned, kCarTopHeart,
    kVan0, kVan1, kVanOpen, kVanTop, kVanTopTurned,
    kCatPose,
    kMouseRun0, kMouseRun1, kMouseStand,
    kDogRun0, kDogRun1, kDogSit,
    kPupRun0, kPupRun1,
    kPictures
};
// The last picture is kPictures - 1, so the range may be filled exactly but not overrun.
static_assert(kEntranceFirstPattern + kPictures - 1 <= kEntranceLastPattern);

u32 pat(u32 p) { return kEntranceFirstPattern + p; }
BuiltinFrame f(u8 type, u8 steps, u32 picture) { return {type, steps, pat(picture)}; }

// A picture drawn on the 8-pixel lattice, top row first, standing on the
// spot's floor and centred on it: '#' solid, 'o' round (a wheel, a puff,
// a head), '*' a star, anything else empty.
using Grid = std::vector<std::string>;

// Each row is centred by its own width: in a row of three the cells land at x -8, 0 and 8, in a
// row of four at -16, -8, 0 and 8. The bottom row is at y 8 and the top one at height * 8, so
// empty rows below a drawing lift it. The sizes are signed because x goes negative left of the
// centre.
std::vector<PlacedChip> cells(const Grid& rows) {
    std::vector<PlacedChip> out;
    const s32 height = static_cast<s32>(rows.size());
    for (s32 r = 0; r < height; ++r) {
        const std::string& row = rows[static_cast<size_t>(r)];
        const s32 width = static_cast<s32>(row.size());
        for (s32 c = 0; c < width; ++c) {
            const char k = row[static_cast<size_t>(c)];
            // kTexGroupCells stands for an empty cell here, and the next line drops it.
            const u16 cell = k == '#' ? kCellFill : k == 'o' ? kCellTimedPuff : k == '*' ? kCellBodyStar : kTexGroupCells;
            if (cell != kTexGroupCells) out.push_back({(c - width / 2) * 8, (height - r) * 8, cell});
        }
    }
    return out;
}

// The prop held at the k-th of four heights, two cells across.
Grid held(u32 k) {
    // The empty rows underneath set the height: for k 0 the two solid rows lie at y 40 and 32, for
    // k 3 at 64 and 56.
    Grid g = {"##", "##"};
    for (u32 i = 0; i < 3 + k; ++i) g.push_back("..");
    return g;
}

// The driver's head (and what it does) over a vehicle five cells high.
Grid over(const std::string& top, const std::string& head) { return {top, head, "", "", ""}; }

// The default draws kPupRun1, so a new Picture without a case of its own would silently show that
// pup.
Grid gridOf(u32 p) {
    switch (p) {
        case kSit: return {"#.#", "###", ".##", "###"};
        case kStartle: return {"#.#", "#.#", "###", ".#.", "###"};
        case kBolt0: return {"#.#...", "###..#", ".#####", "#....#"};
        case kBolt1: return {"#.#...", "###.#.", ".####.", ".#..#."};
        case kBurst0: return {".*.", "*o*", ".*."};
        case kBurst1: return {"*.*.*", ".ooo.", "*ooo*", ".ooo.", "*.*.*"};
        case kBurst2: return {"*...*...*", "..o...o..", "*...o...*", "..o...o..", "*...*...*"};
        case kPerch: return {".##.", "####", ".##.", ".#.."};
        case kFlap: return {"#....#", "##..##", ".####.", "..##.."};
        case kHeld0: return held(0);
        case kHeld1: return held(1);
        case kHeld2: return held(2);
        case kHeld3: return held(3);
        case kSpin0: return {".#.", "###", ".#."};
        case kSpin1: return {"#.#", ".#.", "#.#"};
        case kCompanionStand: return {".o.", "###", ".#.", ".#.", "#.#"};
        case kCompanionReact0: return {"#o#", "###", ".#.", ".#.", "#.#"};
        // The empty last row raises the feet from y 8 to 16, so the figure hops.
        case kCompanionReact1: return {"#o#", "###", ".#.", "#.#", "..."};
        case kCrouch: return {"..o..", ".###.", "#####", ".#.#.", "##.##"};
        case kJump: return {"#.o.#", "#.#.#", ".###.", "..#..", ".#.#.", ".#.#.", "#...#"};
        case kFly: return {"......o", "#######", "#####..", "#......"};
        case kCar0: return {"...####...", "..#....#..", "##########", "##########", ".oo....oo."};
        case kCar1: return {"...####...", "..#....#..", "##########", "##########", ".o.o..o.o."};
        case kCarOpen: return {"...####...", "..#....#..", "#####.####", "#####.####", ".oo....oo."};
        // The head is in the second of five rows, at x -8 and y 32, which falls in the gap of the
        // car's own second row.
        case kCarTop: return over("..........", "....o.....");
        case kCarTopTurned: return over("...#......", "....o.....");
        case kCarTopHeart: return over("..*.......", "....o.....");
        case kVan0: return {"#######...", "#.....##..", "##########", "##########", ".oo....oo."};
        case kVan1: return {"#######...", "#.....##..", "##########", "##########", ".o.o..o.o."};
        case kVanOpen: return {"#######...", "#.....##..", "###.######", "###.######", ".oo....oo."};
        case kVanTop: return over("..........", "......o...");
        case kVanTopTurned: return over(".......#..", "......o...");
        case kCatPose: return {"#.#.", "###.", ".##.", ".###", "####"};
        case kMouseRun0: return {"o..", "###", "#.#"};
        case kMouseRun1: return {"o..", "###", ".#."};
        case kMouseStand: return {".o", "##", "##", "#."};
        case kDogRun0: return {"......##", "#....###", "#######.", ".######.", ".#....#.", "#......#"};
        case kDogRun1: return {"......##", ".....###", "#######.", "#######.", "..#..#..", "..#..#.."};
        case kDogSit: return {".....##", "....###", "....##.", "..####.", ".#####.", "##.##.."};
        case kPupRun0: return {"....#", "#..##", "####.", ".#.#."};
        default: return {"....#", "...##", "####.", "#...#"};
    }
}

}  // namespace

// Drawn once: the disc's writer asks for them for every texture group.
const std::vector<std::pair<u32, std::vector<TrsChip>>>& entrancePictures() {
    // The returned reference stays valid because the list is static. Its entries run in ascending
    // pattern order.
    static const auto pictures = [] {
        std::vector<std::pair<u32, std::vector<TrsChip>>> out;
        for (u32 p = 0; p < kPictures; ++p) out.emplace_back(pat(p), chipList(cells(gridOf(p))));
        return out;
    }();
    return pictures;
}

std::vector<DrawnAnimation> entranceAnimations() {
    std::vector<BuiltinFrame> follow;
    // Frame k shows height k % 4, so frame 5 shows kHeld1 and the prop drops back to the lowest
    // height after every fourth frame.
    for (u32 k = 0; k < kEntrancePropFrames; ++k) follow.push_back(f(0, 4, kHeld0 + k % 4));
    std::vector<BuiltinFrame> spin;
    // Twelve frames of 4 steps make 48 steps of spinning. They end on kSpin1, which the closing
    // type 1 frame repeats, so the picture doesn't change at the mark.
    for (u32 k = 0; k < 12; ++k) spin.push_back(f(0, 4, k % 2 ? kSpin1 : kSpin0));
    spin.push_back(f(1, 1, kSpin1));
    // A vehicle stops: the door opens on type 2, it is ready to leave on 1;
    // its driver's head turns and goes as the door opens.
    auto stop = [](u32 shut, u32 open) {
        // The door stays open for 24 + 24 + 40 - 24 = 64 steps, but type 2 covers just the first
        // 24 of them.
        return std::vector<BuiltinFrame>{f(0, 24, shut), f(2, 24, open), f(0, 40, open), f(1, 8, shut)};
    };
    // The 24 steps equal the shut time in stop(), so a change to one needs the same change in the
    // other.
    auto leaves = [](u32 head) { return std::vector<BuiltinFrame>{f(0, 24, head), f(1, 4, head)}; };
    // Rows that finish on type 255 repeat the picture before it, so the held frame causes no jump.
    // In row 108 type 1 comes after 10 steps and type 2 after 22. The last number in rows 44 and
    // 45 of kEtc2 equals the zero-based index of their kBolt0 frame, 1 and 3.
    return {
        {kEtc, 8, {f(0, 4, kCar0), f(0, 4, kCar1)}},
        {kEtc, 9, stop(kCar0, kCarOpen)},
        {kEtc, 10, {f(0, 16, kCarTop)}},
        {kEtc, 11, leaves(kCarTopTurned)},
        {kEtc, 19, leaves(kCarTopHeart)},
        {kEtc, 103, {f(0, 4, kVan0), f(0, 4, kVan1)}},
        {kEtc, 104, stop(kVan0, kVanOpen)},
        {kEtc, 105, {f(0, 16, kVanTop)}},
        {kEtc, 106, leaves(kVanTopTurned)},
        {kEtc, 12, follow},
        {kEtc, 13, spin},
        {kEtc, 18, {f(0, 3, kBurst0), f(0, 3, kBurst1), f(0, 4, kBurst2), f(255, 1, kBurst2)}},
        {kEtc, 44, {f(0, 40, kPerch), f(0, 6, kFlap)}},
        {kEtc, 45, {f(0, 3, kFlap), f(0, 3, kPerch)}},
        {kEtc, 108, {f(0, 10, kCrouch), f(1, 6, kCrouch), f(0, 6, kJump), f(2, 4, kFly), f(0, 8, kFly)}},
        {kEtc2, 43, {f(0, 20, kSit), f(0, 6, kStartle)}},
        {kEtc2, 44, {f(0, 8, kStartle), f(1, 4, kBolt0), f(0, 4, kBolt1)}, {}, "", 1},
        {kEtc2, 45, {f(0, 4, kStartle), f(0, 4, kSit), f(0, 4, kStartle), f(1, 4, kBolt0), f(0, 4, kBolt1)}, {}, "", 3},
        // The cat's run (26) is the pose objects' cats' own.
        {kEtc2, 47, {f(0, 30, kCatPose), f(255, 1, kCatPose)}},
        {kEtc2, 25, {f(0, 3, kMouseRun0), f(0, 3, kMouseRun1)}},
        {kEtc2, 18, {f(0, 24, kMouseStand), f(0, 8, kMouseRun0), f(0, 16, kMouseStand), f(255, 1, kMouseStand)}},
        {kEtc2, 52, {f(0, 4, kDogRun0), f(0, 4, kDogRun1)}},
        {kEtc2, 54, {f(0, 40, kDogSit), f(255, 1, kDogSit)}},
        {kEtc2, 55, {f(0, 4, kPupRun0), f(0, 4, kPupRun1)}},
        {kEtc3, 12, {f(0, 24, kCompanionStand)}},
        {kEtc3, 13, {f(0, 8, kCompanionReact0), f(0, 8, kCompanionReact1), f(0, 8, kCompanionReact0),
                     f(255, 1, kCompanionReact0)}},
    };
}

}  // namespace disc
