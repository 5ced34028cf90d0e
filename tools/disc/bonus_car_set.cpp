#include "tools/disc/bonus_car_set.h"

#include <array>
#include <stdexcept>

#include "tools/disc/projectile_set.h"
#include "tools/disc/text_format.h"
#include "tools/disc/text_pictures.h"

namespace disc {

namespace {

using Box = std::array<s16, 4>;  // {x, w, y, h} from the car's spot, facing -x
// The parts by kind 1-7: windows, front, doors, wheels; the car's second
// phase body.
const Box kPartBoxes[7] = {
    {4, 76, 62, 10},  {-84, 76, 62, 10}, {72, 24, 4, 40}, {-4, 76, 4, 58},
    {-96, 92, 4, 58}, {44, 28, 0, 16},   {-80, 28, 0, 16},
};
const Box kBodyBox = {-96, 192, 0, 64};
// Push rows of each character's block of four: the car's top and the area
// it holds the player off, in the first phase and once it is flattened.
const Box kPushRows[4] = {{-88, 176, 0, 72}, {-90, 180, 0, 72}, {-88, 176, 0, 56}, {-90, 180, 0, 56}};
constexpr u32 kPushBlocks = 15;

// The patterns of ours.
enum OwnPattern : u32 {
    kBase = kCarOwnPattern,
    kBaseFlat,
    kTumble0,
    kFragment0 = kTumble0 + 4,
    kParticle0 = kFragment0 + 13,
    kJumpSign = kParticle0 + 2,
    kOwnEnd
};
static_assert(kOwnEnd <= kCarStagePattern);

u32 partPattern(u32 kind, u32 level) { return kCarPartPattern + (kind - 1) * 8 + level; }

// The break-away of each kind: animation chix + 7.
constexpr u32 kBreakAway[7] = {67, 57, 7, 47, 37, 27, 17};

std::string endOn(u32 cg) { return text("label end\nframe type=255 ctr=1 cg=%u\ncmd comm_end 0 0 end\n", cg); }

// Poses and signals (sink or shake index) of the first phase's frames.
struct Beat {
    u32 pose, signal;
};
std::string beats(u32 a, std::initializer_list<Beat> bs, u32 last) {
    std::string s = text("anim a%u 2\n", a);
    // The car reads a frame's signal once, on the frame it starts: a record
    // per frame.
    for (Beat b : bs)
        for (int twice = 0; twice < 2; ++twice) s += text("frame type=%u ctr=1 cg=%u\n", b.signal, b.pose);
    return s + endOn(last);
}

std::string damage(u32 a) {
    // 80-85 off the car, 86-91 on it; odd ones hit from the other side;
    // light, medium, heavy by pairs.
    const bool on = a >= 86, mirror = a % 2;
    const u32 strength = ((a - 80) % 6) / 2, rest = on ? 18 : 9;
    const u32 tilt = 1 + strength;
    auto lean = [&](u32 by) { return on ? 18 - by : mirror ? 9 + by : 9 - by; };
    return beats(a, {{lean(tilt), 1 + strength}, {lean(tilt + 1), 4 + strength}, {lean(1), 1}, {rest, 4}, {rest, 0}},
                 rest);
}

std::string breakAway(u32 a, u32 kind) {
    std::string s = text("anim a%u 2\n", a);
    // A start at each pose; then it flickers out.
    for (u32 p = 0; p < 18; ++p) s += text("frame ctr=1 cg=%u\n", partPattern(kind, 7));
    for (u32 i = 0; i < 3; ++i) s += text("frame ctr=3 cg=%u\nframe ctr=3 cg=0\n", partPattern(kind, 7));
    return s + endOn(0);
}

std::string knockAway(u32 a) {
    std::string s = text("anim a%u 4\ncmd comm_rja 0 a%u land\nlabel loop\n", a, a);
    for (u32 i = 0; i < 4; ++i) s += text("frame ctr=3 cg=%u\n", kTumble0 + i);
    s += "cmd comm_end 0 0 loop\nlabel land\n";
    for (u32 type : {1, 2, 1}) s += text("frame type=%u ctr=4 cg=%u\n", type, kTumble0);
    s += text("frame ctr=8 cg=%u\n", kTumble0);
    return s + endOn(kTumble0);
}

std::string fragment(u32 a) {
    const u32 cg = kFragment0 + (a - 100);
    return text("anim a%u 2\ncmd comm_rja 0 a%u land\nlabel loop\n", a, a) +
           text("frame ctr=3 cg=%u\nframe ctr=3 cg=%u\ncmd comm_end 0 0 loop\n", cg, cg) +
           text("label land\nframe ctr=3 cg=%u\n", cg) + endOn(cg);
}

std::string loopOf(u32 a, u32 words, std::initializer_list<u32> cgs) {
    std::string s = text("anim a%u %u\nlabel loop\n", a, words);
    for (u32 cg : cgs) s += text("frame ctr=6 cg=%u\n", cg);
    return s + "cmd comm_end 0 0 loop\n";
}

// Returns the animation's text, or "" for a placeholder; `four` is set
// for 4-word ones.
std::string carAnimation(u32 a, bool* four) {
    *four = false;
    for (u32 k = 1; k <= 7; ++k)
        if (kBreakAway[k - 1] == a) return breakAway(a, k);
    if (a == 68) return loopOf(a, 2, {kBase});
    if (a == 69) return loopOf(a, 2, {kBaseFlat});
    if (a == 70) {
        *four = true;
        std::string s = text("anim a%u 4\n", a);
        for (u32 i = 0; i < 6; ++i) s += text("frame ctr=1 cg=%u hit=%u\n", kCarStagePattern + i, kCarBodyRow);
        return s + text("label end\nframe type=255 ctr=1 cg=%u hit=%u\ncmd comm_end 0 0 end\n", kCarStagePattern + 5,
                        kCarBodyRow);
    }
    if (a == 71) {
        *four = true;
        // Held in the air; the landing part bounces it on types 3 and 2.
        std::string s = text("anim a%u 4\nframe ctr=255 cg=%u\n", a, kCarStagePattern);
        for (u32 type : {3, 0, 2, 0}) s += text("frame type=%u ctr=4 cg=%u\n", type, kCarStagePattern);
        return s + endOn(kCarStagePattern);
    }
    // Stepped off: it rocks back to standing free; stepped on: it sinks.
    if (a == 76) return beats(a, {{12, 11}, {11, 12}, {10, 9}, {8, 10}, {9, 7}, {9, 8}, {9, 0}}, 9);
    if (a == 77) return beats(a, {{14, 2}, {16, 3}, {17, 4}, {18, 5}, {17, 6}, {18, 1}, {18, 0}}, 18);
    if (a >= 80 && a <= 91) return damage(a);
    if (a >= 92 && a <= 99) {
        *four = true;
        return knockAway(a);
    }
    if (a >= 100 && a <= 112) return fragment(a);
    if (a == 113) return loopOf(a, 2, {kParticle0, kParticle0 + 1});
    if (a == 114) return loopOf(a, 2, {kParticle0 + 1, kParticle0});
    if (a == 120) return text("anim a%u 2\nframe ctr=3 cg=%u\nframe ctr=3 cg=%u\n", a, kJumpSign, kJumpSign) + endOn(0);
    return "";
}

std::string animations() {
    std::string s = "table 0\n";
    u32 fourWord = 0, placeholders4 = 0;
    std::vector<bool> used(kCarAnimations);
    for (u32 a = 0; a < kCarAnimations; ++a) {
        bool four;
        used[a] = !carAnimation(a, &four).empty();
        if (used[a] && four) ++fourWord;
    }
    if (fourWord > kCarFourWord) throw std::logic_error("car set: too many 4-word animations");
    for (u32 a = 0; a < kCarAnimations; ++a) {
        bool four;
        const std::string t = carAnimation(a, &four);
        if (!t.empty()) {
            s += t;
            continue;
        }
        // The unused numbers keep the set's shape: 67 of 4-word records.
        const bool asFour = placeholders4 < kCarFourWord - fourWord;
        if (asFour) ++placeholders4;
        s += text("anim a%u %u\nframe ctr=1%s\ncmd comm_end 0 0 1\n", a, asFour ? 4 : 2, asFour ? " hit=1" : "");
    }
    if (fourWord + placeholders4 != kCarFourWord) throw std::logic_error("car set: not 67 of 4-word animations");
    return s;
}

std::string boxRow(const Box& b) { return text("%d %d %d %d 0 0 0 0 0 0 0 0 0 0 0 0", b[0], b[1], b[2], b[3]); }

void outline(std::vector<PlacedChip>* c, const Box& b) { outlineBox(c, b[0], b[2] + b[3], b[0] + b[1], b[2]); }

std::vector<TrsChip> labelled(const Box& b, const std::string& label, s32 top) {
    std::vector<PlacedChip> c = textChipsCentred(label, TextStyle::Small, b[0] + b[1] / 2, top);
    outline(&c, b);
    return chipList(c);
}

}  // namespace

const std::string& bonusCarSetText() {
    static const std::string s = [] {
        // Set A's tables follow its animation table.
        const std::string& a = projectileSetText();
        const size_t at = a.find("table stxy\n");
        if (at == std::string::npos) throw std::logic_error("car set: set A has no tables");
        return animations() + a.substr(at);
    }();
    return s;
}

std::string carBoxRows(const std::string& table) {
    std::string s;
    if (table == "hiit") {
        for (u32 k = 0; k < 7; ++k) s += text("row %u %u 0 0 0 0 0 0 0\n", kCarPartRow + k, kCarPartRow + k);
        s += text("row %u %u 0 0 0 0 0 0 0\n", kCarBodyRow, kCarBodyRow);
    } else if (table == "boda") {
        for (u32 k = 0; k < 7; ++k) s += text("row %u ", kCarPartRow + k) + boxRow(kPartBoxes[k]) + "\n";
        s += text("row %u ", kCarBodyRow) + boxRow(kBodyBox) + "\n";
    } else if (table == "hosa") {
        // Rows 1-60: each character's block starts at its row 4n + 1.
        for (u32 r = 1; r <= 4 * kPushBlocks; ++r) {
            const Box& b = kPushRows[(r - 1) % 4];
            s += text("row %u %d %d %d %d\n", r, b[0], b[1], b[2], b[3]);
        }
    }
    return s;
}

std::string carTablesSource() {
    std::string s =
        "// Generated by koval_mkdisc from tools/disc/bonus_car_set.cpp: the car's\n"
        "// part pictures and box-set rows, as the car's set holds them.\n"
        "#include \"Source/Game/presentation/bonus_car.h\"\n\n"
        "const u16 car_parts[7][8][kCarPoses][2] = {\n";
    for (u32 k = 1; k <= 7; ++k) {
        s += "    {\n";
        for (u32 l = 0; l < 8; ++l) {
            s += "        {";
            for (u32 p = 0; p < 18; ++p) s += text("%s{%u, %u}", p ? ", " : "", partPattern(k, l), kCarPartRow + k - 1);
            s += "},\n";
        }
        s += "    },\n";
    }
    return s + "};\n";
}

const std::map<u32, std::vector<TrsChip>>& carPictures() {
    static const std::map<u32, std::vector<TrsChip>> pictures = [] {
        std::map<u32, std::vector<TrsChip>> m;
        // Each part shows its kind in its box, and its line of the legend
        // above the car, so the seven read apart.
        for (u32 k = 1; k <= 7; ++k)
            for (u32 l = 0; l < 8; ++l) {
                const Box& b = kPartBoxes[k - 1];
                std::vector<PlacedChip> c =
                    textChips(text("PART %u LV %u", k, l), TextStyle::Small, -66, 94 + 15 * static_cast<s32>(7 - k));
                const std::vector<PlacedChip> n =
                    textChipsCentred(text("%u", k), TextStyle::Small, b[0] + b[1] / 2, b[2] + b[3] / 2 + 7);
                c.insert(c.end(), n.begin(), n.end());
                outline(&c, b);
                m[partPattern(k, l)] = chipList(c);
            }
        for (u32 i = 0; i < 6; ++i) m[kCarStagePattern + i] = labelled(kBodyBox, text("CAR %u", i), 88);
        m[kCarFrontOver] = labelled(kPartBoxes[2], "PART 3", 60);
        const Box base = {-100, 200, -8, 8}, flat = {-100, 200, -8, 4};
        m[kBase] = labelled(base, "BASE", -12);
        m[kBaseFlat] = labelled(flat, "BASE DOWN", -12);
        for (u32 i = 0; i < 4; ++i) {
            const Box tumble = {static_cast<s16>(-96 + 8 * i), 192, static_cast<s16>(8 * i), 48};
            m[kTumble0 + i] = labelled(tumble, "CAR AWAY", 80);
        }
        for (u32 i = 0; i < 13; ++i) m[kFragment0 + i] = labelled({-8, 16, -8, 16}, text("F%u", i), 24);
        for (u32 i = 0; i < 2; ++i) {
            std::vector<PlacedChip> c{{-4 - 4 * static_cast<s32>(i), 4, kCellShotSpark}};
            if (i) c.push_back({0, 8, kCellShotSpark});
            m[kParticle0 + i] = chipList(c);
        }
        m[kJumpSign] = textPicture("JUMP", TextStyle::Small);
        return m;
    }();
    return pictures;
}

}  // namespace disc
