#include "tools/disc/charset_demo.h"

#include <cstdarg>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "UlmSDK/common/types.h"

namespace disc {

namespace {

// A fighter set with the standing loop, one attack frame and row 0 of
// every table: every demo fighter's set, placeholders the fight items
// complete. Its four sprites show the standing posture and the boxes.
// Box x is never 0, since several readers take x 0 as no box.
const char* const kStanding = R"(picture +0 stand 0 hit=1
picture +1 stand 1 hit=1
picture +2 stand 2 hit=1
picture +3 stand 3 hit=1
table 0
anim stand 4
label loop
frame ctr=8 cg=+0 hit=1
frame ctr=8 cg=+1 hit=1
frame ctr=8 cg=+2 hit=1
frame ctr=8 cg=+3 hit=1
cmd comm_end 0 0 loop
table 4
anim punch 6
frame ctr=2 cg=+0 hit=1
cmd comm_end 0 0 1
table 8
anim idle 2 entries=0-36
frame ctr=1 cg=+0
cmd comm_end 0 0 1
anim spare 2
frame ctr=1 cg=+0
cmd comm_end 0 0 1
table stxy
row 0 0 0
table mvxy
row 0
table sernd
row 0 1 2 3
table ovct
row 0
table ovix
row 0
table rict
row 0
table hiit
row 0
row 1 1 0 0 0 0 1 0 1
table boda
row 0-1 -24 48 0 100
table hana
row 0
table cata
row 0
table caua
row 0-1 -24 48 0 100
table atta
row 0
table hosa
row 0-1 -18 36 0 90
table atit
row 0
table prot
row 0
)";

// The built-in sets of slots 11 and 17: animation table 0 with the
// Part's counts of 4- and 2-word animations, step and motion rows and the
// box and attack tables, each with row 0; every other word 0.
#define KOVAL_BUILTIN_SET(N4, N2)                                                                     \
    "table 0\nanim four 4 repeat=" #N4 "\nframe ctr=1 hit=1\ncmd comm_end 0 0 1\n"                 \
    "anim two 2 repeat=" #N2 "\nframe ctr=1\ncmd comm_end 0 0 1\n"                                   \
    "table stxy\nrow 0 0 0\ntable mvxy\nrow 0\n"                                                    \
    "table hiit\nrow 0\nrow 1 1 0 0 0 0 1 0 1\ntable boda\nrow 0-1 -8 16 0 16\ntable hana\nrow 0\n" \
    "table cata\nrow 0\ntable caua\nrow 0-1 -8 16 0 16\ntable atta\nrow 0\n"                        \
    "table hosa\nrow 0-1 -8 16 0 16\ntable atit\nrow 0\n"
const char* const kBuiltinA = KOVAL_BUILTIN_SET(104, 122);
const char* const kBuiltinB = KOVAL_BUILTIN_SET(67, 78);
#undef KOVAL_BUILTIN_SET

// The neutral set: the standing set grown by the table 0 animations and
// the motion rows the neutral states play, with the signals they read
// (frame types 1, 2, 0x40 and 255, marked steps, the landing register,
// postures), and the pictures of their postures.
//
// Box-set rows: body and caught box, push box.
enum BoxRow { kStandBox = 1, kCrouchBox, kHalfBox, kAirBox, kTuckBox, kLeanBox, kBackBox, kBoxRows };
const s16 kBoxes[kBoxRows][2][4] = {
    {},
    {{-24, 48, 0, 100}, {-18, 36, 0, 90}},
    {{-28, 54, 0, 64}, {-20, 40, 0, 58}},
    {{-24, 48, 0, 76}, {-18, 36, 0, 70}},
    {{-28, 56, 8, 96}, {-18, 36, 16, 80}},
    {{-26, 52, 24, 72}, {-16, 32, 28, 60}},
    {{-34, 60, 0, 84}, {-24, 40, 0, 80}},
    {{-26, 56, 0, 86}, {-16, 40, 0, 80}},
};

// The sprites +k and what each shows (+0 to +3 stand, from the standing set).
enum Sprite {
    kStand = 0,
    kWalk = 4,  // to +7
    kTurn = 8,
    kTurnOut,
    kHalfCrouch,
    kCrouch,
    kCrouchBreath,
    kCrouchTurn,
    kRise,
    kTuck,
    kFall,
    kDash,
    kSlide,
    kBackDash,
    kBackSlide,
    kGuardHigh,
    kGuardMid,
    kGuardCrouch,
    kParryHigh,
    kParryLow,
    kParryCrouch,
    kParryAir,
    kRecoil,
    kStumble,
    kDizzy,
    kDizzySway,
    kWallKick,
    kSprites
};
struct Picture {
    const char* pose;
    u32 phase;
    BoxRow box;
};
const Picture kPictures[kSprites] = {
    {"stand", 0, kStandBox},  {"stand", 1, kStandBox},  {"stand", 2, kStandBox},   {"stand", 3, kStandBox},
    {"walk", 0, kStandBox},   {"walk", 1, kStandBox},   {"walk", 2, kStandBox},    {"walk", 3, kStandBox},
    {"turn", 0, kStandBox},   {"turn", 1, kStandBox},   {"crouch", 0, kHalfBox},   {"crouch", 1, kCrouchBox},
    {"crouch", 2, kCrouchBox}, {"crouch", 3, kCrouchBox}, {"jump", 0, kAirBox},     {"jump", 1, kTuckBox},
    {"jump", 2, kAirBox},     {"dash", 0, kLeanBox},    {"dash", 1, kLeanBox},     {"dash", 2, kBackBox},
    {"dash", 3, kBackBox},    {"guard", 0, kStandBox},  {"guard", 1, kStandBox},   {"guard", 2, kCrouchBox},
    {"parry", 0, kLeanBox},   {"parry", 1, kLeanBox},   {"parry", 2, kCrouchBox},  {"parry", 3, kAirBox},
    {"recoil", 0, kBackBox},  {"recoil", 1, kBackBox},  {"dizzy", 0, kStandBox},   {"dizzy", 1, kStandBox},
    {"wall", 0, kAirBox},
};

std::string text(const char* f, ...) {
    char buf[160];
    va_list ap;
    va_start(ap, f);
    std::vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    return buf;
}

// Frame types, and postures (pat_status) of the animation headers.
constexpr int kEnds = 255, kFree = 0x40;
constexpr int kUpright = 0, kCrouching = 32, kAirborne = 20;

// Animation `entry` of table 0, its entry given so the table has no gap.
std::string head(int entry, const char* name, int status) {
    return text("anim %s 4 entries=%d status=%d\n", name, entry, status);
}
// A frame shows its sprite with the boxes of the sprite's picture.
std::string frame(int type, int ctr, Sprite k) {
    return text("frame type=%d ctr=%d cg=+%d hit=%d\n", type, ctr, k, kPictures[k].box);
}
// A frame whose type byte marks step `label` for the state to jump to.
std::string marks(const char* label, Sprite k) {
    return text("frame mark=%s ctr=1 cg=+%d hit=%d\n", label, k, kPictures[k].box);
}
// The same, marking the step after it.
std::string marked(const char* label, Sprite k) { return marks(label, k) + text("label %s\n", label); }
// The landing register (cmja) names the step where the animation lands.
std::string landsAt(const char* name) { return text("cmd comm_rja 0 %s land\n", name); }
// The end: a frame of type 255 that stays.
std::string ending(Sprite k) { return "label end\n" + frame(kEnds, 1, k) + "cmd comm_end 0 0 end\n"; }
// Standing again after a landing.
std::string landing() { return "label land\ncmd comm_sps 0 0 0\n" + frame(0, 4, kHalfCrouch); }
// Airborne until the floor takes the script to the landing register.
std::string flight(Sprite k) { return "label fall\n" + frame(0, 255, k) + "cmd comm_end 0 0 fall\n" + landing(); }

std::string loop(int entry, const char* name, int status, int ctr, std::initializer_list<Sprite> ks) {
    std::string s = head(entry, name, status) + "label loop\n";
    for (Sprite k : ks) s += frame(0, ctr, k);
    return s + "cmd comm_end 0 0 loop\n";
}
std::string ends(int entry, const char* name, int status, std::initializer_list<std::pair<int, Sprite>> frames,
                 Sprite last) {
    std::string s = head(entry, name, status);
    for (auto [ctr, k] : frames) s += frame(0, ctr, k);
    return s + ending(last);
}
// Entries no neutral state plays: a standing loop.
std::string unused(int first, int last) {
    return text("anim unused_%d 4 entries=%d-%d\nlabel loop\n", first, first, last) + frame(0, 8, kStand) +
           "cmd comm_end 0 0 loop\n";
}
// Take-off on type 1; a slide runs until the second type 1, where a hop
// lands; free on 0x40, ended on 255.
std::string dash(int entry, const char* name, Sprite off, Sprite slide) {
    return head(entry, name, kUpright) + landsAt(name) + frame(1, 2, off) + frame(0, 12, slide) + "label land\n" +
           frame(1, 3, off) + frame(0, 3, kHalfCrouch) + frame(kFree, 4, kStand) + ending(kStand);
}
// Jumps 14-22 have the posture 14 + 2 x (state - 18) of the jump state
// that plays each.
std::string jump(int entry, const char* name, int status, int rise, int top) {
    return head(entry, name, status) + landsAt(name) + frame(0, rise, kRise) + frame(0, top, kTuck) + flight(kFall) +
           ending(kStand);
}
// A parry's first frame marks the step the state goes on from.
std::string parry(int entry, const char* name, int status, Sprite k, Sprite after) {
    return head(entry, name, status) + marked("parried", k) + frame(0, 10, k) + frame(0, 4, after) +
           frame(kFree, 4, after) + ending(after);
}
std::string airParry(int entry, const char* name) {
    return head(entry, name, kAirborne) + landsAt(name) + marked("parried", kParryAir) + frame(0, 10, kParryAir) +
           flight(kFall) + ending(kStand);
}
// Type 1 where the guard stands, type 2 held while the attack threatens,
// 0x40 free.
std::string guard(int entry, const char* name, int status, Sprite k, Sprite after) {
    return head(entry, name, status) + frame(0, 2, k) + frame(1, 2, k) + frame(2, 8, k) + frame(0, 4, k) +
           frame(kFree, 4, after) + ending(after);
}
// Push-backs and escapes: the state jumps to the first marked step, the
// push starts on type 1 and goes on from the second; a hop lands by the
// register, a slide just runs out.
std::string reaction(int entry, const char* name, int status, bool hop) {
    std::string push = hop ? flight(kStumble) : frame(0, 12, kStumble) + landing();
    return head(entry, name, status) + landsAt(name) + marked("held", kRecoil) + frame(0, 3, kRecoil) +
           marks("push", kStumble) + frame(1, 1, kStumble) + "label push\n" + push + frame(kFree, 4, kStand) +
           ending(kStand);
}
// Off the car: a hop from its first type 1.
std::string carHop(int entry, const char* name) {
    return head(entry, name, kUpright) + landsAt(name) + frame(0, 3, kHalfCrouch) +
           text("cmd comm_sps 0 0 %d\n", kAirborne) + frame(1, 1, kRise) + flight(kFall) + ending(kStand);
}

// Entries 1-50 of table 0 (0 is the standing set's).
std::string neutralAnimations() {
    const Sprite walk[4] = {kWalk, Sprite(kWalk + 1), Sprite(kWalk + 2), Sprite(kWalk + 3)};
    std::string s;
    s += ends(1, "turn", kUpright, {{3, kTurn}, {3, kTurnOut}}, kStand);
    s += loop(2, "walk_f", kUpright, 6, {walk[0], walk[1], walk[2], walk[3]});
    s += loop(3, "walk_b", kUpright, 6, {walk[3], walk[2], walk[1], walk[0]});
    s += dash(4, "dash_f", kDash, kSlide);
    s += dash(5, "dash_b", kBackDash, kBackSlide);
    s += ends(6, "crouch_down", kCrouching, {{3, kHalfCrouch}}, kCrouch);
    s += loop(7, "crouch", kCrouching, 12, {kCrouch, kCrouchBreath});
    s += ends(8, "crouch_turn", kCrouching, {{4, kCrouchTurn}}, kCrouch);
    s += unused(9, 10);
    s += ends(11, "stand_up", kUpright, {{3, kHalfCrouch}}, kStand);
    s += ends(12, "jump_start", kUpright, {{3, kHalfCrouch}}, kHalfCrouch);
    s += ends(13, "hijump_start", kUpright, {{3, kCrouch}, {2, kHalfCrouch}}, kHalfCrouch);
    s += jump(14, "jump_f", 20, 14, 10);
    s += jump(15, "jump_up", 22, 14, 10);
    s += jump(16, "jump_b", 24, 14, 10);
    s += jump(17, "drop_f", 14, 8, 6);
    s += jump(18, "drop_up", 16, 8, 6);
    s += jump(19, "drop_b", 18, 8, 6);
    s += jump(20, "hijump_f", 26, 16, 10);
    s += jump(21, "hijump_up", 28, 16, 10);
    s += jump(22, "hijump_b", 30, 16, 10);
    s += ends(23, "walk_stop", kUpright, {{3, walk[1]}}, kStand);
    s += parry(24, "parry_high", kUpright, kParryHigh, kStand);
    s += parry(25, "parry_low", kUpright, kParryLow, kStand);
    s += parry(26, "parry_crouch", kCrouching, kParryCrouch, kCrouch);
    s += airParry(27, "parry_air");
    s += unused(28, 28);
    s += guard(29, "guard_high", kUpright, kGuardHigh, kStand);
    s += guard(30, "guard_mid", kUpright, kGuardMid, kStand);
    s += guard(31, "guard_crouch", kCrouching, kGuardCrouch, kCrouch);
    s += guard(32, "guard_other", kUpright, kGuardHigh, kStand);
    s += unused(33, 35);
    // Its steps are frames where the standing loop's are, so it can be
    // switched to the standing loop in place.
    s += ends(36, "recover", kUpright, {{4, kHalfCrouch}, {4, kStand}}, kStand);
    s += unused(37, 37);
    s += reaction(38, "pushback_a", kUpright, true);
    s += reaction(39, "pushback_b", kUpright, true);
    s += reaction(40, "pushback_c", kUpright, true);
    s += reaction(41, "pushback_air_a", kAirborne, true);
    s += reaction(42, "pushback_air_b", kAirborne, true);
    s += reaction(43, "escaped", kUpright, true);
    s += reaction(44, "escaped_thrower", kUpright, false);
    s += reaction(45, "escaped_air", kAirborne, true);
    s += reaction(46, "escaped_air_thrower", kAirborne, true);
    s += ends(47, "stun_recover", kUpright, {{6, kDizzy}, {6, kDizzySway}, {6, kDizzy}}, kStand);
    s += ends(48, "wall_kick", kAirborne, {{4, kWallKick}}, kWallKick);
    s += ends(49, "air_jump", kAirborne + 2, {{3, kTuck}}, kTuck);
    s += carHop(50, "car_hop");
    return s;
}

// Motion rows {x speed, x acceleration, x mode, y speed, y acceleration,
// y mode} in 1/256 pixel; x is forward. Rows not listed are 0.
struct MotionRow {
    int row;
    s16 v[6];
};
const MotionRow kMotion[] = {
    {0, {768, 0, 0, 0, 0, 0}},        // walking forward, 3 pixels a frame
    {1, {-640, 0, 0, 0, 0, 0}},       // walking back, 2.5
    {2, {1536, -96, 1, 0, 0, 0}},     // forward dash: a slide that slows to a stop
    {3, {-1280, 80, 1, 0, 0, 0}},     // back dash
    {6, {512, 0, 0, 1536, -128, 0}},  // 6-8: drops, 27 frames and 45 pixels high
    {7, {0, 0, 0, 1536, -128, 0}},
    {8, {-512, 0, 0, 1536, -128, 0}},
    {9, {640, 0, 0, 2432, -128, 0}},  // 9-11: jumps, 41 frames and 104 pixels high
    {10, {0, 0, 0, 2432, -128, 0}},
    {11, {-640, 0, 0, 2432, -128, 0}},
    {12, {1024, 0, 0, 2560, -128, 0}},  // 12-14: high jumps, 43 frames and 115 pixels
    {13, {0, 0, 0, 2560, -128, 0}},
    {14, {-1024, 0, 0, 2560, -128, 0}},
    {17, {768, 0, 0, 1536, -128, 0}},  // off the car, away
    {18, {512, 0, 0, 1024, -128, 0}},  // hopping off the car
    {23, {-640, 0, 0, 384, -64, 0}},   // 23-25: push-backs, low hops back
    {24, {-896, 0, 0, 384, -64, 0}},
    {25, {-512, 0, 0, 512, -128, 0}},
    {26, {-768, 0, 0, 512, -64, 0}},   // 26-29: throw escapes
    {27, {-1024, 64, 1, 0, 0, 0}},     // the thrower slides
    {28, {-512, 0, 0, 768, -128, 0}},
    {29, {-512, 0, 0, 768, -128, 0}},
};

// `s` with `from` replaced; a line the builder refuses when it is not there.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
    const size_t at = s.find(from);
    if (at == std::string::npos) return s + "missing " + from;
    return s.replace(at, from.size(), to);
}

std::string neutralSet() {
    std::string s = kStanding;
    std::string pictures, mvxy = "table mvxy\n", hiit = "table hiit\nrow 0\n", body, push;
    for (int k = 4; k < kSprites; ++k)
        pictures += text("picture +%d %s %u hit=%d\n", k, kPictures[k].pose, kPictures[k].phase, kPictures[k].box);
    for (const MotionRow& m : kMotion)
        mvxy += text("row %d %d %d %d %d %d %d\n", m.row, m.v[0], m.v[1], m.v[2], m.v[3], m.v[4], m.v[5]);
    for (int r = kStandBox; r < kBoxRows; ++r) {
        hiit += text("row %d %d 0 0 0 0 %d 0 %d\n", r, r, r, r);
        if (r == kStandBox) continue;
        body += text("row %d %d %d %d %d\n", r, kBoxes[r][0][0], kBoxes[r][0][1], kBoxes[r][0][2], kBoxes[r][0][3]);
        push += text("row %d %d %d %d %d\n", r, kBoxes[r][1][0], kBoxes[r][1][1], kBoxes[r][1][2], kBoxes[r][1][3]);
    }
    // The standing set's rows 0 and 1 stay; the new rows follow them.
    const s16(&stand)[2][4] = kBoxes[kStandBox];
    const std::string standBody = text("row 0-1 %d %d %d %d\n", stand[0][0], stand[0][1], stand[0][2], stand[0][3]);
    const std::string standPush = text("row 0-1 %d %d %d %d\n", stand[1][0], stand[1][1], stand[1][2], stand[1][3]);
    s = replaced(s, "table 4\n", neutralAnimations() + "table 4\n");
    s = replaced(s, "table mvxy\nrow 0\n", mvxy);
    s = replaced(s, "table hiit\nrow 0\nrow 1 1 0 0 0 0 1 0 1\n", hiit);
    s = replaced(s, "table boda\n" + standBody, "table boda\n" + standBody + body);
    s = replaced(s, "table caua\n" + standBody, "table caua\n" + standBody + body);
    s = replaced(s, "table hosa\n" + standPush, "table hosa\n" + standPush + push);
    return pictures + s;
}

}  // namespace

const char* demoCharset(const std::string& name) {
    if (name == "standing") return kStanding;
    if (name == "neutral") {
        static const std::string set = neutralSet();
        return set.c_str();
    }
    if (name == "builtin_a") return kBuiltinA;
    if (name == "builtin_b") return kBuiltinB;
    return nullptr;
}

}  // namespace disc
