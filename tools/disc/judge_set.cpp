#include "tools/disc/judge_set.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/disc/text_pictures.h"

namespace disc {

namespace {

using P = PlacedChip;
using Chips = std::vector<P>;

// A judge's pictures, by offset from its appearance's first pattern.
enum JudgePicture : u32 { kStandA, kStandB, kLift1, kLift2, kRaise0, kRaise1, kCrouch, kRaiseEnd, kJump, kJudgePictures };
constexpr u32 kAppearances = 8, kPerAppearance = 16;
static_assert(kJudgePictures <= kPerAppearance);
static_assert(kPanelFirstPattern >= kJudgeFirstPattern + kAppearances * kPerAppearance);
static_assert(kPanelFirstPattern + kPanelSteps - 1 <= kJudgeLastPattern);

u32 judgePattern(u32 appearance, u32 picture) { return kJudgeFirstPattern + appearance * kPerAppearance + picture; }

// The game's panel offsets {x, y} from the judge by frame type 1, 2 and
// the end ({0, 0}: none for that appearance); its offsets for type 3 are
// {0, 0} for every appearance, so they are left out.
enum PanelPlace : u32 { kAtType1, kAtType2, kAtEnd, kPanelPlaces };
constexpr s32 kPanelAt[kAppearances][kPanelPlaces][2] = {
    {{25, 99}, {25, 100}, {25, 100}}, {{43, 103}, {42, 106}, {42, 106}}, {{18, 115}, {0, 0}, {18, 115}},
    {{18, 115}, {0, 0}, {18, 115}},   {{18, 115}, {0, 0}, {18, 115}},    {{30, 90}, {30, 89}, {30, 89}},
    {{-23, 112}, {0, 0}, {-23, 112}}, {{-86, 60}, {0, 0}, {-86, 60}},
};
// The panel pictures reach this far below their spot: the hand holds them there.
constexpr s32 kPanelHalf = 28;

// Each appearance's figure: body width, height to the top of the head,
// head size (all from the feet, y up).
struct Look {
    s32 width, height, head;
};
constexpr Look kLooks[kAppearances] = {{32, 66, 16}, {40, 70, 16}, {24, 82, 16}, {32, 82, 24},
                                       {40, 82, 16}, {48, 56, 16}, {32, 78, 24}, {64, 40, 16}};

void outline(Chips& out, s32 left, s32 top, s32 w, s32 h) { outlineBox(&out, left, top, left + w, top - h); }

// A filled box and its mirror image across x 0.
void mirroredFill(Chips& out, s32 left, s32 top, s32 w, s32 h) {
    fillBox(&out, left, top, left + w, top - h);
    fillBox(&out, -left - w, top, -left, top - h);
}

// The side of the panel and of the raising arm: -1 left, 1 right.
s32 panelSide(u32 a) { return kPanelAt[a][kAtEnd][0] < 0 ? -1 : 1; }
// The legs' length, up from the feet.
s32 legLength(const Look& k) { return std::max<s32>(8, (k.height / 3) & ~1); }
// The shoulder's x on `side`, and the hanging hand's.
s32 shoulderX(const Look& k, s32 side) { return side * (k.width / 2 + 4); }
s32 hangingX(const Look& k, s32 side) { return side * (k.width / 2 + 6); }

// An arm: solid pieces from the shoulder to the hand.
void arm(Chips& out, s32 x0, s32 y0, s32 x1, s32 y1) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    const s32 n = std::max(1, static_cast<s32>(std::ceil(len / 6.0)));
    for (s32 i = 0; i <= n; ++i) {
        const s32 cx = x0 + static_cast<s32>(std::lround((x1 - x0) * static_cast<double>(i) / n));
        const s32 cy = y0 + static_cast<s32>(std::lround((y1 - y0) * static_cast<double>(i) / n));
        out.push_back({cx - 4, cy + 4, kCellFill});
    }
}

struct Pose {
    s32 hand_x, hand_y;  // the raising hand (the other one hangs)
    s32 lift = 0;        // the upper body raised by this much
    bool both = false;   // both hands at the raising hand's place
    s32 legs = 0;        // the legs drawn this much shorter (tucked)
};

// A judge: its number on the body, head, legs, the hanging arm and the
// raising arm on the panel's side.
Chips figure(u32 a, const Pose& pose) {
    const Look& k = kLooks[a];
    const s32 side = panelSide(a);
    const s32 leg = legLength(k);
    const s32 head_bottom = k.height - k.head + pose.lift;
    const s32 torso_h = head_bottom - leg;
    Chips out;
    if (torso_h >= 36) out.push_back({-8, leg + torso_h / 2 + 16, static_cast<u16>(kCellBigDigit0 + a)});
    else out.push_back({-4, leg + torso_h / 2 + 8, static_cast<u16>(kCellDigit0 + a)});
    const s32 sx = shoulderX(k, side), sy = head_bottom - 6;
    arm(out, sx, sy, pose.hand_x, pose.hand_y);
    if (pose.both) arm(out, -sx, sy, -pose.hand_x, pose.hand_y);
    else arm(out, -sx, sy, -hangingX(k, side), leg + 4);
    outline(out, -k.head / 2, k.height + pose.lift, k.head, k.head);
    outline(out, -k.width / 2, head_bottom, k.width, torso_h);
    mirroredFill(out, -k.width / 4 - 4, leg, 8, leg - pose.legs);
    return out;
}

Chips judgePicture(u32 a, u32 p) {
    const Look& k = kLooks[a];
    const s32 side = panelSide(a);
    const s32 sx = shoulderX(k, side), sy = k.height - k.head - 6;
    const s32 hang_x = hangingX(k, side), hang_y = legLength(k) + 4;
    const s32 up_x = kPanelAt[a][kAtEnd][0], up_y = kPanelAt[a][kAtEnd][1] - kPanelHalf;
    auto between = [&](s32 n) { return Pose{sx + (up_x - sx) * n / 3, sy + (up_y - sy) * n / 3}; };
    const Pose crouch{side * 6, 20, -4, true};
    switch (p) {
        case kStandA: return figure(a, {hang_x, hang_y});
        case kStandB: return figure(a, {hang_x, hang_y + 2, 2});
        case kLift1: return figure(a, between(1));
        case kLift2: return figure(a, between(2));
        case kRaise0: return figure(a, {kPanelAt[a][kAtType1][0], kPanelAt[a][kAtType1][1] - kPanelHalf});
        case kRaise1: return figure(a, {kPanelAt[a][kAtType2][0], kPanelAt[a][kAtType2][1] - kPanelHalf});
        case kCrouch: return figure(a, crouch);
        case kRaiseEnd: return figure(a, {up_x, up_y});
        default: return figure(a, {side * 8, k.height + 8, 0, true, 4});
    }
}

// A face panel: the character's number under its face on a board, hair of
// one of four styles; all in texel values below 16.
Chips facePicture(u32 character) {
    Chips out;
    const std::string n = std::to_string(character);
    const s32 left = -4 * static_cast<s32>(n.size());
    for (size_t i = 0; i < n.size(); ++i)
        out.push_back({left + 8 * static_cast<s32>(i), -8, static_cast<u16>(kCellFaceDigit0 + (n[i] - '0'))});
    out.push_back({-16, 28, static_cast<u16>(kCellFaceHair0 + character % 4)});
    out.push_back({-16, 26, kCellFaceHead});
    for (s32 y = kPanelHalf; y > -kPanelHalf; y -= 8)
        for (s32 x = -24; x < 24; x += 8) out.push_back({x, y, kCellFaceBoard});
    return out;
}

// The marker's labels stand above the panel: the marker's spot is 17 to 23
// above the panel's.
std::vector<TrsChip> labelPicture(u32 vote) {
    const s32 top = kPanelHalf - 17 + 2 + textHeight(TextStyle::Small);
    return chipList(textChipsCentred(vote == 0 ? "1P" : "2P", TextStyle::Small, 0, top));
}

// --- character 6's companion ---

enum CompanionPicture : u32 { kSit, kDroop0, kDroop1, kHop0, kHop1, kHop2, kCompanionPictures };
static_assert(kCompanionFirstPattern + kCompanionPictures - 1 <= kCompanionLastPattern);

// A small creature: a body, a head with two ears, paws; `up` lifts it off
// the floor, `droop` lowers its head and ears, `arms` raises its paws.
Chips creature(s32 up, s32 droop, bool arms) {
    Chips out;
    const s32 head_top = 40 + up - droop;
    mirroredFill(out, -12, head_top + 8 - (droop ? 6 : 0), 8, 8);
    outline(out, -10, head_top, 20, 16);
    outline(out, -12, 24 + up, 24, 18);
    if (arms) mirroredFill(out, -20, 34 + up, 8, 8);
    else mirroredFill(out, -18, 16 + up, 8, 8);
    mirroredFill(out, -10, 8 + up, 8, 8);
    return out;
}

Chips companionPicture(u32 p) {
    switch (p) {
        case kSit: return creature(0, 0, false);
        case kDroop0: return creature(0, 6, false);
        case kDroop1: return creature(0, 8, false);
        case kHop0: return creature(0, 0, true);
        case kHop1: return creature(8, 0, true);
        default: return creature(16, 0, true);
    }
}

using Frames = std::vector<BuiltinFrame>;
// The standing animation's steps on each of its two pictures.
constexpr u8 kStandSteps = 20;
BuiltinFrame jf(u32 a, u8 type, u8 steps, u32 picture) { return {type, steps, judgePattern(a, picture)}; }
BuiltinFrame cf(u8 type, u8 steps, u32 picture) { return {type, steps, kCompanionFirstPattern + picture}; }

}  // namespace

std::vector<DrawnAnimation> judgeAnimations() {
    static const char* kTables[kAppearances] = {"_ag_00_char_table", "_ag_01_char_table", "_ag_02_char_table",
                                     "_ag_03_char_table", "_ag_04_char_table", "_ag_05_char_table",
                                     "_ag_06_char_table", "_ag_07_char_table"};
    std::vector<DrawnAnimation> out;
    for (u32 a = 0; a < kAppearances; ++a) {
        const Frames stand = {jf(a, 0, kStandSteps, kStandA), jf(a, 0, kStandSteps, kStandB)};
        if (a == 7) {
            // Held in the air until the landing moves it on.
            Frames late = {jf(a, 0, 255, kJump)};
            late.insert(late.end(), stand.begin(), stand.end());
            out.push_back({kTables[a], 0, late, {}, "", 1});
        } else {
            out.push_back({kTables[a], 0, stand});
        }
        out.push_back({kTables[a], 1, {jf(a, 0, 6, kLift1), jf(a, 0, 6, kLift2), jf(a, 255, 1, kLift2)}});
        // Where the game gives no panel place for type 2 or 3, the judge
        // holds the panel down in front of itself for those frames.
        const bool second = kPanelAt[a][kAtType2][0] != 0 || kPanelAt[a][kAtType2][1] != 0;
        out.push_back({kTables[a],
                       2,
                       {jf(a, 1, 8, kRaise0), jf(a, 2, 4, second ? kRaise1 : kCrouch), jf(a, 3, 4, kCrouch),
                        jf(a, 255, 1, kRaiseEnd)}});
    }
    Frames panel;
    for (u32 s = 0; s < kPanelSteps; ++s) panel.push_back({0, 1, kPanelFirstPattern + s});
    out.push_back({"_ag_face_panel_table", 0, panel});
    constexpr const char* kEtc3 = "_etc3_char_table";
    out.push_back({kEtc3, 7, {cf(0, 30, kSit)}});
    out.push_back({kEtc3, 10, {cf(0, 8, kSit), cf(0, 24, kDroop0), cf(0, 24, kDroop1)}, {}, "", 1});
    out.push_back({kEtc3, 11, {cf(0, 6, kHop0), cf(0, 4, kHop1), cf(0, 6, kHop2), cf(0, 4, kHop1)}});
    return out;
}

const std::vector<std::pair<u32, std::vector<TrsChip>>>& judgePictures() {
    static const auto k = [] {
        std::vector<std::pair<u32, std::vector<TrsChip>>> out;
        for (u32 a = 0; a < kAppearances; ++a)
            for (u32 p = 0; p < kJudgePictures; ++p) out.emplace_back(judgePattern(a, p), chipList(judgePicture(a, p)));
        for (u32 c = 0; c < kPanelFaces; ++c) out.emplace_back(kPanelFirstPattern + c, chipList(facePicture(c)));
        for (u32 v = 0; v < kPanelLabels; ++v) out.emplace_back(kPanelFirstPattern + kPanelFaces + v, labelPicture(v));
        for (u32 p = 0; p < kCompanionPictures; ++p)
            out.emplace_back(kCompanionFirstPattern + p, chipList(companionPicture(p)));
        return out;
    }();
    return k;
}

}  // namespace disc
