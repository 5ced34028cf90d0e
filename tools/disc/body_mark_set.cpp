/*
 * Describes each mark as frames that name small pictures, and builds those pictures from chips
 * placed around the mark's origin. Both sides number a picture by its place in one enum and turn
 * that into a pattern through the same helper, so animations and pictures agree as long as both go
 * through it. Marks with an end part carry the index of that part's first record in their first
 * frame's type, which depends on the number of main frames.
 */
#include "tools/disc/body_mark_set.h"

#include <cmath>

namespace disc {

namespace {

constexpr const char* kTable = "_plef_char_table";

// The pictures, by pattern offset from kBodyMarkFirstPattern.
enum Picture : u32 {
    // The order fixes the pattern numbers, so a new entry shifts those after it. The stun and
    // pebble entries must stay consecutive, because they are reached by adding to the first of
    // their group.
    kFlame0, kFlame1, kFlame2, kFlameDying,
    kSmall0, kSmall1, kEmber,
    kBolt0, kBolt1, kBoltFade,
    kShard0, kShard1, kShardBreak,
    kFrost0, kFrost1, kFrostBreak,
    kStun0, kStun1, kStun2, kStun3,
    kDrop0, kDrop1,
    kPebble0, kPebble1, kPebble2, kDust,
    kPictures
};
// The 26 pictures take patterns 29860 to 29885; this stops the build if the list outgrows its
// range.
static_assert(kBodyMarkFirstPattern + kPictures - 1 <= kBodyMarkLastPattern);

u32 pat(u32 p) { return kBodyMarkFirstPattern + p; }

// Takes the enum offset, not the pattern number. Dust has no case of its own, so an entry added
// without one would also show dust.
std::vector<PlacedChip> pictureOf(u32 p) {
    switch (p) {
        case kFlame0: return {{-8, 14, kCellBodyFlame}, {-14, 22, kCellBodyFlame}, {-2, 24, kCellBodyFlame}};
        case kFlame1: return {{-8, 16, kCellBodyFlame}, {-12, 23, kCellBodyFlame}, {-4, 23, kCellBodyFlame}};
        case kFlame2: return {{-8, 14, kCellBodyFlame}, {-10, 24, kCellBodyFlame}, {-6, 22, kCellBodyFlame}};
        case kFlameDying:
            return {{-4, 8, kCellBodyFlameSmall}, {-10, 14, kCellBodyFlameSmall}, {2, 12, kCellBodyFlameSmall}};
        case kSmall0: return {{-8, 16, kCellBodyFlame}};
        case kSmall1: return {{-8, 18, kCellBodyFlame}, {-4, 24, kCellBodyFlameSmall}};
        case kEmber: return {{-4, 8, kCellBodyFlameSmall}, {2, 14, kCellBodyFlameSmall}};
        case kBolt0:
            return {{-8, 24, kCellBodyBolt}, {-8, 8, kCellBodyBolt}, {6, 20, kCellBodyStar}, {-16, 12, kCellBodyStar}};
        case kBolt1:
            return {{-10, 22, kCellBodyBolt}, {-6, 6, kCellBodyBolt}, {-18, 24, kCellBodyStar}, {8, 8, kCellBodyStar}};
        case kBoltFade: return {{-4, 16, kCellBodyStar}, {6, 8, kCellBodyStar}, {-14, 6, kCellBodyStar}};
        case kShard0: return {{-8, 8, kCellBodyShard}};
        case kShard1: return {{-10, 14, kCellBodyStar}, {-8, 8, kCellBodyShard}};
        case kShardBreak: return {{-10, 4, kCellBodyStar}, {2, 6, kCellBodyStar}, {-4, -2, kCellBodyStar}};
        case kFrost0: return {{-16, 12, kCellBodyShard}, {0, 12, kCellBodyShard}, {-8, 20, kCellBodyShard}};
        case kFrost1:
            return {{6, 22, kCellBodyStar}, {-16, 12, kCellBodyShard}, {0, 12, kCellBodyShard}, {-8, 20, kCellBodyShard}};
        case kFrostBreak:
            return {{-20, 8, kCellBodyShard}, {4, 6, kCellBodyShard}, {-6, 14, kCellBodyStar}, {10, 18, kCellBodyStar}};
        case kStun0: case kStun1: case kStun2: case kStun3: {
            // Four stars circling on a flat ring, a quarter of a step apart.
            std::vector<PlacedChip> out;
            // Each picture turns the ring by 22.5 degrees, so after four pictures every star
            // stands where its neighbour began and the loop closes without a jump. For kStun1 the
            // first star is at 22.5 degrees: its centre rounds to (18, 2) and its chip goes to
            // (14, 6).
            for (u32 k = 0; k < 4; ++k) {
                const double a = (static_cast<double>(p - kStun0) * 22.5 + k * 90.0) * 3.14159265358979 / 180.0;
                const s32 cx = static_cast<s32>(std::lround(20 * std::cos(a))), cy = static_cast<s32>(std::lround(6 * std::sin(a)));
                out.push_back({cx - 4, cy + 4, kCellBodyStar});
            }
            return out;
        }
        case kDrop0: return {{-4, 4, kCellBodyDrop}};
        case kDrop1: return {{-6, 6, kCellBodyDrop}, {2, 2, kCellBodyDrop}};
        case kPebble0: return {{-4, 4, kCellBodyPebble}};
        case kPebble1: return {{-6, 4, kCellBodyPebble}, {-2, 6, kCellBodyPebble}};
        case kPebble2: return {{-6, 6, kCellBodyPebble}, {-2, 6, kCellBodyPebble}, {-4, 9, kCellBodyPebble}};
        default: return {{-8, 6, kCellBodyDust}, {0, 6, kCellBodyDust}, {-4, 10, kCellBodyDust}};
    }
}

using Frames = std::vector<BuiltinFrame>;
// Takes an offset from the enum and stores the full pattern, so callers must not pass a pattern
// number.
BuiltinFrame f(u8 type, u8 steps, u32 picture) { return {type, steps, pat(picture)}; }

// `phases` shown `rounds` times from a first frame that registers the end
// part, then the frame of type 1 where the mark ends by itself and its
// last frame; the end part shows `end` and ends.
DrawnAnimation elemental(u32 animation, const std::vector<u32>& phases, u32 rounds, u8 steps, u32 end) {
    // Animation 18 has 3 phases in 3 rounds, so 9 frames and the 2 closing ones make 11; its first
    // type becomes 0x80 | 13, or 0x8D. The type is set last because it needs the final count,
    // which must stay at 125 or less to fit below bit 7. At least one phase frame is needed, or
    // the type 1 of the closing frame would be overwritten.
    Frames main;
    for (u32 r = 0; r < rounds; ++r)
        for (u32 p : phases) main.push_back(f(0, steps, p));
    main.push_back(f(1, 4, end));
    main.push_back(f(255, 1, end));
    // The end part's first record: after the main frames and their command.
    main.front().type = static_cast<u8>(0x80 | (main.size() + 2));
    return {kTable, animation, main, {f(0, 4, end), f(255, 1, end)}};
}

}  // namespace

std::vector<DrawnAnimation> bodyMarkAnimations() {
    // Phases times rounds times steps gives the time before the type 1 frame: 27 steps for
    // animation 18, 24 for 57 and 20 for 23.
    std::vector<DrawnAnimation> out = {
        elemental(18, {kFlame0, kFlame1, kFlame2}, 3, 3, kFlameDying),
        elemental(17, {kFlame2, kFlame1, kFlame0}, 2, 3, kFlameDying),
        elemental(57, {kSmall0, kSmall1}, 4, 3, kEmber),
        elemental(58, {kEmber, kSmall0}, 3, 3, kEmber),
        elemental(23, {kBolt0, kBolt1}, 5, 2, kBoltFade),
        elemental(14, {kShard0, kShard1}, 3, 4, kShardBreak),
        elemental(15, {kShard1, kShard0}, 3, 4, kShardBreak),
        elemental(16, {kShard0, kShard1}, 3, 5, kShardBreak),
        elemental(53, {kFrost0, kFrost1}, 3, 4, kFrostBreak),
    };
    // The stun circle loops: 3 turns the other way, 4 and 5 slower and faster.
    const u8 stunSteps[4] = {6, 6, 4, 8};
    for (u32 a = 2; a <= 5; ++a) {
        Frames fr;
        // Animation 3 takes the four pictures from last to first, which turns the ring backwards.
        // One pass lasts 24 steps for 2 and 3, 16 for 4 and 32 for 5.
        for (u32 k = 0; k < 4; ++k) fr.push_back(f(0, stunSteps[a - 2], kStun0 + (a == 3 ? 3 - k : k)));
        out.push_back({kTable, a, fr, {}});
    }
    // Drops hold one picture for 12 steps and then end; they have no end part, so no frame
    // registers one.
    for (u32 a : {8u, 9u}) {
        const u32 p = a == 8 ? kDrop0 : kDrop1;
        out.push_back({kTable, a, {f(0, 3, p), f(0, 3, p), f(0, 3, p), f(0, 3, p), f(255, 1, p)}, {}});
    }
    // Pebbles tumble until they land, then raise dust.
    for (u32 a = 85; a <= 87; ++a) {
        // Animations 85, 86 and 87 show one, two and three pebbles. The 4 in the first type
        // follows the same count as the elemental marks: 2 main frames plus 2. It has to change if
        // main frames are added or removed.
        const u32 p = kPebble0 + (a - 85);
        out.push_back({kTable, a, {f(0x80 | 4, 2, p), f(0, 2, p)}, {f(0, 3, kDust), f(0, 3, kDust), f(255, 1, kDust)}});
    }
    return out;
}

const std::vector<std::pair<u32, std::vector<TrsChip>>>& bodyMarkPictures() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The loop covers the whole enum, in rising pattern order.
    static const auto k = [] {
        std::vector<std::pair<u32, std::vector<TrsChip>>> out;
        for (u32 p = 0; p < kPictures; ++p) out.emplace_back(pat(p), chipList(pictureOf(p)));
        return out;
    }();
    return k;
}

}  // namespace disc
