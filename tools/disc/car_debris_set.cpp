/*
 * Builds the car game's debris data by rule and prints it as C++ source. fragmentSets() turns
 * counts and movement types into records, fragmentMotion() fills the motion rows those records
 * point at through ispix, and debrisTablesSource() writes both lists out as text. Records and rows
 * are tied by throwRow(), lowRow() and the row group constants, which both sides use, so a change
 * there moves both together. Nothing is random: repeated runs give the same text.
 */
#include "tools/disc/car_debris_set.h"

#include "tools/disc/text_format.h"

namespace disc {

namespace {

// Movement types of the game's fragment step.
enum Move : s16 { kBounce = 1, kLandPart = 2, kLandOnce = 3, kRestThenDrop = 4, kSignal = 5, kSmoke = 6,
                  kRestThenGo = 7, kBounceLoud = 8 };

// The motion row groups: throws that bounce, low fast throws, smoke, drops.
constexpr s16 kThrowRows = 40, kLowRows = 21, kSmokeFirst = 62, kSmokeRows = 11, kDropFirst = 73, kDropRows = 10;

// Row 3 is left to lowRow(). Row 0 belongs to no group: it stays zero for the records that set no
// ispix.
s16 throwRow(s16 j) { return j == 0 ? 1 : j == 1 ? 2 : static_cast<s16>(j + 2); }  // 1, 2, 4..41
s16 lowRow(s16 j) { return j == 0 ? 3 : static_cast<s16>(41 + j); }                 // 3, 42..61

// Varies the throws through remainders of j. For j = 11, xs starts at 960, becomes -480 because 11
// % 6 is 5, and gets xa 8 because 11 % 4 is 3; the y pair is 768 + 192 = 960 and -112 - 16 = -128.
std::array<s16, 4> throwMotion(s16 j) {
    s16 xs = static_cast<s16>(256 + 64 * (j % 12));
    if (j % 6 == 5) xs = static_cast<s16>(-xs / 2);  // some fly back
    // Opposes xs, so it has to follow the change of sign above.
    const s16 xa = j % 4 == 3 ? static_cast<s16>(xs > 0 ? -8 : 8) : 0;
    return {xs, xa, static_cast<s16>(768 + 96 * (j % 9)), static_cast<s16>(-112 - 8 * (j % 3))};
}

// Where a kind's pieces start, from the spawn point: {x, width, y, height}.
struct Area {
    s16 x, w, y, h;
};
Area areaOf(s16 kind, s16 set) {
    switch (kind) {
    case 0: return {-72, 144, 40, 48};
    case 3: return {56, 32, 72, 24};
    case 4: return {-56, 40, 64, 32};
    case 5: return {16, 40, 64, 32};
    // Special sets come here with kind -1, and set is then their number; set 4 starts in a higher,
    // narrower band.
    default: return set == 4 ? Area{-64, 128, 80, 32} : Area{-80, 160, 16, 64};
    }
}

FragmentRecord record(s16 kind, s16 level, s16 i, s16 n, s16 rno, bool entryBomb) {
    const bool special = kind < 0;
    const Area a = areaOf(kind, level);
    // Special sets count as kinds 8 and up, which keeps the seed positive. Kind 3, level 6, piece
    // 1 gives 33 + 42 + 5 = 80, and 80 % 40 picks throwRow(0), row 1.
    const s16 seed = static_cast<s16>((special ? 8 + level : kind) * 11 + level * 7 + i * 5);
    const s16 base = special ? static_cast<s16>(2 * level) : kind == 0 ? 0 : kind == 3 ? 5 : kind == 4 ? 7 : 10;
    FragmentRecord r{};
    r.rno = rno;
    // Steps of 3 through 13 animations repeat none within 13 pieces. Base 5, level 6, piece 1
    // gives 14 % 13 = 1, animation 101.
    r.cix = static_cast<s16>(kFirstFragmentAnimation + (base + i * 3 + level) % kFragmentAnimations);
    // Puts the piece in the middle of its share of the width: five pieces over -72 to 72 start at
    // -58, -29, 0, 28 and 57. n must not be 0.
    r.hx = static_cast<s16>(a.x + a.w * (2 * i + 1) / (2 * n));
    // Goes one step of eight down per piece and wraps round: at kind 0, level 1 the heights are
    // 46, 40, 88, 81.
    r.hy = static_cast<s16>(a.y + a.h * ((i * 7 + level) % 8) / 7);
    r.init_dsp = 1;
    r.doa = 2;
    r.pri_use = 0x01;
    r.hzr = -1;
    r.hzd = static_cast<s16>(i % 3);
    switch (rno) {
    case kBounce:
    case kBounceLoud:
        r.ispix = throwRow(static_cast<s16>(seed % kThrowRows));
        r.bau = static_cast<u8>(1 + seed % 3);
        r.kage_char = i % 3 == 2;
        if (i % 4 == 1) r.doa = 0;
        if (i % 4 == 3) {
            r.pri_use = 0xF1;  // rises behind the car
            r.hzr = 1;
        }
        break;
    case kLandOnce:
        r.ispix = lowRow(static_cast<s16>(seed % kLowRows));
        r.bau = 1;
        r.kage_char = i % 2;
        r.pri_use = 0x11;
        r.hzr = 0;
        r.hzd = 1;
        break;
    case kLandPart:
        r.ispix = throwRow(static_cast<s16>(seed % kThrowRows));
        r.gr1st = static_cast<s16>(16 + 4 * (i % 3));
        break;
    case kSmoke:
        r.ispix = static_cast<s16>(kSmokeFirst + seed % kSmokeRows);
        r.doa = 0;
        r.pri_use = 0x11;
        r.hzr = r.hzd = -2;
        r.bomb = 1;  // smoke comes only from a blow
        break;
    case kRestThenDrop:
        r.ispix = static_cast<s16>(kDropFirst + seed % kDropRows);
        r.pri_use = 0x00;
        r.hzr = r.hzd = -1;
        break;
    case kRestThenGo:
        // ispix stays 0 here, the motion row of zeros.
        r.pri_use = 0x00;
        r.hzr = r.hzd = -1;
        break;
    case kSignal:
        // Overrides the animation chosen above, whose formula stays within 100 to 112.
        r.cix = kPlayerHopAnimation;
        r.init_dsp = 0;
        r.doa = 0;
        break;
    }
    // Both changes below have to follow the switch. Kind 0 at level 5 has two pieces, smoke and a
    // loud bounce, and their cases set doa to 0.
    if (entryBomb) r.bomb = 1;
    // The wreck's last pieces stay where they land.
    if (kind == 0 && level == 5) r.doa = 1;
    return r;
}

// Walks a ten-step list from a start that shifts with kind and level: kind 3, level 6 starts at
// index 9 and wraps to 0, giving kRestThenGo and kBounce. The list has no kSignal, so the hop is
// left to the special sets. kind + level must not be negative.
FragmentSet kindSet(s16 kind, s16 level, s16 n, bool bomb) {
    static const s16 kMoves[10] = {kBounce,   kBounceLoud, kLandOnce,    kBounce, kLandPart,
                                   kSmoke,    kBounceLoud, kRestThenDrop, kBounce, kRestThenGo};
    FragmentSet s{kind, level, bomb, {}};
    for (s16 i = 0; i < n; ++i) s.records.push_back(record(kind, level, i, n, kMoves[(i + level + kind) % 10], bomb));
    return s;
}

// Marks the set by kind -1, which debrisTablesSource() tests for, and keeps its number in level.
// The entry flag is false, so among these records just the smoke carries bomb.
FragmentSet specialSet(s16 set, std::vector<s16> moves) {
    FragmentSet s{-1, set, false, {}};
    const s16 n = static_cast<s16>(moves.size());
    for (s16 i = 0; i < n; ++i) s.records.push_back(record(-1, set, i, n, moves[i], false));
    return s;
}

}  // namespace

const std::vector<FragmentSet>& fragmentSets() {
    static const std::vector<FragmentSet> sets = [] {
        // The counts and entry flags the game pins, by kind and level.
        struct Pinned {
            s16 kind, level, n;
            bool bomb;
        };
        static const Pinned pinned[] = {
            {0, 1, 5, false}, {0, 2, 4, false}, {0, 3, 5, false}, {0, 4, 2, false}, {0, 5, 2, false},
            {3, 6, 2, true},  {3, 7, 2, false},
            {4, 1, 2, true},  {4, 2, 3, false}, {4, 3, 3, false}, {4, 4, 3, false}, {4, 5, 2, true},
            {4, 6, 3, false}, {4, 7, 3, false},
            {5, 1, 3, false}, {5, 2, 3, false}, {5, 3, 4, false}, {5, 5, 8, true},  {5, 6, 3, false},
            {5, 7, 2, true},
        };
        std::vector<FragmentSet> v;
        for (const Pinned& p : pinned) v.push_back(kindSet(p.kind, p.level, p.n, p.bomb));
        // Before the lift, at its landing (with the player's hop), on the
        // landing's frame types 2 and 3, at the final blow.
        v.push_back(specialSet(0, {kBounce, kBounceLoud, kSmoke, kBounce, kLandOnce, kSmoke, kBounceLoud, kLandPart}));
        // Special sets are pushed in the order of their numbers, because ill_hahen_data is written
        // in list order and indexed by set number.
        v.push_back(specialSet(1, {kSmoke, kSmoke, kSignal, kSmoke, kBounce, kSmoke}));
        v.push_back(specialSet(2, {kLandOnce, kBounce, kBounceLoud, kLandOnce}));
        v.push_back(specialSet(3, {kBounce, kBounceLoud, kLandOnce, kSmoke, kBounce, kLandPart, kBounceLoud, kBounce,
                                   kLandOnce}));
        v.push_back(specialSet(4, {kBounceLoud, kBounceLoud, kBounce}));
        return v;
    }();
    return sets;
}

const std::vector<std::array<s16, 4>>& fragmentMotion() {
    static const std::vector<std::array<s16, 4>> rows = [] {
        // The four loops below cover rows 1 to 82, so row 0 keeps these zeros.
        std::vector<std::array<s16, 4>> v(kFragmentMotionRows, std::array<s16, 4>{0, 0, 0, 0});
        for (s16 j = 0; j < kThrowRows; ++j) v[throwRow(j)] = throwMotion(j);
        for (s16 j = 0; j < kLowRows; ++j)
            v[lowRow(j)] = {static_cast<s16>(768 + 64 * (j % 10)), -16, static_cast<s16>(256 + 64 * (j % 5)), -128};
        for (s16 j = 0; j < kSmokeRows; ++j)
            v[kSmokeFirst + j] = {static_cast<s16>(64 * (j % 4)), 0, static_cast<s16>(160 + 32 * (j % 3)), 0};
        for (s16 j = 0; j < kDropRows; ++j)
            v[kDropFirst + j] = {static_cast<s16>(128 * (j % 3)), 0, 0, static_cast<s16>(-96 - 8 * (j % 4))};
        // The rows the game pins.
        v[1] = {512, 0, 1280, -112};
        // Has to come after the loops, which have filled this row with {768, -16, 256, -128}
        // through lowRow(0).
        v[3] = {1536, 0, 0, -112};
        return v;
    }();
    return rows;
}

std::string debrisTablesSource() {
    std::string s =
        "// Generated by koval_mkdisc from tools/disc/car_debris_set.cpp: the car\n"
        "// game's fragment records, their entries and the fragments' motion rows.\n"
        "#include \"Source/Game/presentation/car_debris.h\"\n\n"
        "namespace {\n\n";
    auto name = [](const FragmentSet& set) {
        return set.kind < 0 ? text("p_ill_%02d", set.level) : text("p_%02d_lv_%02d", set.kind, set.level);
    };
    // The record arrays are written first because the entry tables further down refer to them by
    // name.
    for (const FragmentSet& set : fragmentSets()) {
        s += "const HAHEN_RECORD " + name(set) + text("[%zu] = {\n", set.records.size());
        // The text is a plain brace initialiser, so the values must keep the order in which
        // FragmentRecord declares them. tmt is 0, as record() does not set it.
        for (const FragmentRecord& r : set.records)
            s += text("    {%d, %d, %d, %d, %d, %d, 0x%02X, %u, %d, %u, %u, %u, %u, %d, %d},\n", r.rno, r.cix, r.hx, r.hy,
                      r.hzr, r.hzd, r.pri_use, r.bomb, r.ispix, r.bau, r.kage_char, r.doa, r.init_dsp, r.tmt, r.gr1st);
        s += "};\n";
    }
    s += "\n}  // namespace\n\nconst HAHEN_ENTRY hahen_data[8][8] = {\n";
    // The first index is the level, the second the kind. A pair without a set gets the empty
    // entry, and special sets match none of the pairs.
    for (s16 level = 0; level < static_cast<s16>(kFragmentLevels); ++level) {
        s += "    {";
        for (s16 kind = 0; kind < static_cast<s16>(kFragmentKinds); ++kind) {
            std::string e = "{0, 0, nullptr}";
            for (const FragmentSet& set : fragmentSets())
                if (set.kind == kind && set.level == level)
                    e = text("{%zu, %d, ", set.records.size(), set.bomb ? 1 : 0) + name(set) + "}";
            s += (kind ? ", " : "") + e;
        }
        s += "},\n";
    }
    s += "};\n\nconst HAHEN_ENTRY ill_hahen_data[5] = {\n";
    for (const FragmentSet& set : fragmentSets())
        if (set.kind < 0) s += text("    {%zu, 0, ", set.records.size()) + name(set) + "},\n";
    // The sizes in the text are literals: 83 has to match kFragmentMotionRows, as [8][8] has to
    // match the level and kind counts.
    s += "};\n\nconst s16 k2_kidou[83][4] = {\n";
    const auto& rows = fragmentMotion();
    for (u32 i = 0; i < rows.size(); ++i)
        s += text("    {%d, %d, %d, %d},  // %u\n", rows[i][0], rows[i][1], rows[i][2], rows[i][3], i);
    return s + "};\n";
}

}  // namespace disc
