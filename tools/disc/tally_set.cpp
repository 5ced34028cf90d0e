#include "tools/disc/tally_set.h"

#include <string>

#include "tools/disc/bonus_display_set.h"
#include "tools/disc/text_pictures.h"

namespace disc {

namespace {

// The tally lines' digits, 0-9 and then the same for the flash.
constexpr u32 kDigitFirst = 27159, kFlashDigitFirst = kDigitFirst + 10;

// The bonus stages' pictures, on patterns of group 34 below the displays'.
constexpr const char* kTable = "_bns_char_table";
constexpr u32 kPictureFirst = kBonusGroupFirst + 43, kPictureLast = kBonusDisplayFirst - 1;
enum Picture : u32 {
    kCrate, kCrateSpilt,                         // the ball crate beside the thrower, and its other side's
    kCar, kBicycle,                              // passing along the street behind
    kStanding, kClapping, kWaving,               // the onlooker
    kArmsUp, kJumping,                           // cheering a good game
    kNotice0,                                    // the seven notices follow
    kPictures = kNotice0 + 7
};
static_assert(kPictureFirst + kPictures - 1 <= kPictureLast);
u32 pat(u32 p) { return kPictureFirst + p; }

// What the game says before and after a bonus game, by notice step: the
// titles (the ball game's in two regions' wording), the call to start (two
// wordings) and the car game's two results.
const char* const kNotices[7] = {"BONUS GAME", "BREAK THE CAR", "READY GO!", "GO!", "BALL GAME", "EXCELLENT!", "GOOD!"};

using P = PlacedChip;
using Chips = std::vector<P>;

// Outline pieces: the line cells draw their two rows (columns) at the
// chip's top (left); y is up.
void hline(Chips* c, s32 x0, s32 x1, s32 y) {
    for (s32 x = x0; x < x1; x += 8) c->push_back({x, y, kCellLineH});
}
void vline(Chips* c, s32 x, s32 top, s32 bottom) {
    for (s32 y = top; y > bottom; y -= 8) c->push_back({x, y, kCellLineV});
}
void box(Chips* c, s32 left, s32 top, s32 right, s32 bottom) {
    hline(c, left, right, top);
    hline(c, left, right, bottom + 2);
    vline(c, left, top, bottom);
    vline(c, right - 2, top, bottom);
}
// A cell of `side` centred on (x, y).
void centred(Chips* c, s32 x, s32 y, s32 side, u16 cell) { c->push_back({x - side / 2, y + side / 2, cell}); }

// A slatted crate, its word on the front, balls heaped on it from the
// left or spilt over its right side.
Chips crate(bool spilt) {
    Chips c = textChipsCentred("BALLS", TextStyle::Small, 0, 22);
    box(&c, -34, 32, 34, 0);
    for (s32 x : {-18, 16}) vline(&c, x, 30, 24);
    const s32 heaped[5][2] = {{-20, 42}, {0, 42}, {20, 42}, {-10, 60}, {10, 60}};
    const s32 fallen[5][2] = {{-20, 42}, {0, 42}, {-10, 60}, {46, 9}, {66, 9}};
    for (const auto& b : spilt ? fallen : heaped) centred(&c, b[0], b[1], 32, kCellBallSeamFlat);
    return c;
}

// A car facing left: cabin with windows over the body, a headlight, two wheels.
Chips car() {
    Chips c;
    centred(&c, -30, 2, 32, kCellShotRingBig);
    centred(&c, 30, 2, 32, kCellShotRingBig);
    fillBox(&c, -20, 40, -4, 32, kCellPartFill);
    fillBox(&c, 4, 40, 20, 32, kCellPartFill);
    fillBox(&c, -56, 16, -48, 8, kCellPartFill);
    box(&c, -26, 46, 26, 24);
    box(&c, -58, 24, 58, 0);
    return c;
}

// A rider on a bicycle heading right.
Chips bicycle() {
    Chips c;
    centred(&c, -4, 58, 16, kCellObjectRing);
    vline(&c, -6, 50, 26);
    hline(&c, -4, 20, 44);
    vline(&c, 20, 44, 18);
    hline(&c, -16, 4, 26);
    vline(&c, 0, 26, 2);
    hline(&c, -26, 26, 18);
    centred(&c, -26, 2, 32, kCellShotRingBig);
    centred(&c, 26, 2, 32, kCellShotRingBig);
    return c;
}

enum Arms { kDown, kTogether, kOneUp, kBothUp };
// An onlooker seen from the front: head, filled body, legs, arms; raised
// by `lift`.
Chips onlooker(Arms arms, s32 lift) {
    Chips c;
    centred(&c, 0, 62 + lift, 16, kCellObjectRing);
    fillBox(&c, -8, 52 + lift, 8, 28 + lift, kCellClothFill);
    vline(&c, -6, 28 + lift, 0 + lift);
    vline(&c, 4, 28 + lift, 0 + lift);
    switch (arms) {
    case kDown: vline(&c, -12, 52 + lift, 28 + lift); vline(&c, 10, 52 + lift, 28 + lift); break;
    case kTogether:
        hline(&c, -12, 12, 44 + lift);
        centred(&c, 0, 50 + lift, 8, kCellBodyStar);
        break;
    case kOneUp: vline(&c, -12, 52 + lift, 28 + lift); vline(&c, 10, 76 + lift, 52 + lift); break;
    case kBothUp: vline(&c, -12, 76 + lift, 52 + lift); vline(&c, 10, 76 + lift, 52 + lift); break;
    }
    return c;
}

// The scenery is drawn without the fighters' screen offset: it stands
// this much above its spot, on their floor.
constexpr s32 kFloor = 24;
std::vector<TrsChip> standing(Chips c) {
    for (P& p : c) p.top += kFloor;
    return chipList(c);
}

std::vector<TrsChip> pictureOf(u32 p) {
    switch (p) {
    case kCrate: return standing(crate(false));
    case kCrateSpilt: return standing(crate(true));
    case kCar: return standing(car());
    case kBicycle: return standing(bicycle());
    case kStanding: return standing(onlooker(kDown, 0));
    case kClapping: return standing(onlooker(kTogether, 0));
    case kWaving: return standing(onlooker(kOneUp, 0));
    case kArmsUp: return standing(onlooker(kBothUp, 0));
    case kJumping: return standing(onlooker(kBothUp, 10));
    default: return textPicture(kNotices[p - kNotice0], TextStyle::Large);
    }
}

// A digit of the line in small letters (the line draws them at half
// width); the flash's is bracketed by bars over and under it, which join
// along the line since all its digits flash.
std::vector<TrsChip> digitPicture(u32 d, bool flash) {
    const std::string text(1, static_cast<char>('0' + d));
    Chips c = textChipsCentred(text, TextStyle::Small, 0, textHeight(TextStyle::Small) / 2);
    if (flash) {
        hline(&c, -8, 8, 11);
        hline(&c, -8, 8, -9);
    }
    return chipList(c);
}

BuiltinFrame f(u8 type, u8 steps, u32 picture) { return {type, steps, pat(picture)}; }

}  // namespace

std::vector<DrawnAnimation> tallyAnimations() {
    // The scenery and the notices each show one step of their animation,
    // never played.
    std::vector<BuiltinFrame> notices;
    for (u32 n = 0; n < 7; ++n) notices.push_back(f(0, 60, kNotice0 + n));
    return {
        {kTable, 1, {f(0, 60, kCrate), f(0, 60, kCrateSpilt), f(0, 60, kCar), f(0, 60, kBicycle)}},
        // The onlooker claps now and then; a game of ten or more turns it
        // to cheering at the second clap (type 9).
        {kTable, 7, {f(0, 40, kStanding), f(0, 8, kClapping), f(0, 8, kStanding), f(9, 8, kClapping), f(0, 30, kStanding), f(0, 20, kWaving)}},
        {kTable, 8, {f(0, 6, kArmsUp), f(0, 6, kJumping)}},
        {kTable, 12, notices},
    };
}

const std::vector<std::pair<u32, std::vector<TrsChip>>>& tallyPictures() {
    static const auto k = [] {
        std::vector<std::pair<u32, std::vector<TrsChip>>> out;
        for (u32 d = 0; d < 10; ++d) {
            out.emplace_back(kDigitFirst + d, digitPicture(d, false));
            out.emplace_back(kFlashDigitFirst + d, digitPicture(d, true));
        }
        for (u32 p = 0; p < kPictures; ++p) out.emplace_back(pat(p), pictureOf(p));
        return out;
    }();
    return k;
}

}  // namespace disc
