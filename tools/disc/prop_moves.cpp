#include "tools/disc/prop_moves.h"

#include "tools/disc/demo_frames.h"

namespace disc {

namespace {

// A frame calling entry `e` with parameter `p`.
std::string calls(int e, int p, const std::string& more = "") { return text("%s effect=%d eftype=%d", more.c_str(), e, p); }

// Free on 0x40, ended on a held 255, under a label of the animation's own.
std::string endsAs(const char* label, Sprite k) {
    return hit(kFree, 4, k) + text("label %s\n", label) + frame(kEnds, 1, k) + text("cmd comm_end 0 0 %s\n", label);
}

// Down + medium punch: three placed objects (entry 12: kind 5 blinks on
// its own type 9 and ends on 255, kind 7 ends on its first typed frame,
// kind 20 ends when this move shows type 9), the companion (10) and a
// placed animation (28, kind 2); the strike, then the type 9.
std::string placing(int entry, int kind) {
    return attack(entry, text("placing_%d", entry), kCrouching, kind) + hit(0, 2, kCrouch) +
           hit(0, 1, kCrouch, calls(12, 5)) + hit(0, 1, kCrouch, calls(12, 7)) + hit(0, 1, kCrouch, calls(12, 20)) +
           hit(0, 2, kCrouch, calls(10, 0)) + hit(0, 4, kLowJab, calls(28, 2, starts(kMedium))) +
           hit(0, 10, kCrouch) + hit(9, 2, kCrouch) + hit(0, 6, kCrouch) + endsAs("end", kCrouch);
}

// Down + medium kick: the suction (14, kind 0 pulling) lives while the
// move runs, about 60 frames, and the particles (30, kind 13: still ones
// for 26 frames) with it.
std::string sucking(int entry, int kind) {
    return attack(entry, text("sucking_%d", entry), kCrouching, kind) + hit(0, 2, kCrouch) +
           hit(0, 2, kCrouch, calls(14, 0)) + hit(0, 2, kCrouch, calls(30, 13)) + hit(0, 20, kCrouchBreath) +
           hit(0, 4, kSweep, starts(kKickMedium)) + hit(0, 24, kCrouch) + endsAs("end", kCrouch);
}

// Down + light kick: the sprite copy (58) for the move, then the rose
// (45) thrown with a kick, whose spawn writes 1 into cmwk[0]: the script
// follows the throw through on it, and goes back at once without a rose.
std::string rose(int entry, int kind) {
    return attack(entry, text("rose_%d", entry), kCrouching, kind) + "cmd comm_wset 0 0 0\n" +
           hit(0, 2, kCrouch, calls(58, 0)) + hit(0, 3, kCrouch) + hit(0, 2, kSweep, calls(45, 0, starts(kKickLight))) +
           "cmd comm_wceq 0 1 thrown\n" + hit(0, 4, kCrouch) + endsAs("end", kCrouch) + "label thrown\n" +
           hit(0, 4, kSweep, starts(kKickLight)) + hit(0, 12, kCrouch) + endsAs("thrown_end", kCrouch);
}

// Jump + heavy kick: the walking creature (55, only while up is held), the
// cast-off prop (7) and the thrown pieces (40), then the kick and the fall.
std::string castOff(int entry, int kind) {
    const std::string name = text("cast_off_%d", entry);
    return attack(entry, name, kAirborne + 2, kind) + landsIn(4, name) + hit(0, 1, kTuck, calls(55, 0)) +
           hit(0, 1, kTuck, calls(7, 0)) + hit(0, 2, kTuck, calls(40, 0)) +
           hit(0, 5, kDive, starts(kJumpKickHeavy)) + hit(0, 12, kTuck) + flight(kFall) + hit(kFree, 3, kStand) +
           ending(kStand);
}

}  // namespace

void withPropMoves(int c, const FighterMoves& m, std::map<int, std::string>* t4) {
    if (c != 11) return;
    const struct {
        int posture, button;
        std::string (*make)(int entry, int kind);
    } kMoves[] = {{1, 1, placing}, {1, 4, sucking}, {1, 3, rose}, {2, 5, castOff}};
    for (const auto& k : kMoves)
        for (int v = kVariants - 1; v >= 0; --v) {
            // Every variant the same; a shared entry takes the first one's kind.
            const int entry = m.normal[k.posture][k.button][v].char_ix;
            (*t4)[entry] = k.make(entry, 2 * (k.button % 3) + (v != 0));
        }
}

}  // namespace disc
