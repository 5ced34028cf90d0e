#include "tools/disc/special_extras.h"

#include <array>
#include <cstring>

namespace disc {

namespace {

// Entries every set holds for the handlers that play them by number: the
// rebirth (1), character 19's rush against a high hit (55), character 0's
// resurrection pose the position correction looks for (59), the flight's
// resurrection (60, from its 8th record), character 18's personal-action
// variants (62-64) and its air dash's bounce (65).
constexpr int kFixedExtras[] = {1, 55, 59, 60, 62, 63, 64, 65};

// The personal actions by the types they read, in the order they read
// them: gains on 0x40 after the gauge's 40; 20 before the gauge; 30 and
// 20; character 15's 50, 30 and 40; character 16's 20, 10, 40 and 30; the
// jumping taunt (7) with its step 4 by script; character 9's count of 20s
// up to its 30; the ball throw (12): its type-40 frame held in the hop
// is where the ball can be caught, the catch's cmwk[7] takes the cmj4
// part, which sets cmwk[6] to throw it.
const char* const kOnFree = "0/6 40/1 0/8 64/4 0/4 E";
const char* const kBlows = "0/4 20/1 0/6 40/1 0/6 64/4 E";
const char* const kTwoGains = "0/4 30/1 0/4 20/1 0/4 40/1 0/4 64/4 E";
const char* const kPersonal[kFighters] = {
    kOnFree, kTwoGains, kOnFree, kTwoGains, kBlows, kBlows, kTwoGains,
    "0/4 20/1 0/4 40/1 0/4 20/1 0/2 s4 0/2 30/1 0/2 64/2 F L 0/4 E",
    kOnFree,
    "0/4 40/1 0/2 20/1 0/2 20/1 0/2 20/1 0/4 30/1 0/4 64/4 E",
    kBlows, kBlows,
    "0/8 20/1 0/2 30/1 0/2 H40 W 0/4 w6=1 0/4 20/1 F L 0/4 64/4 E",
    kBlows, kOnFree,
    "0/4 50/1 0/4 30/1 0/4 40/1 0/4 64/4 E",
    "0/4 20/1 0/4 10/1 0/4 40/1 0/4 30/1 0/4 64/4 E",
    kOnFree, kOnFree, kOnFree,
};
// The ball game's jump (animation 71, attack state 31): up on 20, where
// the balls are called in; every frame in the air that can catch is of
// type 40; a catch's cmwk[7] takes the cmj4 part, which sets cmwk[6] to
// throw, counts the jump's balls down in cmwk[5] and goes back to catching
// while any are left; then the fall and the landing.
const char* const kBonusJump = "0/6 20/1 H40 W 0/3 w6=1 0/2 w5- ?5:hold1 0/2 F L 0/6 64/4 E";
constexpr int kBonusJumpEntry = 71, kBonusJumpState = 31;
// Without a ball (refused) the throw's hop has no catch and no throw.
const char* const kNoBall = "0/8 20/1 0/2 30/1 0/2 F L 0/4 64/4 E";
// The hops the jumping taunt (7) and the ball throw (12) take from their
// row's data_ix on. The ball flies to where the thrower stood, 157 above
// its feet, in 20 frames: the throw's hop goes straight up, and its hands
// (114-123 above the feet) meet the ball near the top, 12 frames after
// the take-off.
constexpr std::array<s16, 6> kHop{768, 0, 0, 1536, -128, 0}, kLowHop{512, 0, 0, 1024, -128, 0},
    kStraightHop{0, 0, 0, 1536, -128, 0};

// The fixed extras: the rebirth gives a transformed fighter back its own
// character on 30 (the transformation controller reads it), reloads its
// boxes on 31 and falls from 40; the flight's resurrection goes on from record 8 (its landing
// register there) to a take-off on 20; the bounce ends its turn on 255 and
// dashes on from the cmj4 part; the others a plain pose.
const char* const kRebirth = "0/4 30/1 0/4 31/1 0/4 40/1 F L 0/4 64/4 E";
const char* const kResurrected = "0/2 0/2 0/2 0/2 0/2 0/2 R 0/2 20/1 F L 0/4 64/4 E";
const char* const kBounce = "0/6 255/1 W 0/2 20/1 0/4 30/1 F L 0/4 64/4 E";
const char* const kPose = "0/8 0/8 64/4 E";
const char* const kRushOn = "0/2 20/1 0/4 25/1 0/4 30/1 A0/4 F L 0/2 20/1 0/4 64/4 E";

const char* extraLine(int c, int entry) {
    switch (entry) {
    case 1: return kRebirth;
    case 55: return c == 19 ? kRushOn : kPose;
    case 60: return kResurrected;
    case 62:
    case 63:
    case 64: return c == 18 ? kOnFree : kPose;
    case 65: return kBounce;
    default: return kPose;
    }
}

constexpr OwnLook kTauntLook{kTaunt, kBeckon, kTuck, kReach, false, kSpecial};
constexpr OwnLook kExtraLook{kCross, kFling, kTuck, kReach, false, kSpecial};

}  // namespace

std::set<int> reservedEntries(int c) {
    std::set<int> out(std::begin(kFixedExtras), std::end(kFixedExtras));
    if (c == 12) out.insert(kBonusJumpEntry);
    return out;
}

int fallbacksAfter(const char* handler) {
    if (!handler) return 0;
    // The copying super art plays char_ix + 2 when the controller is refused.
    if (std::strcmp(handler, "METAMORPHOSE") == 0) return 2;
    // Character 12's ball throw plays char_ix + 1 when the ball is refused.
    if (std::strcmp(handler, "PL12_TOKUSHUKOUDOU") == 0) return 1;
    return 0;
}

int lastCatchRow(int character) { return character == 1 ? 24 : character == 14 ? 18 : 0; }

std::map<int, std::string> specialExtras(int c, MorePictures* pictures, MotionRows* motion) {
    const FighterMoves& m = fighterMoves(c);
    std::map<int, std::string> out;
    std::set<int> rows = {m.taunt.char_ix, m.leap.char_ix};
    for (int g = 0; g < kGroups; ++g)
        for (size_t i = 0; i < m.command[g].size(); ++i) {
            const int slot = kGroupBase[g] + static_cast<int>(i / 4), k = static_cast<int>(i % 4);
            const MoveRow& r = m.command[g][i];
            if (!usesSlot(c, slot)) continue;
            rows.insert(r.char_ix);
            const char* h = specialHandler(c, commandState(c, slot, k));
            if (h && std::strcmp(h, "METAMORPHOSE") == 0) out[r.char_ix + 2] = copyRefused({c, slot, k}, r, pictures);
        }
    // The fixed rows keep their entries.
    for (int e : kFixedExtras)
        if (!rows.count(e)) out[e] = ownLine(e, text("extra_%d", e), kUpright, 0, 0, kExtraLook, *pictures, extraLine(c, e));
    const MoveRow& t = m.taunt;
    const int more = fallbacksAfter(specialHandler(c, t.r_no));
    for (int n = 0; n <= more; ++n)
        out[t.char_ix + n] = ownLine(t.char_ix + n, text("personal_%d", t.char_ix + n), kUpright, 0, t.r_no, kTauntLook,
                                     *pictures, c == 12 && n == 1 ? kNoBall : kPersonal[c]);
    if (c == 12)
        out[kBonusJumpEntry] = ownLine(kBonusJumpEntry, text("bonus_jump_%d", kBonusJumpEntry), kUpright, 0,
                                       kBonusJumpState, kTauntLook, *pictures, kBonusJump);
    if (c == 7 || c == 12)
        for (int n = 0; n < 3; ++n) (*motion)[t.data_ix + n] = n ? kLowHop : c == 12 ? kStraightHop : kHop;
    return out;
}

std::map<int, std::string> specialTable8(int c, MorePictures* pictures) {
    if (c != 2) return {};
    // Character 2's mash: long, so its handler's extra frames show.
    std::string line = "A0/2";
    for (int i = 0; i < 24; ++i) line += " 0/2";
    line += " 0/6 64/4 E";
    const OwnLook look{kCross, kFling, kTuck, kReach, false, kSuper};
    return {{13, ownLine(13, "mash_13", kUpright, 32, 0, look, *pictures, line)}};
}

}  // namespace disc
