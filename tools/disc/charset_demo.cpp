#include "tools/disc/charset_demo.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "UlmSDK/common/types.h"
#include "tools/disc/bonus_car_set.h"
#include "tools/disc/demo_frames.h"
#include "tools/disc/fighter_moves.h"
#include "tools/disc/frame_sounds.h"
#include "tools/disc/parts_pictures.h"
#include "tools/disc/projectile_set.h"
#include "tools/disc/prop_moves.h"
#include "tools/disc/special_extras.h"
#include "tools/disc/special_moves.h"
#include "tools/disc/win_poses.h"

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
row 0-1 -12 24 75 25 -18 36 62 13 -24 48 33 29 -24 48 0 33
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


// The neutral set: the standing set grown by the table 0 animations and
// the motion rows the neutral states play, with the signals they read
// (frame types 1, 2, 0x40 and 255, marked steps, the landing register,
// postures), and the pictures of their postures.
//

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
// Take-off on type 1; a slide runs until the second type 1, where a hop
// lands; free on 0x40, ended on 255.
std::string dash(int entry, const char* name, Sprite off, Sprite slide) {
    return head(entry, name, kUpright) + landsAt(name) + frame(1, 2, off) + frame(0, 12, slide) + "label land\n" +
           frame(1, 3, off) + frame(0, 3, kHalfCrouch) + frame(kFree, 4, kStand) + ending(kStand);
}
// Character 13's forward dash is a hop: off on type 1, airborne until the
// floor takes it to the landing part, free on 0x40, ended on 255; its
// victory hops to the beaten on it.
std::string hopDash(int entry, const char* name) {
    return head(entry, name, kUpright) + landsAt(name) + text("cmd comm_sps 0 0 %d\n", kAirborne) +
           frame(1, 2, kDash) + flight(kTuck) + frame(kFree, 4, kStand) + ending(kStand);
}
// Its motion row 2: 16 frames, 16 pixels high and 64 ahead.
const char* const kHopDashRow = "row 2 1024 0 0 1024 -128 0\n";
// Jumps 14-22 have the posture 14 + 2 x (state - 18) of the jump state
// that plays each.
std::string jump(int entry, const char* name, int status, int rise, int top) {
    return head(entry, name, status) + landsAt(name) + frame(0, rise, kRise) + frame(0, top, kTuck) + flight(kFall) +
           ending(kStand);
}
// A parry's first frame marks the step the state goes on from and shows
// the parry's flash (effect entry 6) of its kind: 0 standing or high, 1
// low or crouching, 2 in the air.
std::string flash(int kind) { return text("effect=6 eftype=%d", kind); }
std::string parry(int entry, const char* name, int status, int kind, Sprite k, Sprite after) {
    return head(entry, name, status) + marked("parried", k, flash(kind)) + frame(0, 10, k) + frame(0, 4, after) +
           frame(kFree, 4, after) + ending(after);
}
std::string airParry(int entry, const char* name) {
    return head(entry, name, kAirborne) + landsAt(name) + marked("parried", kParryAir, flash(2)) +
           frame(0, 10, kParryAir) + flight(kFall) + ending(kStand);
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
    s += parry(24, "parry_high", kUpright, 0, kParryHigh, kStand);
    s += parry(25, "parry_low", kUpright, 1, kParryLow, kStand);
    s += parry(26, "parry_crouch", kCrouching, 1, kParryCrouch, kCrouch);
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
    {15, {-256, 0, 0, 0, 0, 0}},       // 15-16: getting up, a shuffle back
    {16, {-384, 0, 0, 0, 0, 0}},
    {17, {768, 0, 0, 1536, -128, 0}},  // off the car, away
    {18, {512, 0, 0, 1024, -128, 0}},  // hopping off the car
    {19, {-768, 0, 0, 768, -128, 0}},  // 19-20: quick stands, a hop back or forward
    {20, {512, 0, 0, 768, -128, 0}},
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

// A body row of four boxes split from the body's outline {x, w, y, h}:
// head 0 and neck 1 narrower on top, chest 2 and hips 3 the full width,
// stacked without gaps so an attack at any height finds one.
std::string bodyRow(const s16 (&b)[4]) {
    const int x = b[0], w = b[1], e[5] = {b[2], b[2] + b[3] / 3, b[2] + 5 * b[3] / 8, b[2] + 3 * b[3] / 4, b[2] + b[3]};
    return text("%d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d", x + w / 4, w / 2, e[3], e[4] - e[3], x + w / 8,
                w - w / 4, e[2], e[3] - e[2], x, w, e[1], e[2] - e[1], x, w, e[0], e[1] - e[0]);
}

// A hand row: the hands held at the chest, inside the body's chest box,
// so a blow finds the body first and the hands change no hit; boxes 1-3
// none.
std::string handRow(const s16 (&b)[4]) {
    const int x = b[0], w = b[1], lo = b[2] + b[3] / 3, hi = b[2] + 5 * b[3] / 8;
    return text("%d %d %d %d 0 0 0 0 0 0 0 0 0 0 0 0", x + w / 4, w / 2, lo + (hi - lo) / 4, (hi - lo) / 2);
}

// A neutral box set's move flags: crouching down glides the body from the
// half crouch to the full one, every axis at an even pace.
int glideFlags(int row) { return row == kHalfBox || row == kCrouchBox ? 0x1010 : 0; }

std::string neutralSet() {
    std::string s = kStanding;
    std::string pictures, mvxy = "table mvxy\n", hiit = "table hiit\nrow 0\n", body, hand, caught, push;
    for (int k = 4; k < kSprites; ++k)
        pictures += text("picture +%d %s %u hit=%d\n", k, kPictures[k].pose, kPictures[k].phase, kPictures[k].box);
    for (const MotionRow& m : kMotion)
        mvxy += text("row %d %d %d %d %d %d %d\n", m.row, m.v[0], m.v[1], m.v[2], m.v[3], m.v[4], m.v[5]);
    for (int r = kStandBox; r < kBoxRows; ++r) {
        hiit += text("row %d %d %d 0 %d 0 %d 0 %d\n", r, r, r, glideFlags(r), r, r);
        hand += text("row %d ", r) + handRow(kBoxes[r][0]) + "\n";
        if (r == kStandBox) continue;
        body += text("row %d ", r) + bodyRow(kBoxes[r][0]) + "\n";
        caught += text("row %d %d %d %d %d\n", r, kBoxes[r][0][0], kBoxes[r][0][1], kBoxes[r][0][2], kBoxes[r][0][3]);
        push += text("row %d %d %d %d %d\n", r, kBoxes[r][1][0], kBoxes[r][1][1], kBoxes[r][1][2], kBoxes[r][1][3]);
    }
    // The standing set's rows 0 and 1 stay; the new rows follow them.
    const s16(&stand)[2][4] = kBoxes[kStandBox];
    const std::string standBody = text("row 0-1 %d %d %d %d\n", stand[0][0], stand[0][1], stand[0][2], stand[0][3]);
    const std::string standPush = text("row 0-1 %d %d %d %d\n", stand[1][0], stand[1][1], stand[1][2], stand[1][3]);
    s = replaced(s, "table 4\n", neutralAnimations() + "table 4\n");
    s = replaced(s, "table mvxy\nrow 0\n", mvxy);
    s = replaced(s, "table hiit\nrow 0\nrow 1 1 0 0 0 0 1 0 1\n", hiit);
    const std::string standBoda = "row 0-1 " + bodyRow(stand[0]) + "\n";
    s = replaced(s, "table boda\n" + standBoda, "table boda\n" + standBoda + body);
    s = replaced(s, "table hana\nrow 0\n", "table hana\nrow 0\n" + hand);
    s = replaced(s, "table caua\n" + standBody, "table caua\n" + standBody + caught);
    s = replaced(s, "table hosa\n" + standPush, "table hosa\n" + standPush + push);
    return pictures + s;
}

// The fighter sets: the neutral set grown by the attacks of one
// character's moves (fighter_moves.h): normal attacks and throw attempts in
// table 4; command moves, the taunt and the leap in table 5; the signals
// the attack states read, boxes, attack data, the motion rows the moves
// name and the pictures of the attack postures.
//

// Attack-data rows: {reaction, level, mkh_ix, but_ix, dipsw, guard, dir,
// free, pow, impact, piyo, ng_type, hs_me, hs_you, hit_mark, dmg_mark};
// reactions and levels grow with strength, guard 0x3F is every guard and
// parry; piyo's high nibble is the gain kind (4 starts with 2 units, 7
// with 3), its low one the stun; ng_type's high nibble the kinds hit
// (0x1 fighters, 0x2 the objects that take hits, such as the bonus car, 0x4
// projectiles). The super art's mark sits at a fixed
// spot (hit-mark row 1). Impacts pick different push-back rows (8: row 9,
// 13: 36, 12: 13, 20: 5, 46: 8, 16: 1, 24: 9). The crouching heavy punch
// launches (89), the crouching heavy kick sweeps (39, guarded only low);
// jump attacks (level bit 0x40) are guarded standing or in the air and
// parried high or in the air; specials and super arts chip (guard bits
// 0x40 and 0x80: divisors 4 and 8). Knock-back types: 0 recoils, 1
// launches and specials, 2 the sweep's slide, 3 the super art.
// The jump attacks' rows are the light, medium and heavy ones with the
// jump bit and the jump guard.
const int kAttackData[kJumpLight][16] = {
    {},
    {32, 0, 0, 0, 0, 0x3F, 0, 0, 6, 8, 0x41, 0x70, 8, 8, 0, 0},
    {35, 1, 0, 0, 0, 0x3F, 0, 0, 12, 13, 0x42, 0x70, 10, 10, 0, 0},
    {38, 2, 0, 0, 0, 0x3F, 0, 0, 20, 12, 0x73, 0x70, 12, 12, 0, 0},
    {36, 2, 0, 1, 0, 0x7F, 0, 0, 14, 20, 0x72, 0x70, 12, 12, 0, 0},
    {37, 3, 1, 3, 0, 0xBF, 0, 0, 30, 46, 0x74, 0x70, 16, 16, 0, 0},
    {89, 0, 0, 0, 0, 0x00, 0, 0, 16, 16, 0x42, 0x51, 0, 0, 0, 0},
    {34, 0x41, 0, 0, 0, 0x36, 0, 0, 12, 16, 0x72, 0x70, 12, 12, 0, 0},
    {89, 2, 0, 1, 0, 0x3F, 0, 0, 20, 24, 0x73, 0x70, 12, 12, 0, 0},
    {39, 2, 0, 2, 0, 0x09, 0, 0, 20, 16, 0x73, 0x70, 12, 12, 0, 0},
};
constexpr int kJumpLevel = 0x40, kJumpGuard = 0x36;
// The air throw holds its partner by caught state 2 (ng_type's low nibble).
const int kAirThrowData[16] = {89, 0, 0, 0, 0, 0x00, 0, 0, 16, 16, 0x42, 0x52, 0, 0, 0, 0};

bool jumpRow(int r) { return (r >= kJumpLight && r <= kJumpHeavy) || r >= kJumpKickLight; }
// The data a row shares with its ground punch's row (kicks and jump
// attacks by strength).
using AttackValues = int[16];
const AttackValues& groundData(int r) {
    if (r == kAirThrowRow) return kAirThrowData;
    if (r >= kJumpKickLight) return kAttackData[r - kJumpKickLight + kLight];
    if (r >= kKickLight) return kAttackData[r - kKickLight + kLight];
    if (r >= kJumpLight) return kAttackData[r - kJumpLight + kLight];
    return kAttackData[r];
}

// The mark a blow shows (its hit_mark, a row of the hit marks' table) and
// its attribute (level bits 4-5: 1 fire, 2 thunder, 3 ice), by attack row.
// Punches light, medium and heavy take directional rows 13-15 (kicks
// 29-31), the launcher and the sweep the heaviest of them (16, 32); the
// specials and the leap the coloured strong rows 47 and 46, the super art
// row 131 with its big shake; a throw's catch sounds without a mark (row
// 70). Character 11's blows show marks of several groups: its punches and
// kicks step through the directional rows' first three animations (13,
// 18, 23; 29, 34, 39), its launcher and sweep rows 74 and 75, its super
// art and leap rows 103 and 105; its specials and super art burn, its
// sweep and leap freeze, its jumping heavy kick shocks.
struct BlowLook {
    u8 mark, attribute;
};
constexpr u8 kFire = 1, kThunder = 2, kIce = 3;
BlowLook blowLook(int c, int r) {
    static const u8 kMarks[2][kAttackRows] = {
        {0, 13, 14, 15, 47, 131, 70, 46, 16, 32, 13, 14, 15, 70, 29, 30, 31, 29, 30, 31},
        {0, 13, 18, 23, 47, 103, 70, 105, 74, 75, 13, 18, 23, 70, 29, 34, 39, 29, 34, 39},
    };
    const bool own = c == 11;
    u8 attribute = !own ? 0 : r == kSpecial || r == kSuper ? kFire : r == kSweepRow || r == kLeap ? kIce : 0;
    if (own && r == kJumpKickHeavy) attribute = kThunder;
    return {kMarks[own][r], attribute};
}

// Knock-back motion rows {x speed, x acceleration, x mode, y speed, y
// acceleration, y mode} by type and the defender's weight class 0-3 (the
// heavier, the slower and lower): x is forward, so negative pushes away.
const s16 kKnockBack[4][6] = {
    {-640, 0, 0, 1024, -128, 0},
    {-384, 0, 0, 1536, -128, 0},
    {-1280, 64, 1, 0, -128, 0},
    {-1024, 0, 0, 1792, -128, 0},
};
std::string knockBackRows() {
    std::string s = "table prot\n";
    for (int b = 0; b < 4; ++b) {
        const s16* v = kKnockBack[b];
        s += text("row %d", b);
        for (int w = 0; w < 4; ++w) {
            const int x = v[0] - v[0] * w / 8, y = v[3] - v[3] * w / 8;
            s += text(" %d %d %d %d %d %d", x, v[1], v[2], y, v[4], v[5]);
        }
        s += "\n";
    }
    return s;
}


// A normal attack of posture p (0 standing, 1 crouching, 2 air) for button
// b and variant v, for the state r the row starts: light ones chain into
// another normal (cancel 0x04); the standing medium kick's close version
// has a target combo into heavy punch once it connects; the standing
// medium punch's contact data jumps to a shorter recovery (record 7).
std::string normal(int entry, int p, int b, int v, int r) {
    const int s = b % 3;
    const bool punch = b < 3, strong = s == 2 || v == 1;
    const AttackRow air[2][3] = {{kJumpLight, kJumpMedium, kJumpHeavy}, {kJumpKickLight, kJumpKickMedium, kJumpKickHeavy}};
    const AttackRow ground[2][3] = {{kLight, kMedium, kHeavy}, {kKickLight, kKickMedium, kKickHeavy}};
    const AttackRow row = p == 2             ? air[!punch][s]
                          : r == 1           ? kLauncher
                          : p == 1 && b == 5 ? kSweepRow
                                             : ground[!punch][s];
    const int startUp[3] = {2, 3, 4}, active[3] = {3, 4, 5}, recovery[3] = {5, 8, 12};
    const char* chain = s == 0 ? "cancel=4" : p == 0 && b == 4 && v == 0 ? "cancel=8 meoshi=0x40" : "";
    const int kind = 2 * s + (v != 0);
    const char* names[3] = {"stand", "crouch", "air"};
    const std::string name = text("%s_%d", names[p], entry);
    if (r == 1) {  // rises off the floor on its type 1
        return attack(entry, name, kCrouching, kind) + landsIn(4, name) + hit(0, startUp[s], kCrouch) +
               text("cmd comm_sps 0 0 %d\n", kAirborne) + hit(1, 3, kUppercut, starts(row)) + hit(0, 4, kUppercut) +
               flight(kFall) + recovered(kStand);
    }
    if (r == 8) {  // a dive: its first type 20 starts the row, type 1 leaves, the next 20 adds a row
        return attack(entry, name, kAirborne + 2, kind) + landsIn(4, name) + hit(0, 2, kTuck) + hit(20, 1, kTuck) +
               hit(1, 1, kDive, starts(row)) + hit(0, 3, kDive) + hit(20, 1, kDive) + "label fall\n" +
               hit(0, 255, kDive) + "cmd comm_end 0 0 fall\n" + landing() + recovered(kStand);
    }
    if (p == 2) {
        const int k = punch ? kAirPunch : v == 2 ? kDive : kAirKick;
        return attack(entry, name, kAirborne + 2, kind) + landsIn(4, name) + hit(0, startUp[s], kTuck) +
               hit(0, active[s], k, starts(row, chain)) + hit(0, recovery[s], kTuck, s == 0 ? chain : "") +
               flight(kFall) + hit(kFree, 3, kStand) + ending(kStand);
    }
    const Sprite rest = p == 0 ? kStand : kCrouch;
    const int back = p == 1 ? int{kCrouch} : punch ? kPunchBack : kKnee;
    const int k = p == 1 ? (punch ? kLowJab : kSweep) : punch ? (strong ? kStraight : kJab) : strong ? kKickHigh : kKickMid;
    // The far heavy punch steps in on a type 20.
    const std::string stepIn = r == 4 ? hit(20, 2, back) : "";
    const bool contact = p == 0 && b == 1;
    // The standing heavy punch and kick shake the screen up and down as
    // their attack starts (effect entry 39, the vertical shake).
    const std::string shake = p == 0 && (b == 2 || b == 5) ? text(" effect=39 eftype=%d", b == 2 ? 26 : 12) : "";
    const std::string more = (contact ? text("%s extdat=0x%X", chain, 0x40 | 7) : std::string(chain)) + shake;
    const std::string shortened = contact ? "label contact\n" + hit(0, 2, back) + hit(kFree, 3, rest) +
                                                "label contact_end\n" + frame(kEnds, 1, rest) +
                                                "cmd comm_end 0 0 contact_end\n"
                                          : "";
    return attack(entry, name, p == 0 ? kUpright : kCrouching, kind) + hit(0, startUp[s], back) + stepIn +
           hit(0, active[s], k, starts(row, more.c_str())) + hit(0, recovery[s], back, s == 0 ? chain : "") +
           recovered(rest) + shortened;
}

// Lying after a knock-down: a knocked-out fighter (vitality below 0) stays
// down in damage state 0 at step 3, where the round's settle sees it
// lying; the others go on to get up.
std::string downBranch() { return "cmd comm_myhp 2 0 ko\n"; }
std::string downHeld() {
    return "label ko\ncmd comm_s123 1 0 3\nlabel ko_hold\n" + frame(0, 255, kLie) + "cmd comm_end 0 0 ko_hold\n";
}

// The throws: table 2 holds the thrower's animations, table 3 the
// partner's. A thrower's table 2 animation by the throw it starts:
enum CatchAnim { kToss, kBackThrow, kAirToss, kMovingThrow };
// The partner plays its own set's table 3 animation the thrower names, and
// the thrower's placement rows name its steps, so every set has all of them.
enum CaughtAnim { kTossed, kThrownBack, kAirTossed, kPushedOff, kRunDown, kCaughtAnims };
// The throw's first frames set the registers the caught state reads: the
// escape window (6 frames) over the partner's recovery window, and the
// partner's animation.
constexpr int kEscapeWindow = 6, kRecoveryWindow = 8;

// A throw attempt reaching out with its catch box, naming the throw a
// catch starts (family 2, catching state, table 2 animation) from the
// front and from behind; in the air it falls to a landing. It names the
// partner's animation and recovery window too: a partner that moves first
// starts its caught state before the thrower's animation sets them.
std::string catchesInto(int state, int anim, int caught) {
    return text("cmd comm_cafr 2 %d %d\ncmd comm_care 2 %d %d\ncmd comm_ydat %d %d 0\n", state, anim, state, anim,
                kRecoveryWindow, caught);
}
std::string throwAttempt(int entry, bool air) {
    const std::string name = text("throw_%d", entry);
    if (air)
        return attack(entry, name, kAirborne + 2, 0) + catchesInto(1, kAirToss, kAirTossed) + landsIn(4, name) +
               hit(0, 2, kTuck) + hit(0, 4, kReach, starts(kAirThrowRow)) + flight(kFall) + recovered(kStand);
    const bool back = entry == kGroundThrow + 2;
    return attack(entry, name, kUpright, 0) + catchesInto(1, back ? kBackThrow : kToss, back ? kThrownBack : kTossed) +
           hit(0, 2, kPunchBack) + hit(0, 3, kReach, starts(kThrow)) + hit(0, 10, kGrab) + recovered(kStand);
}

// Where a hold places the partner: {x, y} from the thrower (x negative in
// front), drawn behind it at prio 2, facing it; the partner's picture, and
// whether the partner shows the damage mark there (type 3). The push boxes
// of the two stay apart, so holding pushes neither.
struct Hold {
    s16 x, y;
    u8 prio;
    int partner;
    bool mark;
};
// A thrower's frame: type, count, sprite, the hold it places the partner
// by (-1 none) and lines before it.
struct Grip {
    int type, ctr, sprite, hold;
    std::string before;
};
enum Who { kEveryone, kAirThrowers, kPusher, kRunner };
struct Throw {
    Who who;
    CatchAnim anim;
    CaughtAnim caught;
    // The partner lets itself go at its type 9 (with the release set-up of
    // damage state `release`), else the thrower's type 8 puts it there.
    int release;
    bool by_partner;
    std::vector<Hold> holds;
    std::vector<Grip> grips;
    const char* own;  // cmmd: the thrower's state at its type 7
    std::string head, tail;
};

// The partner's steps: three registers (its release state at step 1 of
// it, where a knocked-out partner goes on, its landing), then one frame
// per hold, which the thrower's placement rows name.
constexpr int kFirstHold = 4;

const std::vector<Throw>& allThrows() {
    static const std::vector<Throw> all = {
        {kEveryone, kToss, kTossed, 16, true,
         {{-40, 0, 0, kPulled, false}, {-6, 92, 0, kLifted, false}, {-44, 34, 0, kUpended, true}},
         {{2, 4, kGrip, 0, ""}, {0, 8, kHeave, 1, ""}, {3, 3, kHurl, 2, ""}, {9, 1, kHurl, 2, ""},
          {0, 10, kHurl, -1, ""}, {7, 1, kStand, -1, ""}},
         "0 1 0", "", ending(kStand)},
        // Swung over the shoulder as the thrower turns, and slammed down.
        {kEveryone, kBackThrow, kThrownBack, 14, false,
         {{-40, 0, 0, kPulled, false}, {10, 92, 2, kLifted, false}, {-46, 40, 0, kUpended, false},
          {-58, 0, 0, kSlammed, true}},
         {{2, 4, kGrip, 0, ""}, {0, 6, kSwing, 1, ""}, {6, 1, kSwing, 2, ""}, {0, 3, kHurl, 2, ""},
          {5, 2, kHurl, 3, ""}, {8, 1, kHurl, 3, "cmd comm_ydat 1 14 1\n"}, {0, 10, kHurl, -1, ""},
          {7, 1, kStand, -1, ""}},
         "0 1 0", "", ending(kStand)},
        // In the air the thrower is placed by its partner (caught state 2)
        // and falls free after the release.
        {kAirThrowers, kAirToss, kAirTossed, 16, true,
         {{-36, 0, 0, kPulled, false}, {-46, -20, 0, kUpended, true}},
         {{2, 3, kGrip, 0, ""}, {3, 4, kHurl, 1, ""}, {9, 1, kHurl, 1, ""}, {7, 1, kTuck, -1, ""}},
         "0 38 1", landsIn(2, text("catch_%d", kAirToss)), flight(kFall) + ending(kStand)},
        // Two knees, then a hop back off the partner (catching state 3
        // loads the grab's motion row at the type 7).
        {kPusher, kMovingThrow, kPushedOff, 16, true,
         {{-38, 0, 0, kPulled, false}, {-38, 4, 0, kPulled, true}, {-38, 0, 0, kPulled, false},
          {-38, 4, 0, kPulled, true}},
         {{2, 4, kGrip, 0, ""}, {3, 4, kKnee, 1, ""}, {0, 3, kGrip, 2, ""}, {5, 4, kKnee, 3, ""},
          {9, 1, kKnee, 3, ""}, {0, 4, kGrip, -1, ""}, {7, 1, kTuck, -1, ""}},
         "0 38 1", landsIn(2, text("catch_%d", kMovingThrow)), flight(kFall) + ending(kStand)},
        // Runs the partner along from its type 30 (catching state 7); the
        // slam is the landing register, where the run ends at the edge.
        {kRunner, kMovingThrow, kRunDown, 14, true,
         {{-38, 0, 0, kPulled, false}, {-46, 10, 0, kPulled, false}, {-58, 0, 0, kSlammed, true}},
         {{2, 3, kGrip, 0, ""}, {30, 2, kDash, 1, ""}, {0, 6, kSlide, 1, ""}, {0, 6, kDash, 1, ""},
          {0, 6, kSlide, 1, ""}, {0, 6, kDash, 1, ""}, {3, 3, kHurl, 2, "label slam\n"},
          {9, 1, kHurl, 2, ""}, {0, 8, kHurl, -1, ""}, {7, 1, kStand, -1, ""}},
         "0 1 0", text("cmd comm_rja 2 catch_%d slam\n", kMovingThrow), ending(kStand)},
    };
    return all;
}

// The partner's animation: released launched to the floor or down where
// it was let go; down, it gets up free.
std::string caughtAnimation(const Throw& t) {
    const std::string name = text("caught_%d", t.caught);
    std::string b = text("anim %s 4 entries=%d\ncmd comm_mdat 1 %d 1\ncmd comm_rmja 3 %s fly\ncmd comm_rja 3 %s land\n",
                         name.c_str(), t.caught, t.release, name.c_str(), name.c_str());
    for (size_t i = 0; i < t.holds.size(); ++i) {
        const Hold& h = t.holds[i];
        const bool last = i + 1 == t.holds.size();
        b += hit(i == 0 ? 2 : h.mark ? 3 : 0, !last ? 60 : t.by_partner ? 2 : 6, h.partner);
    }
    if (t.by_partner) b += hit(9, 1, t.holds.back().partner);
    b += "label fly\n";
    if (t.release == 16) b += frame(0, 255, kFlung) + "cmd comm_end 0 0 fly\nlabel land\ncmd comm_sps 0 0 0\n";
    else b += "label land\n";
    return b + frame(5, 2, kLie) + frame(1, 1, kLie) + frame(1, 1, kLie) + frame(1, 1, kLie) + downBranch() +
           frame(0, 12, kLie) + frame(0, 6, kPropped) + frame(0, 6, kKneel) + frame(kFree, 4, kHalfCrouch) +
           ending(kStand) + downHeld();
}

struct Throws {
    std::map<int, std::string> catching, caught;
    std::string rict = "table rict\n";
    int blocks = 0;

    // A block of 20 placement rows, one per partner character (the row is
    // cg_rival - 20 + the partner's character): the frame's cg_rival.
    int place(const Hold& h, int step) {
        const int first = 20 * blocks++;
        rict += text("row %d-%d %d %d %d 1 %d\n", first, first + 19, h.x, h.y, h.prio, step);
        return first + 20;
    }

    void addCatching(const Throw& t) {
        std::vector<int> rival;
        for (size_t i = 0; i < t.holds.size(); ++i) rival.push_back(place(t.holds[i], kFirstHold + static_cast<int>(i)));
        std::string a = text("anim catch_%d 6 entries=%d\n", t.anim, t.anim) +
                        text("cmd comm_ydat %d %d 0\n", kEscapeWindow << 8 | kRecoveryWindow, t.caught) +
                        text("cmd comm_mdat %s\n", t.own) + t.head;
        for (const Grip& g : t.grips)
            a += g.before + hit(g.type, g.ctr, g.sprite, g.hold < 0 ? "" : text("rival=%d", rival[static_cast<size_t>(g.hold)]));
        catching[t.anim] = a + t.tail;
    }
};

// Every set's throws: the toss (neutral and forward), the back throw, the
// air toss of characters 7, 9 and 15, and the command grab's moving throw
// of characters 11 (pushing off) and 2 (running); and every partner's side.
Throws throwsOf(int c) {
    Throws t;
    for (const Throw& th : allThrows()) {
        t.caught[th.caught] = caughtAnimation(th);
        const bool has = th.who == kEveryone || (th.who == kAirThrowers && fighterMoves(c).throws_in_air) ||
                         (th.who == kPusher && grabState(c) == 3) || (th.who == kRunner && grabState(c) == 7);
        if (has) t.addCatching(th);
    }
    return t;
}

// A command grab at strength k: gathering, then reaching out like a throw
// attempt into the character's moving throw.
// Its three postures are numbered with the grab's slot.
std::string commandGrab(int entry, int c, int k, MorePictures* more) {
    const int gather = more->add("special", 0, kStandBox, kGrabSlot);
    const int reach = more->add("throw", 0, kReachBox, kGrabSlot);
    const int grab = more->add("throw", 1, kStandBox, kGrabSlot);
    const int caught = grabState(c) == 7 ? kRunDown : kPushedOff;
    return attack(entry, text("grab_%d", entry), kUpright, 8 + 2 * k) + catchesInto(grabState(c), kMovingThrow, caught) +
           more->hit(0, 4 + k, gather) + more->hit(0, 3, reach, starts(kThrow)) + more->hit(0, 10 + 2 * k, grab) +
           recovered(kStand);
}
// The grab's motion rows: character 11 hops back off its partner,
// character 2 runs with it, slowing down.
const s16 kPushOffRow[6] = {-768, 0, 0, 1280, -128, 0};
const s16 kRunRow[6] = {1024, -24, 1, 0, 0, 0};

// The leap: airborne from its type 20, striking down on the way.
std::string leap(int entry) {
    const std::string name = text("leap_%d", entry);
    return attack(entry, name, kUpright, 4) + landsIn(5, name) + hit(0, 4, kHalfCrouch) +
           text("cmd comm_sps 0 0 %d\n", kAirborne) + hit(20, 2, kLeapUp) + hit(0, 6, kLeapUp) +
           hit(0, 5, kLeapStrike, starts(kLeap)) + flight(kFall) + recovered(kStand);
}

// Table 8's entries 0-36: the standing set's idle frame, where no move
// has one of its own.
std::string table8(const std::map<int, std::string>& own) {
    std::string s;
    int next = 0;
    auto idle = [&](int last) {
        if (last >= next) s += text("anim idle_%d 2 entries=%d-%d\nframe ctr=1 cg=+0\ncmd comm_end 0 0 1\n", next, next, last);
    };
    for (const auto& [entry, anim] : own) {
        idle(entry - 1);
        s += anim;
        next = entry + 1;
    }
    idle(36);
    return s;
}

// A table's animations by entry, the entries between them standing loops.
std::string animationTable(int table, const std::map<int, std::string>& anims) {
    std::string s = text("table %d\n", table);
    int next = 0;
    for (const auto& [entry, anim] : anims) {
        if (entry > next) s += unused(next, entry - 1);
        s += anim;
        next = entry + 1;
    }
    return s;
}

// The damage tables: table 1 the ground reactions, table 6 the airborne
// ones, at the entries the damage states name (per-level ones at entry +
// level). The states jump to the step their first frame marks when the
// pause starts; the frame there holds the pose through the longest pause
// and marks the recovery, where they jump when it ends.
std::string damageFrame(const char* mark, int type, int ctr, Sprite k, const char* more = "") {
    const std::string m = mark ? text("mark=%s ", mark) : text("type=%d ", type);
    return text("frame %sctr=%d cg=+%d hit=%d %s\n", m.c_str(), ctr, k, kPictures[k].box, more);
}
std::string damageHead(int entry, const std::string& name, int status) {
    return text("anim %s 4 entries=%d status=%d\n", name.c_str(), entry, status);
}
// Held from the first frame, recovered from the marked step; `rest` the
// pose it is free in.
std::string held(Sprite hit, Sprite hold, Sprite after, int recover, Sprite rest) {
    return damageFrame("hold", 0, 1, hit) + "label hold\n" + damageFrame("recover", 0, 40, hold) +
           "label recover\n" + damageFrame(nullptr, 0, recover, after) + damageFrame(nullptr, kFree, 4, rest) +
           ending(rest);
}
std::string recoil(int entry, const std::string& name, int status, Sprite hit, Sprite hold, int recover) {
    const Sprite rest = status == kCrouching ? kCrouch : kStand;
    return damageHead(entry, name, status) + held(hit, hold, status == kCrouching ? kCrouch : kStumble, recover, rest);
}
// An air guard or air recoil: held, then falling to the floor; a landing
// in the pause holds a standing guard until it runs out.
std::string airHeld(int entry, const std::string& name, Sprite hit) {
    return damageHead(entry, name, kAirborne) + text("cmd comm_rja 1 %s land\n", name.c_str()) +
           damageFrame("hold", 0, 1, hit) + "label hold\n" + damageFrame("fall", 0, 40, hit) + "label fall\n" +
           frame(0, 255, kFall) + "cmd comm_end 0 0 fall\nlabel land\ncmd comm_sps 0 0 0\n" +
           damageFrame("recover", 0, 20, kGuardMid) + "label recover\n" + damageFrame(nullptr, 0, 2, kGuardMid) +
           damageFrame(nullptr, kFree, 4, kStand) + ending(kStand);
}
// Lying on the floor is posture 38, which down attacks and the computer
// read; rising, the fighter is upright again. The get-ups' first rising
// frame is type 11, their frames where a wake-up attack may be entered
// type 12.
const char* const kLyingPosture = "cmd comm_sps 0 0 38\n";
const std::string kRisingPosture = text("cmd comm_sps 0 0 %d\n", kUpright);
constexpr int kRising = 11, kWakeUpEntry = 12;
// On the floor: type 5 where it lands (a quick stand may start), type 1
// sliding on, then lying until the end; `bounce` lands first on a type 2.
std::string lying(bool bounce, int still) {
    std::string s = kLyingPosture;
    if (bounce) s += damageFrame(nullptr, 2, 2, kLie) + damageFrame(nullptr, 1, 1, kLie);
    s += damageFrame(nullptr, 5, 2, kLie);
    for (int i = 0; i < 3; ++i) s += damageFrame(nullptr, 1, 1, kLie);
    return s + downBranch() + damageFrame(nullptr, 0, still, kLie) + ending(kLie) + downHeld();
}
// Knocked down along the floor or in place: toppling frames (the slide
// runs while the type is 0), then down.
// Its first frame starts the marks of a fire, thunder or ice blow (entry 17,
// standing).
std::string knockdown(int entry, const std::string& name, Sprite first, int level) {
    return damageHead(entry, name, kUpright) + damageFrame(nullptr, 0, 3, first, "effect=17 eftype=0") +
           damageFrame(nullptr, 0, 3 + level, kTopple) + lying(false, 12 + 2 * level);
}
// Getting up: moves on its first type 1, takes off on its second, lands
// by the register and is free again.
std::string getUp(int entry, const std::string& name, Sprite start) {
    const bool lies = start == kLie;
    return damageHead(entry, name, kUpright) + text("cmd comm_rja 1 %s land\n", name.c_str()) +
           (lies ? kLyingPosture : "") + damageFrame(nullptr, 0, 4, start) + (lies ? kRisingPosture : "") +
           damageFrame(nullptr, kRising, 6, kPropped) + damageFrame(nullptr, 1, 1, kKneel) +
           damageFrame(nullptr, kWakeUpEntry, 4, kKneel) + text("cmd comm_sps 0 0 %d\n", kAirborne) +
           damageFrame(nullptr, 1, 1, kHalfCrouch) + "label up\n" + frame(0, 255, kHalfCrouch) + "cmd comm_end 0 0 up\n" +
           landing() + damageFrame(nullptr, kFree, 4, kStand) + ending(kStand);
}
// Pushed back while knocked out: its type 1 hands it to the plain reaction,
// which plays on to the end and lies there.
std::string pushedDown(int entry, const std::string& name, Sprite hit) {
    return damageHead(entry, name, kUpright) + damageFrame(nullptr, 0, 10, hit) + damageFrame(nullptr, 0, 8, kTopple) +
           damageFrame(nullptr, 1, 2, kLie) + downBranch() + damageFrame(nullptr, 0, 16, kLie) + ending(kLie) + downHeld();
}

// Character c's reactions. The stun's sound: each of its frames with one
// makes the pad shake too.
std::map<int, std::string> groundReactions(int c) {
    std::map<int, std::string> t;
    auto named = [](const char* what, int entry) { return text("%s_%d", what, entry); };
    t[0] = recoil(0, "guard_away", kUpright, kGuardHigh, kGuardHigh, 3);
    t[1] = recoil(1, "guard_stand", kUpright, kGuardMid, kGuardMid, 3);
    t[2] = recoil(2, "guard_crouch", kCrouching, kGuardCrouch, kGuardCrouch, 3);
    t[3] = airHeld(3, "guard_air", kGuardAir);
    t[4] = recoil(4, "recoil_4", kUpright, kRecoil, kStumble, 4);
    t[5] = recoil(5, "recoil_5", kUpright, kHurtBody, kHurtBody, 4);
    t[6] = recoil(6, "recoil_6", kCrouching, kHurtCrouch, kHurtCrouch, 4);
    t[7] = airHeld(7, "recoil_air", kTopple);
    // Hit recoils by code: head and body blows alternate, the hand's
    // stumbles; burning, shock and frost jolt; crouched hits.
    const struct {
        int first, status;
        Sprite hit, hold;
    } kRecoils[] = {{8, kUpright, kRecoil, kRecoil},       {12, kUpright, kHurtBody, kHurtBody},
                    {16, kUpright, kRecoil, kStumble},     {20, kUpright, kHurtBody, kStumble},
                    {24, kUpright, kRecoil, kRecoil},      {28, kUpright, kHurtBody, kHurtBody},
                    {32, kUpright, kStumble, kStumble},    {44, kUpright, kStumble, kRecoil},
                    {92, kUpright, kJolt, kJolt},          {82, kUpright, kJolt, kStumble},
                    {74, kUpright, kJolt, kRecoil},        {48, kCrouching, kHurtCrouch, kHurtCrouch},
                    {86, kCrouching, kHurtCrouch, kCrouch}, {78, kCrouching, kJolt, kHurtCrouch}};
    for (const auto& r : kRecoils)
        for (int lv = 0; lv < 4; ++lv) t[r.first + lv] = recoil(r.first + lv, named("hit", r.first + lv), r.status, r.hit, r.hold, 3 + lv);
    for (int first : {36, 40, 52, 56})
        for (int lv = 0; lv < 4; ++lv)
            t[first + lv] = knockdown(first + lv, named("down", first + lv), first < 50 ? kRecoil : kHurtCrouch, lv);
    for (int lv = 0; lv < 4; ++lv) t[60 + lv] = knockdown(60 + lv, named("drop", 60 + lv), kSlump, lv);
    t[64] = getUp(64, "get_up", kLie);
    t[67] = damageHead(67, "lying", kUpright) + damageFrame(nullptr, 0, 1, kLie) + ending(kLie);
    t[68] = pushedDown(68, "pushed_down", kRecoil);
    t[69] = pushedDown(69, "pushed_down_body", kHurtBody);
    const std::string se = text("se=%d", frameSound(c, kStunSound));
    // Its first step starts the stun mark (entry 5) once.
    t[70] = damageHead(70, "stun", kUpright) + damageFrame(nullptr, 0, 1, kDizzy, "effect=5") + "label loop\n" +
            damageFrame(nullptr, 0, 8, kDizzy, se.c_str()) +
            damageFrame(nullptr, 0, 8, kDizzySway) + damageFrame(nullptr, 0, 8, kDizzy, se.c_str()) +
            damageFrame(nullptr, 0, 8, kDizzySway) + "cmd comm_end 0 0 loop\n";
    t[71] = getUp(71, "quick_stand_back", kPropped);
    t[72] = getUp(72, "quick_stand_front", kKneel);
    t[73] = damageHead(73, "collapse", kUpright) + damageFrame(nullptr, 0, 6, kDizzy) +
            damageFrame(nullptr, 0, 12, kSlump) + damageFrame(nullptr, 0, 8, kTopple) + downBranch() +
            damageFrame(nullptr, 0, 1, kLie) + ending(kLie) + downHeld();
    return t;
}

// Airborne reactions: the held first frames and the flight, then their
// landing: on the floor, free at once (0, and 35 the fall of the jump
// state that 0 turns into, both with frames at the same steps), or down
// and up again (1, whose state frees it at the end).
enum Landing { kDown, kBounce, kFreed, kUpAgain };
std::string airborne(int entry, Sprite first, Sprite flying, Landing l) {
    const std::string name = text("air_%d", entry);
    std::string s = damageHead(entry, name, kAirborne) + text("cmd comm_rja 6 %s land\n", name.c_str()) +
                    damageFrame("hold", 0, 1, first) + "label hold\n" + damageFrame("fly", 0, 40, first) +
                    "label fly\n" + frame(0, 255, flying) + "cmd comm_end 0 0 fly\nlabel land\ncmd comm_sps 0 0 0\n";
    if (l == kFreed) return s + damageFrame(nullptr, 0, 3, kHalfCrouch) + damageFrame(nullptr, kFree, 4, kStand) + ending(kStand);
    if (l != kUpAgain) return s + lying(l == kBounce, 14);
    return s + kLyingPosture + damageFrame(nullptr, 5, 2, kLie) + damageFrame(nullptr, 1, 1, kLie) + downBranch() +
           damageFrame(nullptr, 0, 10, kLie) + kRisingPosture + damageFrame(nullptr, kRising, 6, kPropped) +
           damageFrame(nullptr, kWakeUpEntry, 6, kKneel) +
           damageFrame(nullptr, kFree, 4, kHalfCrouch) + ending(kStand) + downHeld();
}

std::map<int, std::string> airReactions() {
    std::map<int, std::string> t;
    t[0] = airborne(0, kRecoil, kTopple, kFreed);
    t[1] = airborne(1, kHurtBody, kFlung, kUpAgain);
    for (int e = 2; e < 20; ++e) t[e] = airborne(e, e % 3 ? kTopple : kRecoil, kFlung, e % 2 ? kBounce : kDown);
    for (int e = 32; e < 35; ++e) t[e] = airborne(e, kTopple, kFlung, kDown);
    t[35] = airborne(35, kTuck, kFall, kFreed);
    return t;
}

// Motion rows of the attacks: the rising crouching heavy punch, the dive's
// two rows, the leap; every other row a move names stays still.
const s16 kUppercutRow[6] = {256, 0, 0, 1536, -128, 0};
const s16 kDiveRows[2][6] = {{768, 0, 0, -512, -64, 0}, {256, 0, 0, -256, 0, 0}};
const s16 kLeapRow[6] = {1024, 0, 0, 1792, -128, 0};

// Character 11's forward dash leaves after-images (set-up row 3: record
// 5's shaded trail) from its take-off; settling after the slide stops them.
std::string trailedDash(const std::string& neutral) {
    const auto with = [](const std::string& line, int entry, int row) {
        return line.substr(0, line.size() - 1) + text(" effect=%d eftype=%d\n", entry, row);
    };
    const std::string plain = dash(4, "dash_f", kDash, kSlide);
    std::string trailed = replaced(plain, frame(1, 2, kDash), with(frame(1, 2, kDash), 18, 3));
    trailed = replaced(trailed, frame(0, 3, kHalfCrouch), with(frame(0, 3, kHalfCrouch), 19, 0));
    return replaced(neutral, plain, trailed);
}

// Characters 0 and 11 carry an overlay part on their standing loop: the
// overlap-part records (x, y, colour mode, colour code, priority 2 behind,
// flip, frames, display rule, own slot, next record, sprite) and overlay
// row 1 naming record 1 for part 0. Character 11's flame flickers over its
// head in records 1 and 2; character 0's pennant waves behind its back in
// records 1 and 3 facing left, 2 and 4 (one on) facing right.
std::string withOverlayPart(int c, std::string s) {
    if (c != 0 && c != 11) return s;
    std::string rows = "table ovct\nrow 0\n";
    auto row = [&rows](int n, int x, int y, int prio, int frames, int next, u32 sprite) {
        rows += text("row %d %d %d 0 0 %d 0 %d 0 1 %d %u\n", n, x, y, prio, frames, next, sprite);
    };
    if (c == 11) {
        row(1, 0, 92, 0, 6, 0, kFlameHigh);
        row(2, 0, 92, 0, 6, 1, kFlameLow);
    } else {
        row(1, 14, 24, 2, 8, 3, kPennantUp);
        row(2, 18, 24, 2, 8, 3, kPennantUp);
        row(3, 14, 24, 2, 8, 1, kPennantDown);
        row(4, 18, 24, 2, 8, 1, kPennantDown);
    }
    s = replaced(s, "table ovct\nrow 0\ntable ovix\nrow 0\n", rows + "table ovix\nrow 0\nrow 1 1 0 0 0\n");
    std::string loop = "label loop\n", named = loop;
    for (int k = 0; k < 4; ++k) {
        loop += text("frame ctr=8 cg=+%d hit=1\n", k);
        named += text("frame ctr=8 cg=+%d hit=1 olc=1\n", k);
    }
    return replaced(s, loop, named);
}

// Character 11's standing light punch shows a spark at its fist from its
// first frame (attached animation kind 1).
void withJabSpark(int c, const FighterMoves& m, std::map<int, std::string>* t4) {
    if (c != 11) return;
    std::string& a = (*t4)[m.normal[0][0][0].char_ix];
    const size_t f = a.find("frame ");
    if (f != std::string::npos) a.insert(a.find('\n', f), " effect=1 eftype=1");
}

// The first frames' sounds of the attacks: a normal by its button (the
// first row naming an animation gives it), a command move, a super art
// (groups 0 and 2), the taunt. The throws' catches take theirs with the
// throws.
void withMoveSounds(int c, const FighterMoves& m, std::map<int, std::string>* t4, std::map<int, std::string>* t5) {
    std::set<int> sounded;
    for (int p = 0; p < kPostures; ++p)
        for (int b = 0; b < kButtons; ++b)
            for (int v = 0; v < kVariants; ++v) {
                const int entry = m.normal[p][b][v].char_ix;
                if (t4->count(entry) && sounded.insert(entry).second)
                    (*t4)[entry] = withFirstSound((*t4)[entry], frameSound(c, kFirstButtonSound + b));
            }
    sounded.clear();
    for (int g = 0; g < kGroups; ++g)
        for (size_t i = 0; i < m.command[g].size(); ++i) {
            const int entry = m.command[g][i].char_ix;
            const bool super = g == 0 || g == 2;
            if (!usesSlot(c, kGroupBase[g] + static_cast<int>(i / 4))) continue;
            if (t5->count(entry) && sounded.insert(entry).second)
                (*t5)[entry] = withFirstSound((*t5)[entry], frameSound(c, super ? kSuperSound : kCommandSound));
        }
    if (t5->count(m.taunt.char_ix)) (*t5)[m.taunt.char_ix] = withFirstSound((*t5)[m.taunt.char_ix], frameSound(c, kTauntSound));
}

// How far in front of the fighter's origin the attack box of box-set row
// `row` reaches, in pixels; 0 for rows without one (catch boxes too).
int attackReach(int row) {
    if (row < kBoxRows || row >= kAttackBoxRows) return 0;
    const AttackBox& a = kAttackBoxes[row - kBoxRows];
    if (a.catches) return 0;
    // x is negative in front; box 1 lies behind box 0.
    return std::max({0, -a.box[0], -(a.box[0] + a.box[1])});
}

// Each animation header of `set` with the reach of its farthest attack box
// in 8-pixel units, rounded up (`range`), which the computer's guard
// decision reads; animations without an attack box keep none.
std::string withReach(const std::string& set) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < set.size();) {
        const size_t end = std::min(set.find('\n', at), set.size());
        lines.push_back(set.substr(at, end - at));
        at = end + 1;
    }
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (line.rfind("anim ", 0) == 0) {
            int reach = 0;
            for (size_t j = i + 1; j < lines.size() && lines[j].rfind("anim ", 0) != 0; ++j) {
                const size_t hit = lines[j].find(" hit=");
                if (lines[j].rfind("frame ", 0) == 0 && hit != std::string::npos)
                    reach = std::max(reach, attackReach(std::atoi(lines[j].c_str() + hit + 5)));
            }
            if (reach > 0) line += text(" range=%d", (reach + 7) / 8);
        }
        out += line + "\n";
    }
    return out;
}

std::string fighterSet(int c) {
    const FighterMoves& m = fighterMoves(c);
    std::map<int, std::string> t4, t5;
    MotionRows motion;
    auto put = [&](int row, const s16 (&v)[6]) { std::copy(std::begin(v), std::end(v), motion[row].begin()); };
    put(32, kUppercutRow);
    put(51, kDiveRows[0]);
    put(52, kDiveRows[1]);
    MorePictures more;
    int lastRow = 0;
    auto names = [&](const MoveRow& r) { lastRow = std::max<int>(lastRow, r.data_ix); };
    for (int p = 0; p < kPostures; ++p)
        for (int b = 0; b < kButtons; ++b)
            for (int v = 0; v < kVariants; ++v) {
                const MoveRow& r = m.normal[p][b][v];
                names(r);
                if (!t4.count(r.char_ix)) t4[r.char_ix] = normal(r.char_ix, p < 2 ? p : 2, b, v, r.r_no);
            }
    for (const MoveRow& r : m.ground_throw) t4[r.char_ix] = throwAttempt(r.char_ix, false);
    if (m.throws_in_air)
        for (const MoveRow& r : m.air_throw) t4[r.char_ix] = throwAttempt(r.char_ix, true);
    for (int g = 0; g < kGroups; ++g)
        for (size_t i = 0; i < m.command[g].size(); ++i) {
            const int slot = kGroupBase[g] + static_cast<int>(i / 4);
            const MoveRow& r = m.command[g][i];
            if (!usesSlot(c, slot)) continue;
            names(r);
            if (t5.count(r.char_ix)) continue;
            if (g == 1 && slot == kGrabSlot && grabState(c)) {
                t5[r.char_ix] = commandGrab(r.char_ix, c, static_cast<int>(i % 4), &more);
                // A running grab loads a row past its own when the run ends.
                for (int n = 0; n < 2; ++n) put(r.data_ix + n, grabState(c) == 7 ? kRunRow : kPushOffRow);
            } else {
                const SpecialMove sm{c, slot, static_cast<int>(i % 4)};
                std::string a = specialAnimation(sm, r, &more, &motion);
                // Every handler a command row reaches has its template: a
                // missing one is a line the builder refuses.
                t5[r.char_ix] = a.empty() ? text("no special move for slot %d\n", slot) : a;
            }
        }
    withJabSpark(c, m, &t4);
    withPropMoves(c, m, &t4);
    t5[m.leap.char_ix] = leap(m.leap.char_ix);
    names(m.taunt);
    names(m.leap);
    put(m.leap.data_ix, kLeapRow);
    // The extras hold the taunt row's animation, the personal action's.
    for (auto& [entry, anim] : specialExtras(c, &more, &motion)) t5[entry] = anim;
    withMoveSounds(c, m, &t4, &t5);
    const std::map<int, std::string> t8 = specialTable8(c, &more);
    const std::map<int, std::string> t9 = poseTable(c, &more);

    std::string pictures, hiit, body, hand, caught, push, atta, cata, atit, mvxy;
    for (int k = kSprites; k < kAllSprites; ++k) {
        const AttackPicture& pic = kAttackPictures[k - kSprites];
        pictures += text("picture +%d %s %u hit=%d\n", k, pic.pose, pic.phase, pic.box);
    }
    pictures += more.lines;
    int attacks = 0, catches = 0;
    for (int r = kBoxRows; r < kAttackBoxRows; ++r) {
        const AttackBox& a = kAttackBoxes[r - kBoxRows];
        const s16(&bp)[2][4] = kBoxes[a.body];
        // An attack's box 1 is the limb behind the fist or foot of box 0.
        const s16(&f)[4] = a.box;
        const std::string box =
            a.catches ? text("%d %d %d %d\n", f[0], f[1], f[2], f[3])
                      : text("%d %d %d %d %d %d %d %d\n", f[0], f[1], f[2], f[3], f[0] + f[1], f[1] / 2, f[2] + f[3] / 4, f[3] / 2);
        const int n = a.catches ? ++catches : ++attacks;
        (a.catches ? cata : atta) += text("row %d ", n) + box;
        // The throws that take a catch row by the opponent find it past
        // their own attempt's.
        if (a.catches)
            for (int more = n + 1; more <= lastCatchRow(c); ++more) cata += text("row %d ", more) + box;
        hiit += text("row %d %d %d 0 0 %d %d %d %d\n", r, r, r, a.catches ? n : 0, r, a.catches ? 0 : n, r);
        body += text("row %d ", r) + bodyRow(bp[0]) + "\n";
        hand += text("row %d ", r) + handRow(bp[0]) + "\n";
        caught += text("row %d %d %d %d %d\n", r, bp[0][0], bp[0][1], bp[0][2], bp[0][3]);
        push += text("row %d %d %d %d %d\n", r, bp[1][0], bp[1][1], bp[1][2], bp[1][3]);
    }
    push += text("row %d 0 0 0 0\n", kNoPushRows);
    for (int r = kStandBox; r < kBoxRows; ++r)
        hiit += text("row %d %d %d 0 %d 0 %d 0 %d\n", kNoPushRows + r, r, r, glideFlags(r), r, kNoPushRows);
    for (int r = kLight; r < kAttackRows; ++r) {
        int d[16];
        std::copy(std::begin(groundData(r)), std::end(groundData(r)), d);
        if (jumpRow(r)) {
            d[1] |= kJumpLevel;
            d[5] = kJumpGuard;
        }
        const BlowLook look = blowLook(c, r);
        d[1] |= look.attribute << 4;
        d[14] = look.mark;
        atit += text("row %d", r);
        for (int v : d) atit += text(" %d", v);
        atit += "\n";
    }
    for (const auto& [row, v] : motion) {
        mvxy += text("row %d %d %d %d %d %d %d\n", row, v[0], v[1], v[2], v[3], v[4], v[5]);
        lastRow = std::max(lastRow, row);
    }
    // The rows up to the last one named exist; the table ends there.
    if (!motion.count(lastRow)) mvxy += text("row %d 0 0 0 0 0 0\n", lastRow);

    Throws throws = throwsOf(c);
    for (auto& [entry, anim] : throws.catching) anim = withFirstSound(anim, frameSound(c, kCatchSound));
    std::string s = neutralSet();
    if (c == 13) {
        s = replaced(s, dash(4, "dash_f", kDash, kSlide), hopDash(4, "dash_f"));
        s = replaced(s, "row 2 1536 -96 1 0 0 0\n", kHopDashRow);
    }
    if (c == 11) s = trailedDash(s);
    const std::string standLast = "frame ctr=8 cg=+3 hit=1\ncmd comm_end 0 0 loop\n";
    if (!standingCue(c).empty()) s = replaced(s, standLast, standingCue(c) + "cmd comm_end 0 0 loop\n");
    s = withOverlayPart(c, s);
    s = replaced(s, "table 4\nanim punch 6\nframe ctr=2 cg=+0 hit=1\ncmd comm_end 0 0 1\n",
                 animationTable(1, groundReactions(c)) + animationTable(6, airReactions()) +
                     animationTable(2, throws.catching) + animationTable(3, throws.caught) + animationTable(4, t4) +
                     animationTable(5, t5));
    s = replaced(s, "table rict\nrow 0\n", throws.rict);
    s = replaced(s, "table mvxy\n", "table mvxy\n" + mvxy);
    s = replaced(s, "table hiit\n", "table hiit\n" + hiit);
    s = replaced(s, "table boda\n", "table boda\n" + body);
    s = replaced(s, "table hana\n", "table hana\n" + hand);
    s = replaced(s, "table caua\n", "table caua\n" + caught);
    s = replaced(s, "table hosa\n", "table hosa\n" + push);
    s = replaced(s, "table atta\n", "table atta\n" + atta);
    s = replaced(s, "table cata\n", "table cata\n" + cata);
    s = replaced(s, "table atit\n", "table atit\n" + atit);
    s = replaced(s, "table prot\nrow 0\n", knockBackRows());
    s = replaced(s, "anim idle 2 entries=0-36\nframe ctr=1 cg=+0\ncmd comm_end 0 0 1\n", table8(t8));
    if (!t9.empty()) s = replaced(s, "table stxy\n", animationTable(9, t9) + "table stxy\n");
    return pictures + withReach(s);
}

}  // namespace

const char* demoCharset(const std::string& name) {
    if (name == "standing") return kStanding;
    // fighter-C: character C's set.
    if (name.rfind("fighter-", 0) == 0) {
        static std::map<std::string, std::string> sets;
        for (int c = 0; c < kFighters; ++c)
            if (name == "fighter-" + std::to_string(c)) {
                auto [at, fresh] = sets.try_emplace(name);
                if (fresh) at->second = fighterSet(c);
                return at->second.c_str();
            }
        return nullptr;
    }
    if (name == "builtin_a") return projectileSetText().c_str();
    if (name == "builtin_b") return bonusCarSetText().c_str();
    return nullptr;
}

}  // namespace disc
