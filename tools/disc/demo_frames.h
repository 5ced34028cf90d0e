#pragma once
// The pieces the demo fighter sets are written from: the sprites and their
// pictures' box rows, the frame types and postures, and the lines of
// frames, landings and ends that the animations share.
#include <cstdarg>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "UlmSDK/common/types.h"
#include "tools/disc/text_format.h"

namespace disc {

// Box-set rows: body and caught box, push box.
enum BoxRow { kStandBox = 1, kCrouchBox, kHalfBox, kAirBox, kTuckBox, kLeanBox, kBackBox, kLieBox, kLowBox, kFlyBox, kBoxRows };
const s16 kBoxes[kBoxRows][2][4] = {
    {},
    {{-24, 48, 0, 100}, {-18, 36, 0, 90}},
    {{-28, 54, 0, 64}, {-20, 40, 0, 58}},
    {{-24, 48, 0, 76}, {-18, 36, 0, 70}},
    {{-28, 56, 8, 96}, {-18, 36, 16, 80}},
    {{-26, 52, 24, 72}, {-16, 32, 28, 60}},
    {{-34, 60, 0, 84}, {-24, 40, 0, 80}},
    {{-26, 56, 0, 86}, {-16, 40, 0, 80}},
    {{-40, 80, 0, 24}, {-30, 60, 0, 20}},
    {{-30, 60, 0, 60}, {-22, 44, 0, 54}},
    {{-38, 76, 16, 52}, {-26, 52, 20, 44}},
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
    kGuardAir,
    kHurtBody,
    kHurtCrouch,
    kJolt,
    kLie,
    kPropped,
    kKneel,
    kTopple,
    kFlung,
    kSlump,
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
    {"wall", 0, kAirBox},     {"guard", 3, kAirBox},    {"hurt", 0, kStandBox},    {"hurt", 1, kCrouchBox},
    {"hurt", 2, kStandBox},   {"fallen", 0, kLieBox},   {"fallen", 1, kLowBox},    {"fallen", 2, kLowBox},
    {"knocked", 0, kBackBox}, {"knocked", 1, kFlyBox},  {"knocked", 2, kLowBox},
};

// Frame types, and postures (pat_status) of the animation headers.
constexpr int kEnds = 255, kFree = 0x40;
constexpr int kUpright = 0, kCrouching = 32, kAirborne = 20;

// Animation `entry` of table 0, its entry given so the table has no gap.
inline std::string head(int entry, const char* name, int status) {
    return text("anim %s 4 entries=%d status=%d\n", name, entry, status);
}
// A frame shows its sprite with the boxes of the sprite's picture.
inline std::string frame(int type, int ctr, Sprite k) {
    return text("frame type=%d ctr=%d cg=+%d hit=%d\n", type, ctr, k, kPictures[k].box);
}
// A frame whose type byte marks step `label` for the state to jump to.
// `more` adds fields (an effect).
inline std::string marks(const char* label, Sprite k, const std::string& more = "") {
    return text("frame mark=%s ctr=1 cg=+%d hit=%d %s\n", label, k, kPictures[k].box, more.c_str());
}
// The same, marking the step after it.
inline std::string marked(const char* label, Sprite k, const std::string& more = "") {
    return marks(label, k, more) + text("label %s\n", label);
}
// The landing register (cmja) names the step where the animation lands.
inline std::string landsAt(const char* name) { return text("cmd comm_rja 0 %s land\n", name); }
// The end: a frame of type 255 that stays.
inline std::string ending(Sprite k) { return "label end\n" + frame(kEnds, 1, k) + "cmd comm_end 0 0 end\n"; }
// Standing again after a landing.
inline std::string landing() { return "label land\ncmd comm_sps 0 0 0\n" + frame(0, 4, kHalfCrouch); }
// Airborne until the floor takes the script to the landing register.
inline std::string flight(Sprite k) { return "label fall\n" + frame(0, 255, k) + "cmd comm_end 0 0 fall\n" + landing(); }

// Entries no neutral state plays: a standing loop.
inline std::string unused(int first, int last) {
    return text("anim unused_%d 4 entries=%d-%d\nlabel loop\n", first, first, last) + frame(0, 8, kStand) +
           "cmd comm_end 0 0 loop\n";
}

// Box-set rows of the attacks: a neutral row's body and push boxes with an
// attack box or a catch box {x, w, y, h}.
enum AttackBoxRow {
    kJabBox = kBoxRows,
    kStraightBox,
    kKickMidBox,
    kKickHighBox,
    kLowJabBox,
    kSweepBox,
    kUpperBox,
    kAirPunchBox,
    kAirKickBox,
    kDiveBox,
    kReachBox,
    kPushBox,
    kFlingBox,
    kLeapBox,
    kAttackBoxRows
};
// The entrances' box-set rows: row kNoPushRows + B has row B's boxes
// but no push box (push row kNoPushRows is empty), so that fighters whose
// entrances cross on the way to their marks pass each other.
constexpr int kNoPushRows = kAttackBoxRows;
struct AttackBox {
    BoxRow body;
    s16 box[4];
    bool catches;
};
const AttackBox kAttackBoxes[int{kAttackBoxRows} - kBoxRows] = {
    {kStandBox, {-40, 18, 56, 14}, false},  {kLeanBox, {-50, 20, 56, 16}, false},
    {kStandBox, {-46, 20, 32, 16}, false},  {kStandBox, {-40, 18, 58, 18}, false},
    {kCrouchBox, {-40, 18, 34, 14}, false}, {kCrouchBox, {-48, 22, 0, 12}, false},
    {kStandBox, {-40, 24, 56, 44}, false},  {kAirBox, {-36, 18, 40, 18}, false},
    {kAirBox, {-40, 20, 10, 20}, false},    {kAirBox, {-28, 22, 0, 18}, false},
    {kLeanBox, {-40, 22, 40, 24}, true},    {kLeanBox, {-44, 20, 48, 24}, false},
    {kStandBox, {-52, 40, 40, 50}, false},  {kAirBox, {-38, 20, 30, 24}, false},
};

enum AttackSprite {
    kPunchBack = kSprites,
    kJab,
    kStraight,
    kKnee,
    kKickMid,
    kKickHigh,
    kLowJab,
    kSweep,
    kUppercut,
    kAirPunch,
    kAirKick,
    kDive,
    kReach,
    kGrab,
    kTaunt,
    kBeckon,
    kGather,
    kPush,
    kCross,
    kFling,
    kLeapUp,
    kLeapStrike,
    kGrip,  // holding a throw: the thrower
    kHeave,
    kHurl,
    kSwing,
    kPulled,  // held by one: the partner
    kLifted,
    kUpended,
    kSlammed,
    kAllSprites
};
struct AttackPicture {
    const char* pose;
    u32 phase;
    int box;
};
const AttackPicture kAttackPictures[int{kAllSprites} - kSprites] = {
    {"punch", 0, kStandBox},   {"punch", 1, kJabBox},      {"punch", 2, kStraightBox}, {"kick", 0, kStandBox},
    {"kick", 1, kKickMidBox},  {"kick", 2, kKickHighBox},  {"low", 0, kLowJabBox},     {"low", 1, kSweepBox},
    {"low", 2, kUpperBox},     {"air", 0, kAirPunchBox},   {"air", 1, kAirKickBox},    {"air", 2, kDiveBox},
    {"throw", 0, kReachBox},   {"throw", 1, kStandBox},    {"taunt", 0, kStandBox},    {"taunt", 1, kStandBox},
    {"special", 0, kStandBox}, {"special", 1, kPushBox},   {"super", 0, kStandBox},    {"super", 1, kFlingBox},
    {"leap", 0, kAirBox},      {"leap", 1, kLeapBox},     {"hold", 0, kStandBox},     {"hold", 1, kStandBox},
    {"hold", 2, kLeanBox},     {"hold", 3, kStandBox},    {"held", 0, kStandBox},     {"held", 1, kLieBox},
    {"held", 2, kAirBox},      {"held", 3, kLieBox},
};
inline int boxOf(int k) { return k < kSprites ? kPictures[k].box : kAttackPictures[k - kSprites].box; }

enum AttackRow {
    kLight = 1,
    kMedium,
    kHeavy,
    kSpecial,
    kSuper,
    kThrow,
    kLeap,
    kLauncher,
    kSweepRow,
    kJumpLight,
    kJumpMedium,
    kJumpHeavy,
    kAirThrowRow,
    // The kicks' rows, the punches' data with marks of their own.
    kKickLight,
    kKickMedium,
    kKickHeavy,
    kJumpKickLight,
    kJumpKickMedium,
    kJumpKickHeavy,
    kAttackRows
};

// A frame of an attack showing sprite k with its picture's boxes; `more`
// adds fields (the attack row, cancel bits, an effect).
inline std::string hit(int type, int ctr, int k, const std::string& more = "") {
    return text("frame type=%d ctr=%d cg=+%d hit=%d %s\n", type, ctr, k, boxOf(k), more.c_str());
}
inline std::string starts(AttackRow row, const char* more = "") { return text("att=-%d %s", row, more); }
inline std::string attack(int entry, const std::string& name, int status, int kind) {
    return text("anim %s 4 entries=%d status=%d kind=%d\n", name.c_str(), entry, status, kind);
}
inline std::string landsIn(int table, const std::string& name) {
    return text("cmd comm_rja %d %s land\n", table, name.c_str());
}
// Free on 0x40 once standing again, ended on 255.
inline std::string recovered(Sprite k) { return hit(kFree, 4, k) + ending(k); }

// The pictures a set gains past the attack postures, numbered on from
// kAllSprites in the order they are added. `slot` is the command slot the
// picture belongs to (-1 none): the picture shows it. A picture asked for
// again (the same posture, phase, box and slot) is the one already added,
// so a slot's strengths share their pictures.
struct MorePictures {
    int next = kAllSprites;
    std::string lines;
    int add(const char* pose, u32 phase, int box, int slot = -1) {
        const auto key = std::make_tuple(std::string(pose), phase, box, slot);
        if (auto it = added.find(key); it != added.end()) return it->second;
        lines += text("picture +%d %s %u hit=%d", next, pose, phase, box);
        lines += slot >= 0 ? text(" slot=%d\n", slot) : std::string("\n");
        boxes.push_back(box);
        added[key] = next;
        return next++;
    }
    // A frame showing picture k, an attack posture's or one added here.
    std::string hit(int type, int ctr, int k, const std::string& more = "") const {
        if (k < kAllSprites) return disc::hit(type, ctr, k, more);
        const int box = boxes.at(static_cast<size_t>(k - kAllSprites));
        return text("frame type=%d ctr=%d cg=+%d hit=%d %s\n", type, ctr, k, box, more.c_str());
    }
    std::vector<int> boxes;
    std::map<std::tuple<std::string, u32, int, int>, int> added;
};

}  // namespace disc
