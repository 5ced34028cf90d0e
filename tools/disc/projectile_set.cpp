#include "tools/disc/projectile_set.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "tools/disc/bonus_car_set.h"
#include "tools/disc/text_format.h"

namespace disc {

namespace {

// How each projectile looks and what its frames' boxes are.
enum Style : u8 { kSmall, kBig, kWave, kRock, kFalling, kPillar, kOrb, kBurst, kStyles };

// Body and attack box {x, w, y, h} of each style (box-set row style + 1),
// facing -x; x is never 0, which readers take for no box.
struct StyleBoxes {
    std::array<s16, 4> body, attack;
};
const StyleBoxes kBoxes[kStyles] = {
    {{-14, 28, -14, 28}, {-12, 24, -12, 24}},  // small fireball
    {{-22, 44, -22, 44}, {-20, 40, -20, 40}},  // big fireball
    {{-14, 28, -8, 64}, {-12, 24, -8, 60}},    // wave along the floor
    {{-16, 32, -16, 32}, {-14, 28, -14, 28}},  // rock
    {{-18, 36, -18, 36}, {-16, 32, -16, 32}},  // falling object
    {{-12, 24, 0, 80}, {-10, 20, 0, 76}},      // pillar
    {{-10, 20, -10, 20}, {-8, 16, -8, 16}},    // orb
    {{-24, 48, 0, 48}, {-22, 44, 0, 44}},      // burst
};

// Attack-data rows 1-12 {reaction, level, mkh_ix, but_ix, dipsw, guard,
// dir, free, pow, impact, piyo, ng_type, hs_me, hs_you, hit_mark,
// dmg_mark}: strength 1-4 picks the reaction, level and power, a hit mark
// of the groups 13-44 (the burst marks) or 45-60 (the shaking ones) of that
// strength and the guard mark of that strength; guard 0x7F is every guard
// and parry with chip damage; ng_type 0x70 hits fighters, projectiles and
// the breakable objects. Rows 11 and 12 reflect projectiles (dipsw 0x02).
const u8 kAttacks[13][16] = {
    {},
    {33, 0, 0, 1, 0, 0x7F, 0, 0, 10, 12, 0x71, 0x70, 6, 10, 13, 1},  // light fireball
    {34, 1, 0, 1, 0, 0x7F, 0, 0, 14, 12, 0x72, 0x70, 6, 12, 18, 2},  // medium
    {35, 2, 0, 1, 0, 0x7F, 0, 0, 18, 16, 0x72, 0x70, 8, 14, 23, 3},  // heavy
    {36, 3, 0, 1, 0, 0xBF, 0, 0, 24, 20, 0x73, 0x70, 8, 16, 28, 4},  // super
    {34, 1, 0, 1, 0, 0x7F, 0, 0, 14, 12, 0x72, 0x70, 6, 12, 30, 2},  // wave
    {35, 2, 0, 1, 0, 0x7F, 0, 0, 18, 16, 0x72, 0x70, 8, 14, 47, 3},  // rock
    {36, 3, 0, 1, 0, 0xBF, 0, 0, 24, 20, 0x73, 0x70, 8, 16, 56, 4},  // falling object
    {35, 2, 0, 1, 0, 0x7F, 0, 0, 18, 16, 0x72, 0x70, 8, 14, 51, 3},  // burst
    {34, 1, 0, 1, 0, 0x7F, 0, 0, 14, 12, 0x72, 0x70, 6, 12, 38, 2},  // pillar
    {33, 0, 0, 1, 0, 0x7F, 0, 0, 10, 12, 0x71, 0x70, 6, 10, 41, 1},  // orb
    {34, 1, 0, 1, 2, 0x7F, 0, 0, 14, 12, 0x72, 0x70, 6, 12, 34, 2},  // reflecting wave
    {35, 2, 0, 1, 2, 0x7F, 0, 0, 18, 16, 0x72, 0x70, 8, 14, 59, 3},  // reflecting fireball
};

// The patterns: two phases of each flight style, three of the burst, then
// the small ring, the wide ring and the sparks of the vanishing frames.
constexpr u32 kBurstPattern = 2 * kBurst, kRingPattern = kBurstPattern + 3, kWidePattern = kRingPattern + 1,
              kSparkPattern = kWidePattern + 1;
static_assert(kSparkPattern + 1 == kProjectilePatterns);
u32 pattern(u32 k) { return kProjectileFirstPattern + k; }

// A run of animations: a block (a flight and its four vanishings: end of
// life, clean hit, defended, clash), flights alone, one-shot bursts with
// boxes, or vanishings alone.
enum class Form : u8 { kBlock, kFlight, kBurstShot, kVanish };
struct Run {
    u32 first;
    Form form;
    Style style;
    u8 attack;
    u8 count = 1;
    u8 mark = 0;    // frame type the kind reads: 20 re-aim (kind 7), 10 speed up (kind 12)
    u8 kind = 8;    // the header's kind_of_waza: 8 gives at_koa 16, 32 gives 128
    bool once = false;  // a flight that plays once and ends (kind 1's bursts stay put)
    bool renews = true;  // each round of the loop starts the attack anew
};
const Run kRuns[] = {
    {0, Form::kBlock, kSmall, 1},
    {5, Form::kBlock, kSmall, 2},
    {10, Form::kBlock, kPillar, 9, 1, 0, 8, true},
    {15, Form::kBlock, kOrb, 10},
    {20, Form::kBlock, kBig, 3},
    {25, Form::kFlight, kRock, 6, 2, 0, 8, false, false},  // the summoned rocks: armed by their owner
    {27, Form::kBlock, kBig, 4},
    {32, Form::kBlock, kSmall, 2},
    {37, Form::kBlock, kWave, 5},
    {42, Form::kBlock, kSmall, 3},
    {47, Form::kBlock, kWave, 5},
    {52, Form::kBlock, kRock, 6},
    {57, Form::kBlock, kBig, 3},
    {62, Form::kBlock, kWave, 5},
    {67, Form::kBlock, kBig, 12},
    {72, Form::kFlight, kRock, 6, 1, 0, 8, false, false},
    {73, Form::kFlight, kOrb, 10},
    {74, Form::kBlock, kSmall, 1},
    {79, Form::kBlock, kFalling, 7},
    {84, Form::kBlock, kFalling, 7},
    {89, Form::kBlock, kSmall, 2},
    {94, Form::kBlock, kWave, 11},
    {99, Form::kBlock, kBig, 3},
    {104, Form::kBlock, kOrb, 10, 1, 20},
    {109, Form::kBlock, kSmall, 1},
    {114, Form::kBlock, kWave, 5},
    {119, Form::kBlock, kBig, 4},
    {124, Form::kBlock, kWave, 11},
    {129, Form::kBlock, kSmall, 2},
    {134, Form::kBurstShot, kBurst, 8, 4, 0, 32},
    {138, Form::kBlock, kSmall, 3},
    {143, Form::kBlock, kBig, 12, 1, 10},
    {148, Form::kBlock, kSmall, 2},
    {153, Form::kBurstShot, kBurst, 8, 3},
    {156, Form::kFlight, kFalling, 7, 1, 0, 32},
    {157, Form::kVanish, kBurst, 0},
    {158, Form::kBurstShot, kBurst, 8, 10},
    {168, Form::kFlight, kSmall, 1, 2},
    {170, Form::kBlock, kPillar, 9, 1, 0, 32, true},
    {175, Form::kFlight, kPillar, 9, 28, 0, 32, true},
    {203, Form::kBurstShot, kBurst, 8, 1, 0, 32},
    {204, Form::kFlight, kOrb, 10, 13},
    {217, Form::kFlight, kPillar, 9, 1, 0, 8, true},
    {218, Form::kFlight, kSmall, 1, 7},
    {225, Form::kVanish, kBurst, 0},
};

// A looping flight: the attack starts anew with each round of the loop,
// so a durable projectile can strike again (the summoned rocks' never: the
// rock arms itself when its owner attacks). Rocks take eight steps, since
// they start at a random one of the first seven. A flight played once
// rises through six frames and ends on 255.
std::string flight(u32 a, const Run& r) {
    const u32 row = r.style + 1u;
    const u32 p0 = pattern(2 * r.style), p1 = p0 + 1;
    std::string s = text("anim a%u 4 kind=%u\n", a, r.kind);
    if (r.mark == 10) s += text("frame type=10 ctr=2 cg=%u hit=%u att=-%u\n", p0, row, r.attack);
    s += "label loop\n";
    const u32 steps = r.style == kRock ? 8 : r.once ? 6 : 4, ctr = r.style == kRock ? 2 : 4;
    for (u32 i = 0; i < steps; ++i) {
        const std::string type = i == 0 && r.mark == 20 ? "type=20 " : "";
        s += text("frame %sctr=%u cg=%u hit=%u att=%s%u\n", type.c_str(), ctr, i % 2 ? p1 : p0, row,
                  i || !r.renews ? "" : "-", r.attack);
    }
    if (r.once) return s + text("label end\nframe type=255 ctr=1 cg=%u\ncmd comm_end 0 0 end\n", p1);
    return s + "cmd comm_end 0 0 loop\n";
}

// A one-shot burst with boxes, ending on 255 in the sparks.
std::string burst(u32 a, const Run& r) {
    std::string s = text("anim a%u 4 kind=%u\n", a, r.kind);
    for (u32 i = 0; i < 3; ++i)
        s += text("frame ctr=4 cg=%u hit=%u att=%s%u\n", pattern(kBurstPattern + i), kBurst + 1u, i ? "" : "-",
                  r.attack);
    return s + text("label end\nframe type=255 ctr=1 cg=%u\ncmd comm_end 0 0 end\n", pattern(kSparkPattern));
}

// A vanishing without boxes, ending on 255: by its role in its block.
std::string vanish(u32 a, u32 role) {
    static const u32 kSteps[5][3][2] = {
        {{kRingPattern, 3}, {kWidePattern, 3}, {kSparkPattern, 2}},  // alone: as the end of life
        {{kRingPattern, 3}, {kWidePattern, 3}, {kSparkPattern, 2}},  // end of life: a ring fades out
        {{kSparkPattern, 2}, {kWidePattern, 3}, {kSparkPattern, 3}},  // clean hit: sparks fly
        {{kRingPattern, 4}, {kRingPattern, 2}, {kSparkPattern, 3}},   // defended: a small ring
        {{kWidePattern, 3}, {kSparkPattern, 3}, {kWidePattern, 2}},   // clash: a wide ring and sparks
    };
    std::string s = text("anim a%u 2\n", a);
    for (const auto& st : kSteps[role]) s += text("frame ctr=%u cg=%u\n", st[1], pattern(st[0]));
    return s + text("label end\nframe type=255 ctr=1 cg=%u\ncmd comm_end 0 0 end\n", pattern(kSparkPattern));
}

std::string animations() {
    std::string s = "table 0\n";
    u32 next = 0, four = 0;
    for (const Run& r : kRuns) {
        if (r.first != next) throw std::logic_error("projectile animations: a gap before " + std::to_string(r.first));
        for (u32 i = 0; i < r.count; ++i) {
            switch (r.form) {
                case Form::kBlock:
                    s += flight(next++, r);
                    for (u32 role = 1; role <= 4; ++role) s += vanish(next++, role);
                    ++four;
                    break;
                case Form::kFlight: s += flight(next++, r), ++four; break;
                case Form::kBurstShot: s += burst(next++, r), ++four; break;
                case Form::kVanish: s += vanish(next++, 0); break;
            }
        }
    }
    if (next != kProjectileAnimations || four != kProjectileFourWord)
        throw std::logic_error("projectile animations: not 226 with 104 of 4-word records");
    return s;
}

std::string boxRow(const std::array<s16, 4>& b) {
    return text("%d %d %d %d 0 0 0 0 0 0 0 0 0 0 0 0", b[0], b[1], b[2], b[3]);
}

std::string tables() {
    std::string s = "table stxy\nrow 0 0 0\ntable mvxy\n";
    const auto& mv = projectileMotion();
    for (u32 r = 0; r < mv.size(); ++r)
        s += text("row %u %d %d %d %d %d %d\n", r, mv[r][0], mv[r][1], mv[r][2], mv[r][3], mv[r][4], mv[r][5]);
    // Box-set row n + 1 holds style n's body and attack boxes.
    s += "table hiit\nrow 0\n";
    for (u32 n = 0; n < kStyles; ++n) s += text("row %u %u 0 0 0 0 0 %u 0\n", n + 1, n + 1, n + 1);
    s += carBoxRows("hiit");
    s += "table boda\nrow 0\n";
    for (u32 n = 0; n < kStyles; ++n) s += text("row %u ", n + 1) + boxRow(kBoxes[n].body) + "\n";
    s += carBoxRows("boda");
    s += "table hana\nrow 0\ntable cata\nrow 0\ntable caua\nrow 0\ntable atta\nrow 0\n";
    for (u32 n = 0; n < kStyles; ++n) s += text("row %u ", n + 1) + boxRow(kBoxes[n].attack) + "\n";
    s += "table hosa\nrow 0\n" + carBoxRows("hosa") + "table atit\nrow 0\n";
    for (u32 n = 1; n < 13; ++n) {
        s += text("row %u", n);
        for (u8 v : kAttacks[n]) s += text(" %u", v);
        s += "\n";
    }
    return s;
}

// --- The rows ---

ProjectileRow row(u8 kind, u8 chix, u8 vanishBlock, s16 def, s16 life, s16 hx, s16 hy, u8 data00, u8 c1, u8 c2,
                  u8 kage = 0) {
    ProjectileRow r{};
    r.my_wkid = 4;
    r.koa = 16;
    r.kind_of_tama = kind;
    r.kage_index = kage;
    r.chix = chix;
    r.ernm = static_cast<u8>(vanishBlock + 1);
    r.erht = static_cast<u8>(vanishBlock + 2);
    r.erdf = static_cast<u8>(vanishBlock + 3);
    r.erex = static_cast<u8>(vanishBlock + 4);
    r.col_1p = c1;
    r.col_2p = c2;
    r.data00 = data00;
    r.disp_type = 1;
    r.def_power = def;
    r.life_time = life;
    r.hos_x = hx;
    r.hos_y = hy;
    return r;
}
// A flight of block `b` with the block's own vanishings.
ProjectileRow block(u8 kind, u8 b, s16 def, s16 life, s16 hx, s16 hy, u8 data00, u8 c1, u8 c2, u8 kage = 0) {
    return row(kind, b, b, def, life, hx, hy, data00, c1, c2, kage);
}
// Every animation the same one (kinds that end with their animation).
ProjectileRow single(u8 kind, u8 a, u8 vanish, s16 def, s16 hx, s16 hy, u8 data00, u8 c1, u8 c2) {
    ProjectileRow r = row(kind, a, 0, def, 999, hx, hy, data00, c1, c2);
    r.ernm = r.erht = r.erdf = r.erex = vanish;
    return r;
}

// The rows the game's data pins.
ProjectileRow given(s16 wkid, u8 waza, u8 vsr, u16 koa, u8 kind, u8 kage, u8 chix, u8 ernm, u8 erht, u8 erdf,
                    u8 erex, u8 c1, u8 c2, u8 d0, u8 d1, u8 disp, s16 def, s16 life, s16 hx, s16 hy) {
    return {wkid, waza, vsr, koa, kind, kage, chix, ernm, erht, erdf, erex, c1, c2, d0, d1, disp, def, life, hx, hy, 0, 0};
}

std::vector<ProjectileRow> makeRows() {
    std::vector<ProjectileRow> t(kProjectileRows);
    auto each = [&](u32 a, u32 b, auto f) {
        for (u32 r = a; r <= b; ++r) t[r] = f(r);
    };
    const u8 kPairs[4][2] = {{13, 14}, {15, 16}, {19, 20}, {21, 22}};
    auto u = [](u32 v) { return static_cast<u8>(v); };
    auto s = [](s32 v) { return static_cast<s16>(v); };
    // Fireballs at chest height; character 0 throws rows in left/right pairs.
    each(0, 1, [&](u32) { return block(0, 0, 384, 999, -64, 66, 0, 11, 12, 1); });
    each(2, 3, [&](u32) { return block(0, 74, 640, 999, -64, 66, 3, 17, 18, 3); });
    each(4, 11, [&](u32 r) {
        ProjectileRow x = row(0, u(r < 11 ? 218 + r - 4 : 5), 5, 384, 999, -72, s(64 + 2 * (r % 3)), u(1 + (r - 4) % 4),
                              kPairs[r % 4][0], kPairs[r % 4][1], 1);
        return x;
    });
    each(12, 14, [&](u32) { return block(0, 27, 384, 120, -104, 66, 12, 2, 3, 4); });
    for (u32 r = 0; r <= 14; ++r) t[r].waza_num = r < 12 ? 29 : 30;
    // Homing shots: they start straight ahead (direction 64) or a little up (56).
    t[15] = block(6, 15, 384, 999, -60, 66, 2, 6, 7);
    t[15].data01 = 64;
    each(16, 19, [&](u32 r) { return block(0, u(r < 18 ? 0 : 5), 384, 999, -56, 60, u(4 + (r - 15) % 4), 23, 24); });
    // Bursts that stay where they start.
    each(20, 23, [&](u32 r) { return block(1, 10, 128, 0, s(-16 - 8 * (r - 20)), 0, 59, 6, 7); });
    // The rocks: fly in 20 frames, off 30, home 12 after an attack, recoil
    // 10 after a hit, attack flights of 10.
    each(24, 35, [&](u32 r) {
        ProjectileRow x = row(2, u(r < 28 ? 25 : r < 32 ? 26 : 72), 52, 256, 10, 12, 10, 20, 8, 9);
        x.my_wkid = 2;
        x.data01 = 30;
        return x;
    });
    each(36, 43, [&](u32 r) { return block(0, 20, 640, 999, -80, 70, u(8 + (r - 36) % 4), 28, 29, 2); });
    each(44, 47, [&](u32) { return block(9, 32, 640, 999, -64, 50, 14, 11, 12); });
    // Rolling waves and rocks that bounce back when defended.
    each(48, 51, [&](u32 r) { return block(3, 37, 384, 999, -40, 8, u(17 + (r - 48) % 3), 13, 14); });
    t[52] = block(0, 0, 384, 999, -64, 66, 22, 15, 16);
    each(53, 56, [&](u32 r) { return block(9, 42, 384, 999, -72, 56, u(23 + r - 53), 17, 18); });
    each(57, 74, [&](u32 r) {
        const bool wave = r <= 65;
        ProjectileRow x = block(3, u(wave ? 47 : 52), s(r % 9 >= 6 ? 640 : 384), 999, -48, s(wave ? 8 : 24),
                                u(27 + (r - 57) % 4), u(wave ? 19 : 21), u(wave ? 20 : 22));
        if (r <= 62) x.my_wkid = 2;
        return x;
    });
    each(75, 80, [&](u32 r) {
        static const u8 kRows[6] = {31, 34, 35, 36, 37, 38};
        return block(0, 57, 384, 999, -88, 72, kRows[r - 75], 30, 31);
    });
    t[82] = block(3, 62, 384, 999, -40, 8, 39, 13, 14);
    each(83, 85, [&](u32 r) { return block(0, 62, 384, 999, -64, 8, u(40 + r - 83), 15, 16); });
    t[86] = block(16, 67, 640, 999, -70, 60, 43, 32, 33);
    // Falling in from above the screen.
    each(87, 103, [&](u32 r) {
        return block(5, u(r <= 95 ? 79 : 84), 384, 999, s(-40 - 8 * (r % 4)), 0, u(120 + r % 4), 25, 26, 2);
    });
    each(104, 109, [&](u32 r) { return block(0, 89, 384, 999, -64, 40, u(44 + r - 104), 11, 12); });
    each(110, 113, [&](u32 r) { return block(8, 94, 640, 999, -56, 8, u(50 + r - 110), 34, 35); });
    each(114, 121, [&](u32 r) {
        static const u8 kRows[8] = {54, 55, 61, 62, 63, 64, 65, 66};
        return block(0, 99, 384, 999, -96, 60, kRows[r - 114], 17, 18);
    });
    t[122] = row(6, 73, 15, 384, 999, -60, 60, 2, 6, 7);
    t[122].data01 = 56;
    // Re-aiming shots: four motion rows in turn from data00.
    each(123, 126, [&](u32 r) { return block(7, 104, 640, 90, -56, 64, u(130 + 4 * (r - 123)), 28, 29); });
    each(127, 132, [&](u32 r) { return block(0, 109, 384, 999, -64, 36, u(67 + r - 127), 19, 20); });
    each(133, 134, [&](u32 r) { return block(3, 114, 384, 999, -40, 8, u(73 + r - 133), 21, 22); });
    each(135, 138, [&](u32 r) { return block(0, 119, 640, 999, -100, 66, u(75 + r - 135), 2, 3); });
    each(139, 142, [&](u32 r) { return block(8, 124, 384, 999, -56, 8, u(79 + r - 139), 34, 35); });
    each(143, 154, [&](u32 r) { return block(0, 129, 384, 999, -64, s(44 + 2 * (r % 6)), u(83 + r - 143), 23, 24); });
    // Bursts that end with their animation and take no hit.
    each(155, 158, [&](u32 r) {
        ProjectileRow x = single(10, u(134 + r - 155), u(134 + r - 155), 0, -48, 0, 0, 25, 26);
        x.koa = 128;
        x.vs_refrect = 1;
        return x;
    });
    each(160, 167, [&](u32 r) { return block(0, 138, 384, 999, -64, 52, u(95 + r - 160), 30, 31); });
    // A series of pillars further and further ahead.
    each(169, 197, [&](u32 r) {
        ProjectileRow x = row(1, u(r < 197 ? 175 + r - 169 : 202), 170, 128, 999, s(-64 - 8 * (r - 168)), 0, 59, 0, 0);
        x.koa = 128;
        return x;
    });
    each(198, 201, [&](u32 r) { return block(0, 148, 384, 999, -64, 62, u(103 + r - 198), 11, 12); });
    t[202] = block(12, 143, 640, 999, -72, 60, 107, 13, 14);
    t[202].data01 = 33;
    each(203, 206, [&](u32 r) { return block(0, 148, 384, 999, -68, 58, u(108 + r - 203), 15, 16); });
    t[207] = block(12, 143, 384, 999, -72, 70, 112, 17, 18);
    t[207].data01 = 32;
    each(208, 211, [&](u32 r) {
        static const u8 kRows[4] = {113, 115, 116, 117};
        return row(0, 168, 0, 384, 999, -64, 48, kRows[r - 208], 19, 20);
    });
    // Objects shown at the opponent while the owner attacks, and parts.
    for (u32 r : {212u, 223u, 224u, 225u}) {
        const u8 a = u(r == 212 ? 153 : r == 225 ? 158 : 154 + r - 223);
        t[r] = single(13, a, 225, 384, 0, 0, u(r == 224 ? 0 : 1), 21, 22);
        t[r].my_wkid = 2;
    }
    each(213, 221, [&](u32 r) { return single(14, u(159 + r - 213), 225, 640, -32, 40, 0, 23, 24); });
    t[226] = row(1, 217, 10, 128, 0, -24, 0, 59, 6, 7);
    // Placed 40 pixels left of the opponent, facing it (odd rows), or
    // carried with the owner's motion (even rows, which no offset moves).
    each(227, 239, [&](u32 r) {
        static const u8 kRows[13] = {118, 119, 124, 125, 126, 127, 128, 129, 146, 148, 149, 150, 151};
        const bool placed = r % 2;
        ProjectileRow x = row(15, u(204 + r - 227), 15, 640, 120, s(placed ? -40 : 0), s(placed ? 40 : 0),
                              kRows[r - 227], 28, 29);
        x.data01 = placed ? 0 : 1;
        return x;
    });
    each(240, 242, [&](u32 r) { return row(0, 169, 5, 384, 999, -64, 66, u(r < 242 ? 152 + r - 240 : 0), 30, 31); });
    // The rows pinned by the game, kept as they are.
    t[0] = given(4, 29, 0, 16, 0, 1, 0, 1, 2, 3, 4, 11, 12, 0, 0, 1, 384, 999, -64, 66);
    t[3] = given(4, 29, 0, 16, 0, 3, 74, 75, 76, 77, 78, 17, 18, 3, 0, 1, 640, 999, -64, 66);
    t[12] = given(4, 30, 0, 16, 0, 4, 27, 28, 29, 30, 31, 2, 3, 12, 0, 1, 384, 120, -104, 66);
    t[20] = given(4, 0, 0, 16, 1, 0, 10, 11, 12, 13, 14, 6, 7, 59, 0, 1, 128, 0, -16, 0);
    t[81] = given(4, 0, 0, 4, 4, 6, 74, 74, 74, 74, 74, 8, 9, 60, 0, 1, 256, 999, -18, 14);
    t[159] = given(4, 0, 1, 128, 11, 0, 156, 157, 157, 157, 157, 30, 31, 114, 0, 1, 28784, 999, -90, 5);
    t[168] = given(4, 0, 0, 128, 1, 0, 170, 171, 172, 173, 174, 0, 0, 0, 0, 1, 128, 999, -64, 0);
    t[222] = given(4, 0, 1, 128, 10, 0, 203, 203, 203, 203, 203, 25, 26, 0, 0, 1, 0, 999, 0, 0);
    return t;
}

// --- The pictures ---

void fill(std::vector<PlacedChip>* chips, const std::array<s16, 4>& b) {
    // Solid cells 6 apart, so each one's filtered edge lies on its neighbour.
    const s32 right = b[0] + b[1], bottom = b[2];
    for (s32 top = b[2] + b[3];; top -= 6) {
        for (s32 x = b[0];; x += 6) {
            chips->push_back({std::max<s32>(b[0], std::min(x, right - 8)),
                              std::min<s32>(b[2] + b[3], std::max(top, bottom + 8)), kCellShotFill});
            if (x + 8 >= right) break;
        }
        if (top - 8 <= bottom) break;
    }
}

void outline(std::vector<PlacedChip>* chips, const std::array<s16, 4>& b) {
    outlineBox(chips, b[0], b[2] + b[3], b[0] + b[1], b[2], kCellShotLineH, kCellShotLineV);
}

// A flight frame: the flames or sparks that trail it first, then the
// attack box filled and the body box outlined.
std::vector<TrsChip> flightPicture(Style st, u32 phase) {
    const StyleBoxes& b = kBoxes[st];
    std::vector<PlacedChip> c;
    const s32 right = b.body[0] + b.body[1], top = b.body[2] + b.body[3];
    const s32 mid = b.body[2] + b.body[3] / 2;
    const s32 p = static_cast<s32>(phase);
    switch (st) {
        case kWave:
        case kPillar:  // flames licking up from the top
            c.push_back({b.body[0] + 4 * p, top + 12 + 4 * p, kCellShotDisc});
            c.push_back({right - 12 - 4 * p, top + 6 + 4 * (1 - p), kCellShotDisc});
            break;
        case kRock:  // chips flying off its corners
            c.push_back({p ? b.body[0] - 6 : right - 2, top + 6, kCellShotSpark});
            c.push_back({p ? right - 2 : b.body[0] - 6, b.body[2] + 2, kCellShotSpark});
            break;
        case kOrb:  // a spark circling it
            c.push_back({p ? right : b.body[0] - 8, p ? b.body[2] + 2 : top + 6, kCellShotSpark});
            break;
        default:  // flames trailing behind (+x: it flies towards -x)
            c.push_back({right - 6 + 4 * p, mid + 8 + 3 * p, kCellShotDisc});
            c.push_back({right + 6 + 4 * p, mid + 12 - 4 * p, kCellShotDisc});
            break;
    }
    fill(&c, b.attack);
    outline(&c, b.body);
    return chipList(c);
}

std::vector<TrsChip> burstPicture(u32 phase) {
    const StyleBoxes& b = kBoxes[kBurst];
    std::vector<PlacedChip> c;
    const s32 cy = b.body[2] + b.body[3] / 2;
    if (phase == 0) c.push_back({-8, cy + 8, kCellShotDisc});
    if (phase == 1) c.push_back({-16, cy + 16, kCellShotRingBig});
    if (phase == 2)
        for (const auto& [dx, dy] : {std::pair{-30, 30}, {14, 30}, {-30, -14}, {14, -14}})
            c.push_back({dx, cy + dy, kCellShotDisc});
    fill(&c, b.attack);
    outline(&c, b.body);
    return chipList(c);
}

std::vector<TrsChip> vanishPicture(u32 k) {
    std::vector<PlacedChip> c;
    if (k == kRingPattern) c.push_back({-8, 8, kCellShotRing});
    if (k == kWidePattern) c.push_back({-16, 16, kCellShotRingBig});
    if (k == kSparkPattern)
        for (const auto& [x, y] : {std::pair{-4, 4}, {-20, 20}, {12, 20}, {-20, -12}, {12, -12}})
            c.push_back({x, y, kCellShotSpark});
    return chipList(c);
}

}  // namespace

const std::vector<ProjectileRow>& projectileRows() {
    static const std::vector<ProjectileRow> rows = makeRows();
    return rows;
}

const std::vector<std::array<s16, 6>>& projectileMotion() {
    static const std::vector<std::array<s16, 6>> rows = [] {
        std::vector<std::array<s16, 6>> t(kProjectileMotionRows);
        for (u32 r = 0; r < t.size(); ++r) t[r] = {static_cast<s16>(768 + 128 * (r % 12)), 0, 0, 0, 0, 0};
        // Ours beside the straight ones: still (the bursts that stay), falling
        // in from above, and the re-aiming shots' rows rising and sinking.
        t[59] = {0, 0, 0, 0, 0, 0};
        for (u32 r = 120; r <= 123; ++r) t[r] = {static_cast<s16>(256 + 64 * (r - 120)), 0, 0, -1024, -16, 0};
        for (u32 r = 130; r <= 149; ++r) t[r] = {1024, 0, 0, static_cast<s16>(r % 2 ? 256 : -256), 0, 0};
        // The rows the game's data pins.
        t[0] = {1152, 0, 0, 0, 0, 0};
        t[1] = {1440, 0, 0, 0, 0, 0};
        t[2] = {1728, 0, 0, 0, 0, 0};
        t[3] = {1920, 0, 0, 0, 0, 0};
        for (u32 r = 4; r <= 7; ++r) t[r] = {2304, 0, 0, 0, 0, 0};
        t[13] = {1408, 0, 0, 704, 0, 0};
        t[16] = {1152, 0, 0, -896, 0, 0};
        t[20] = {512, 0, 0, 256, -4, 0};
        t[32] = {2560, 0, 1, 0, 0, 0};
        t[33] = {1792, 128, 0, 0, 0, 0};
        t[101] = {1120, -64, 1, 0, 0, 1};
        t[114] = {896, -16, 1, -768, -16, 0};
        t[147] = {15360, 64, 0, 0, 0, 0};
        return t;
    }();
    return rows;
}

const std::string& projectileSetText() {
    static const std::string s = animations() + tables();
    return s;
}

std::string projectileTablesSource() {
    std::string s =
        "// Generated by koval_mkdisc from tools/disc/projectile_set.cpp: the projectile\n"
        "// rows, whose animation and motion numbers name what built-in set A holds.\n"
        "#include \"Source/Game/effects/tama_data.h\"\n\n"
        "const TAMA_DATA tama_data[kTamaRows] = {\n";
    const auto& rows = projectileRows();
    for (u32 i = 0; i < rows.size(); ++i) {
        const ProjectileRow& r = rows[i];
        s += text("    {%d, %u, %u, %u, %u, %u, %u, %u, %u, %u, %u, %u, %u, %u, %u, %u, %d, %d, %d, %d, %u, %u},  // %u\n",
                  r.my_wkid, r.waza_num, r.vs_refrect, r.koa, r.kind_of_tama, r.kage_index, r.chix, r.ernm, r.erht,
                  r.erdf, r.erex, r.col_1p, r.col_2p, r.data00, r.data01, r.disp_type, r.def_power, r.life_time,
                  r.hos_x, r.hos_y, r.kz_blocking, r.free, i);
    }
    return s + "};\n";
}

const std::map<u32, std::vector<TrsChip>>& projectilePictures() {
    static const std::map<u32, std::vector<TrsChip>> pictures = [] {
        std::map<u32, std::vector<TrsChip>> m;
        for (u32 st = 0; st < kBurst; ++st)
            for (u32 p = 0; p < 2; ++p) m[pattern(2 * st + p)] = flightPicture(static_cast<Style>(st), p);
        for (u32 p = 0; p < 3; ++p) m[pattern(kBurstPattern + p)] = burstPicture(p);
        for (u32 k : {kRingPattern, kWidePattern, kSparkPattern}) m[pattern(k)] = vanishPicture(k);
        return m;
    }();
    return pictures;
}

}  // namespace disc
