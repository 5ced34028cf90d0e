/*
 * Turns the manifest's list of animation tables into generated C++. Each table is first written as
 * a text description, in which an animation is a burst, a drawn animation or, by default, one
 * numbered-box frame; buildCharset turns that text into bytes, which are printed as arrays.
 * Restart commands name their target by record number, so the record-counting helpers must agree
 * exactly with the lines the text writer emits. Placeholder numbers run on across the tables
 * without a group, so the checks and the text writer are handed the same running start.
 */
#include "tools/disc/builtin_tables.h"

#include <algorithm>
#include <cstdio>

#include "tools/disc/ball_set.h"
#include "tools/disc/body_mark_set.h"
#include "tools/disc/breakable_props.h"
#include "tools/disc/special_object_set.h"
#include "tools/disc/wind_pictures.h"
#include "tools/disc/charset_builder.h"
#include "tools/disc/round_call_set.h"
#include "tools/disc/tally_set.h"
#include "tools/disc/judge_set.h"
#include "tools/disc/challenger_set.h"
#include "tools/disc/entrance_set.h"
#include "tools/disc/pose_object_set.h"
#include "tools/disc/hittable_props.h"
#include "tools/disc/swallow_anims.h"
#include "tools/disc/ambient_anims.h"
#include "tools/disc/crow_props.h"
#include "tools/disc/dragonfly_anims.h"
#include "tools/disc/finish_anims.h"
#include "tools/disc/crowd_props.h"
#include "tools/disc/parts_pictures.h"
#include "tools/disc/projectile_set.h"
#include "tools/disc/quake_prop_anims.h"
#include "tools/disc/sign_pictures.h"
#include "tools/disc/special_prop_set.h"
#include "tools/disc/stage_backgrounds.h"
#include "tools/disc/stage_props.h"
#include "tools/disc/thrown_set.h"
#include "tools/disc/timed_set.h"

namespace disc {

namespace {

// Both ends count: 29448 to 29476 is 29 patterns, which leaves 480 - 29 = 451 for placeholders.
constexpr u32 kShadows = kShadowLastPattern - kShadowFirstPattern + 1;
constexpr u32 kPlaceholderPatterns = kBuiltinLastPattern - kBuiltinFirstPattern + 1 - kShadows;

// By animation, the mean strength (1 the lightest blow) of the mark rows
// whose guards and hits play it, rounded half up; 0 where no row does.
constexpr u8 kHitMarkStrength[kHitMarkAnimations] = {
    0, 3, 3, 3, 0, 0, 0, 0, 3, 3, 3, 3, 4, 4, 1, 2, 3, 4, 3, 3, 4, 4, 4, 1, 2, 3,
    4, 1, 2, 3, 4, 4, 4, 3, 1, 2, 3, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 0, 0};

// A negative attack row counts as well, since the test is for nonzero.
bool hasBoxes(const BuiltinFrame& f) { return f.hit != 0 || f.att != 0; }

// Counts newlines, so each command of a head, the last included, must end in one; without it the
// restart targets would come out too low and the first frame would join the command's line.
size_t headRecords(const DrawnAnimation& d) { return static_cast<size_t>(std::count(d.head.begin(), d.head.end(), '\n')); }

// The first n frames' records: each frame and its step move.
size_t framesRecords(const std::vector<BuiltinFrame>& list, size_t n) {
    // A step move is a record of its own, written before its frame: with ahead values 0, 4, 0 the
    // first two frames make 2 + 1 = 3 records. n must not exceed the list's size.
    return n + static_cast<size_t>(std::count_if(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n),
                                                 [](const BuiltinFrame& f) { return f.ahead != 0; }));
}

bool hitMarkPatternOf(u32 p) { return p >= kHitMarkFirstPattern && p <= kHitMarkLastPattern; }

// The owning group row of pattern p, or -1.
s32 ownerOf(const Manifest& m, u32 p) {
    // Copy rows are passed over, so a pattern that a copy also holds resolves to the row that owns
    // it. The end of the range is exclusive.
    for (u32 r = 0; r < kTexGroupRows; ++r) {
        const GroupRow& g = m.groups[r];
        if (g.kind == GroupRow::Owner && p >= g.first && p < g.first + groupPatterns(m, r)) return static_cast<s32>(r);
    }
    return -1;
}

// Pattern p draws its numbered box: its group's file draws no character
// set's pictures and its chip list 166 is not replaced.
bool numberedBox(const Manifest& m, const DiscImage& img, u32 p, std::string* why) {
    const s32 r = ownerOf(m, p);
    if (r < 0) {
        *why = "pattern " + std::to_string(p) + " belongs to no group";
        return false;
    }
    if (hitMarkPatternOf(p)) {
        *why = "pattern " + std::to_string(p) + " shows a hit mark's burst, not its number";
        return false;
    }
    const GroupRow& g = m.groups[r];
    auto f = m.files.find(g.file);
    // Replacing the list affects just the pattern at offset 166 from the group's start; its
    // neighbours can still pass as numbered boxes.
    const bool list166 = f != m.files.end() && f->second.args.count("list166") && p - g.first == 166;
    const bool projectile = p >= kProjectileFirstPattern && p < kProjectileFirstPattern + kProjectilePatterns;
    if (img.charset_shape.count(g.file) || list166 || projectile) {
        *why = "pattern " + std::to_string(p) + " of group " + std::to_string(r) + " shows a picture, not its number";
        return false;
    }
    return true;
}

// Pattern p lies inside group row `group` (a copy holds its owner's), or
// the table names no group.
bool inGroup(const Manifest& m, s32 group, u32 p, std::string* why) {
    if (group < 0) return true;
    const GroupRow& g = m.groups[group];
    // A copy has its range taken from the owner named in `of`. A row that is neither an owner nor
    // a copy fails the test below.
    const u32 owner = g.kind == GroupRow::Copy ? g.of : static_cast<u32>(group);
    if ((g.kind == GroupRow::Owner || g.kind == GroupRow::Copy) && p >= m.groups[owner].first &&
        p < m.groups[owner].first + groupPatterns(m, owner))
        return true;
    *why = "pattern " + std::to_string(p) + " lies outside group " + std::to_string(group);
    return false;
}

}  // namespace

const std::vector<DrawnAnimation>& drawnAnimations() {
    // Built on the first call and kept, so builtinTableText can hold a pointer to an element while
    // it writes.
    static const std::vector<DrawnAnimation> k = [] {
        std::vector<DrawnAnimation> rows = {
            // The attached animations: dust, a spark, a flame that ends
            // blinking (type 1), a ring, a streak; each plays once.
            {"_plef_char_table", 100, {{0, 3, kDust0}, {0, 3, kDust1}, {0, 4, kDust2}, {255, 1, kDust2}}},
            {"_plef_char_table", 101, {{0, 2, kSpark0}, {0, 3, kSpark1}, {0, 3, kSpark2}, {255, 1, kSpark2}}},
            {"_plef_char_table", 102, {{0, 4, kBlaze0}, {0, 4, kBlaze1}, {0, 4, kBlaze0}, {1, 4, kBlaze1}, {255, 1, kBlaze1}}},
            {"_plef_char_table", 103, {{0, 6, kRing0}, {0, 6, kRing1}, {255, 1, kRing1}}},
            {"_plef_char_table", 104, {{0, 4, kStreak}, {0, 4, kStreak}, {255, 1, kStreak}}},
            // The super-art scene: its frame types pick palettes 98 to 101.
            {"_plef_char_table", 143, {{0, 4}, {1, 4}, {2, 4}, {3, 4}}},
            // Its companion plays once and ends.
            {"_plef_char_table", 144, {{0, 8}, {0, 8}, {255, 1}}},
            // The super-art signs and the EX sign, on pictures of their own.
            {"_plef_char_table", 156, superSignFrames(), {}, kSuperSignHead},
            {"_plef_char_table", 157, superSignFrames(), {}, kSuperSignHead},
            {"_plef_char_table", 158, superSignFrames(), {}, kSuperSignHead},
            {"_plef_char_table", 159, superSignFrames(), {}, kSuperSignHead},
            {"_plef_char_table", 160, superSignFrames(), {}, kSuperSignHead},
            {"_plef_char_table", 121, exSignFrames()},
        };
        // Each set's animations are appended after the ones above. Should two entries name the
        // same table and animation, builtinTableText uses the later one, so the order here matters
        // for duplicates.
        for (DrawnAnimation& d : bodyMarkAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : specialObjectAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : specialPropAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : windAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : ballAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : thrownAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : timedAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : stagePropAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : hittablePropAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : crowPropAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : crowdAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : breakableAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : quakePropAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : swallowAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : ambientAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : dragonflyAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : finishAnimations()) rows.push_back(std::move(d));
        // The round's presentation, a set each.
        for (DrawnAnimation& d : roundCallAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : tallyAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : judgeAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : challengerAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : entranceAnimations()) rows.push_back(std::move(d));
        for (DrawnAnimation& d : poseObjectAnimations()) rows.push_back(std::move(d));
        return rows;
    }();
    return k;
}

// The head's commands, the frames and the restart, then any end part and
// its own restart.
size_t drawnRecords(const DrawnAnimation& d) {
    // Four plain frames without a head give 4 + 1 = 5 records; an end part of two plain frames
    // adds 2 + 1, for 8 in all.
    const size_t main = headRecords(d) + framesRecords(d.frames, d.frames.size()) + 1;
    return main + (d.end_part.empty() ? 0 : framesRecords(d.end_part, d.end_part.size()) + 1);
}

// The end part is searched too, because both parts are written under one `anim` line and share its
// record size.
bool drawnWithBoxes(const DrawnAnimation& d) {
    return std::any_of(d.frames.begin(), d.frames.end(), hasBoxes) ||
           std::any_of(d.end_part.begin(), d.end_part.end(), hasBoxes);
}

// An animation past the table's end gets strength 0 instead of reading outside it.
u32 hitMarkStrength(u32 animation) { return animation < kHitMarkAnimations ? kHitMarkStrength[animation] : 0; }

// Patterns are grouped by level, then phase: level 0 starts at 29824, and level 4, phase 2 gives
// 29824 + 12 + 2 = 29838, the last one reserved.
u32 hitMarkPattern(u32 level, u32 phase) { return kHitMarkFirstPattern + kHitMarkPhases * level + phase; }

const std::vector<std::pair<u32, std::vector<TrsChip>>>& hitMarkPictures() {
    static const auto k = [] {
        std::vector<std::pair<u32, std::vector<TrsChip>>> out;
        for (u32 level = 0; level < kHitMarkLevels; ++level)
            for (u32 phase = 0; phase < kHitMarkPhases; ++phase)
                out.emplace_back(hitMarkPattern(level, phase), burstPicture(level, phase));
        return out;
    }();
    return k;
}

// Long enough for a mark's delayed shake (6 counted frames) to come
// before its end.
std::vector<BuiltinFrame> hitMarkFrames(u32 animation) {
    // The held last frame repeats the third phase's pattern, so the picture does not change when
    // the burst ends. Animation 12 has strength 4 and shows 29836, 29837, then 29838 twice.
    const u32 level = hitMarkStrength(animation);
    return {{0, 2, hitMarkPattern(level, 0)},
            {0, 4, hitMarkPattern(level, 1)},
            {0, 4, hitMarkPattern(level, 2)},
            {255, 1, hitMarkPattern(level, 2)}};
}

// Numbers skip the shadows and wrap after 451: n = 103 gives 29447, n = 104 jumps to 29477, n =
// 450 gives 29823 and n = 451 is back at 29344. Animations 451 apart therefore show the same box.
u32 builtinPattern(u32 n) {
    const u32 k = n % kPlaceholderPatterns;
    const u32 p = kBuiltinFirstPattern + k;
    return p < kShadowFirstPattern ? p : p + kShadows;
}

// `first` matters just for tables without a group; a grouped table counts from its group's first
// pattern, or from the owner's when the group is a copy.
u32 builtinAnimationPattern(const Manifest& m, const BuiltinTableRow& t, u32 first, u32 a) {
    if (t.group < 0) return builtinPattern(first + a);
    const GroupRow& g = m.groups[t.group];
    return (g.kind == GroupRow::Copy ? m.groups[g.of].first : g.first) + a;
}

// Writes one `anim` block per animation, in number order. Records are counted from 1 in the
// restart commands, so target 1 is the block's first record.
std::string builtinTableText(const Manifest& m, const BuiltinTableRow& t, u32 first) {
    std::string s = "table 0\n";
    char buf[96];
    // A prop's frame holds 16 steps, so its counter counts down visibly.
    const u32 ctr = t.group < 0 ? 1 : 16;
    for (u32 a = 0; a < t.animations; ++a) {
        const u32 cg = builtinAnimationPattern(m, t, first, a);
        const DrawnAnimation* drawn = nullptr;
        // The search runs to the end without a break, so the last matching entry wins; with no
        // match `drawn` stays null and the placeholder frame is written.
        for (const DrawnAnimation& d : drawnAnimations())
            if (t.name == d.table && a == d.animation) drawn = &d;
        // Tested before `drawn`, so a drawn animation listed for this table would have no effect.
        if (t.name == kHitMarkTable) {
            const std::vector<BuiltinFrame> frames = hitMarkFrames(a);
            std::snprintf(buf, sizeof buf, "anim a%u 2\n", a);
            s += buf;
            for (const BuiltinFrame& f : frames) {
                std::snprintf(buf, sizeof buf, "frame type=%u ctr=%u cg=%u\n", f.type, f.steps, f.pattern);
                s += buf;
            }
            // Four frames come before the command, so target 4 is the last of them, the type 255
            // frame, which the animation keeps returning to.
            std::snprintf(buf, sizeof buf, "cmd comm_end 0 0 %zu\n", frames.size());
            s += buf;
            continue;
        }
        if (!drawn) {
            std::snprintf(buf, sizeof buf, "anim a%u 2\nframe ctr=%u cg=%u\ncmd comm_end 0 0 1\n", a, ctr, cg);
            s += buf;
            continue;
        }
        // One frame with boxes widens the whole animation to 4-word records; its other frames then
        // write their zero hit and att as well.
        const bool boxes = drawnWithBoxes(*drawn);
        std::snprintf(buf, sizeof buf, "anim a%u %u\n", a, boxes ? 4u : 2u);
        s += buf + drawn->head;
        auto frames = [&](const std::vector<BuiltinFrame>& list) {
            for (const BuiltinFrame& f : list) {
                if (f.ahead != 0) {
                    // The move is written in 1/256 pixel: ahead = 3 becomes 768 and ahead = -3
                    // becomes -768. framesRecords counts this line, so its condition must stay the
                    // same as the one here.
                    std::snprintf(buf, sizeof buf, "cmd comm_pa_x 0 %d 0\n", f.ahead * 256);
                    s += buf;
                }
                // Pattern 0 stands for the animation's numbered box, so it cannot be used to name
                // a real pattern 0.
                std::snprintf(buf, sizeof buf, "frame type=%u ctr=%u cg=%u", f.type, f.steps, f.pattern ? f.pattern : cg);
                s += buf;
                if (f.flip) {
                    std::snprintf(buf, sizeof buf, " flip=%u", f.flip);
                    s += buf;
                }
                if (boxes) {
                    std::snprintf(buf, sizeof buf, " hit=%u att=%d", f.hit, f.att);
                    s += buf;
                }
                s += "\n";
            }
        };
        frames(drawn->frames);
        // Reads the last frame, so a drawn animation needs at least one.
        const bool ends = drawn->frames.back().type == 255;
        // The number of the last frame itself, past its step move if it has one, so holding the
        // frame does not repeat the move.
        const size_t last = headRecords(*drawn) + framesRecords(drawn->frames, drawn->frames.size());
        // The first record of frame loop_from, which is its step move when it has one, so the move
        // is made again on each loop. With no head or moves, loop_from = 2 gives 2 + 1 = 3.
        const size_t loop = headRecords(*drawn) + framesRecords(drawn->frames, drawn->loop_from) + 1;
        // With loop_from 0 the target is record 1, so any head commands run again on each loop.
        // Frames of types 0, 0, 0, 255 without a head restart at 4, and types 0, 0, 0, 1 at 1.
        std::snprintf(buf, sizeof buf, "cmd comm_end 0 0 %zu\n", ends ? last : drawn->loop_from ? loop : size_t{1});
        s += buf;
        if (!drawn->end_part.empty()) {
            frames(drawn->end_part);
            // The total less the closing command is the number of the end part's last frame,
            // counted from the start of the animation and not of the part. In the 8-record example
            // this is 7.
            std::snprintf(buf, sizeof buf, "cmd comm_end 0 0 %zu\n", drawnRecords(*drawn) - 1);
            s += buf;
        }
    }
    return s;
}

// Works in manifest order and stops at the first failure with `error` set. `source` is assigned at
// the very end, so a failed call leaves it as it was.
bool builtinTablesSource(const Manifest& m, const DiscImage& image, std::string* source, std::string* error) {
    std::string s =
        "// Generated by koval_mkdisc from tools/disc/manifest.txt: the built-in animation\n"
        "// tables, each stored as a set whose only table is table 0, and the stage\n"
        "// props' record lists that play them.\n"
        "#include \"Source/Game/anim/charset.h\"\n"
        "#include \"Source/Game/stages/stage_prop_lists.h\"\n\nnamespace {\n";
    std::string rows;
    char buf[200];
    // The number of placeholders used by the tables before this one.
    u32 first = 0;
    for (const BuiltinTableRow& t : m.builtins) {
        for (u32 a = 0; a < t.animations; ++a) {
            std::string why;
            const u32 p = builtinAnimationPattern(m, t, first, a);
            // A burst lies in the placeholders' group; a placeholder shows its number.
            const bool burst = t.name == kHitMarkTable;
            // A burst is checked by its first phase and only for lying in the group that owns the
            // first placeholder, because numberedBox refuses burst patterns outright.
            const u32 shown = burst ? hitMarkFrames(a)[0].pattern : p;
            const bool placed = burst ? inGroup(m, ownerOf(m, kBuiltinFirstPattern), shown, &why)
                                      : inGroup(m, t.group, p, &why) && numberedBox(m, image, p, &why);
            if (!placed) {
                *error = "line " + std::to_string(t.line) + ": " + t.name + " animation " + std::to_string(a) + ": " + why;
                return false;
            }
        }
        CharsetBuild set;
        std::string why;
        if (!buildCharset(builtinTableText(m, t, first), 0, &set, &why)) {
            *error = "line " + std::to_string(t.line) + ": " + t.name + ": " + why;
            return false;
        }
        // Advanced after the table is built, since the checks and the text must both use the old
        // value. Grouped tables use no placeholders and leave it alone.
        if (t.group < 0) first += t.animations;
        // The manifest's name becomes part of a C++ identifier, so it must be made of identifier
        // characters and be unique among the tables.
        s += "\nconst u8 k" + t.name + "[] = {\n";
        for (size_t i = 0; i < set.bytes.size(); ++i) {
            // Sixteen bytes a line; the comma after the last byte is valid in a C++ initializer.
            std::snprintf(buf, sizeof buf, "%s%u,%s", i % 16 == 0 ? "    " : " ", set.bytes[i], i % 16 == 15 ? "\n" : "");
            s += buf;
        }
        s += "\n};\n";
        // The bare name after `&` refers to a variable that the generated file's includes must
        // declare. The name is written four times into a 200-byte buffer: names of up to 40
        // characters fit, while snprintf would cut a longer row short.
        std::snprintf(buf, sizeof buf, "    {\"%s\", %u, k%s, sizeof k%s, &%s},\n", t.name.c_str(), t.animations,
                      t.name.c_str(), t.name.c_str(), t.name.c_str());
        rows += buf;
    }
    // The rows are gathered apart from the arrays because they refer to them, so the arrays have
    // to come first in the generated source.
    s += "\n}  // namespace\n\nconst BuiltinTableData builtin_table_data[kBuiltinTables] = {\n" + rows + "};\n";
    // Too many rows would fail to compile anyway, but too few would leave zeroed entries at the
    // end of the array; the assertion turns that into a compile error.
    std::snprintf(buf, sizeof buf, "static_assert(%u == kBuiltinTables, \"the manifest lists every built-in table\");\n",
                  static_cast<unsigned>(m.builtins.size()));
    s += buf;
    std::string props, backgrounds;
    // Both generators receive the caller's `error` directly, so their messages arrive without the
    // line prefix added above.
    if (!stagePropListsSource(m, &props, error)) return false;
    if (!stageBackgroundTablesSource(demoBackgrounds(), &backgrounds, error)) return false;
    *source = s + props + backgrounds;
    return true;
}

}  // namespace disc
