/*
 * Builds one description of the stage, non-fight and ending backgrounds, checks its tile scripts,
 * and prints it as C++ tables. A screen is 8 rows of 8 chips, and a mask word keeps one bit per
 * chip for four rows, top bit first. Masks, script texture numbers and rewrite counts depend on
 * one another, so a change to one often needs a change to the others. demoBackgrounds builds the
 * description once and shares it as a constant; stageBackgroundTablesSource runs checkBackgrounds
 * on what it is given before it formats any text.
 */
#include "tools/disc/stage_backgrounds.h"

#include <cstdio>
#include <utility>

namespace disc {

// The order matters: build pairs entry k with texture 228 + k, so 204, entry 2, alternates with
// 230. The length is tied to the 14-word records of rw30 and rw31, one duration plus 13 textures.
const u16 kStage3Replaced[13] = {196, 197, 204, 205, 206, 212, 213, 214, 215, 220, 221, 222, 223};
// Entry k pairs with entry k of each four-texture frame in rw190 to rw192, so 217 shares its place
// with 228, 232, 236 and 240.
const u16 kStage19Replaced[4] = {217, 218, 225, 226};

namespace {

// Screens of each stage: the screen count of its background (stage 17
// shows background 4's).
constexpr u8 kScreens[kBgStages] = {2, 1, 3, 2, 1, 2, 1, 2, 2, 2, 2, 1, 2, 2, 3, 2, 2, 1, 2, 1, 2, 1};
// Number of extra textures each stage owns, counted from rewriteBase. It must cover every script:
// stage 3 needs 13 lit textures plus 4 tiles of 3, which is 25, and stage 19 needs 4 frames of 4
// plus 2, which is 18. A count too small makes checkBackgrounds reject the scripts.
constexpr u8 kRewrite[kBgStages] = {0, 0, 0, 25, 0, 0, 0, 12, 24, 0, 96, 0, 0, 0, 1, 0, 0, 0, 10, 18, 0, 0};
constexpr u32 kEndingScreens[kBgEndings] = {1, 1, 2, 1, 2, 2, 2, 2, 1, 1, 1, 2, 2, 1, 3, 1, 3, 1, 1, 2};

// The chip's mask bit within rows 4..7.
u32 bitOf(u32 texture, u32 screen) { return 1u << (31 - (texture - chipTexture(screen, 32))); }

// One script record: the duration, then the textures, with no end marker. The caller adds the
// marker once, after the last record.
std::vector<s16> record(s16 duration, const std::vector<u32>& textures) {
    std::vector<s16> r{duration};
    for (u32 t : textures) r.push_back(static_cast<s16>(t));
    return r;
}

void append(std::vector<s16>& to, const std::vector<s16>& r) { to.insert(to.end(), r.begin(), r.end()); }

// The loop applies the general mask rule to every stage, and the single-stage lines after it
// replace or extend those masks, so they have to stay after it.
StageBackgrounds build() {
    StageBackgrounds d;
    for (u32 st = 0; st < kBgStages; ++st) {
        d.screens[st] = kScreens[st];
        // A lone screen is numbered 1, not 0, so its chips carry screen 1's texture numbers. That
        // is why stage 19, with one screen, uses screen 1 in its tile row and sequences.
        d.first[st] = kScreens[st] == 1 ? 1 : 0;
        d.rewrite[st] = kRewrite[st];
        // The far screen (and a lone one) is whole, the middle one rows
        // 5..7, the base one rows 6 and 7.
        for (u32 i = 0; i < kScreens[st]; ++i) {
            // i is the slot in masks and s the screen number; they differ by first, so a lone
            // screen 1 sits in slot 0.
            const u32 s = d.first[st] + i;
            d.masks[st][i] = kScreens[st] == 1 || (kScreens[st] == 2 && s == 0) || s == 2 ? 0xFFFFFFFFu
                             : s == 0                                                     ? 0x00FFFFFFu
                                                                                          : 0x0000FFFFu;
        }
    }
    d.masks[0][0] = 0xF0F0F0F0u;  // the game's own
    d.masks[0][1] = 0x7F7FFFFFu;
    // The near screen's mask covers only rows 6 and 7, so the replaced chips higher up have to be
    // added, or checkBackgrounds would refuse them in rw30 and rw31.
    for (u16 t : kStage3Replaced) d.masks[3][1] |= bitOf(t, 1);
    d.masks[10][1] = 0xFFFFFFFFu;  // its cycle raises every chip of screen 1
    // Stage 17 loads stage 11's file.
    for (u32 i = 0; i < 3; ++i) d.masks[17][i] = d.masks[11][i];

    // Tile rows: each shows its chip, then rewrite textures.
    auto row = [&](u32 stage, u32 screen, u32 replaced, s16 duration, std::vector<u32> frames) {
        // The script opens with the chip's own texture, so the cycle includes the unchanged
        // picture: the first stage 7 row becomes 6, 158, 6, 228, 6, 232, 6, 236 and the end
        // marker.
        TileRow r{stage, screen, replaced, {duration, static_cast<s16>(replaced)}};
        for (u32 f : frames) append(r.script, {duration, static_cast<s16>(f)});
        r.script.push_back(kScriptEnd);
        // Records the index the row is about to get, so this must run before the push into rows.
        // The index is stored as s8, which limits it to 127.
        d.on[stage].push_back(static_cast<s8>(d.rows.size()));
        d.rows.push_back(r);
    };
    row(7, 0, 158, 6, {228, 232, 236});  // the game's own
    row(7, 0, 159, 6, {229, 233, 237});
    row(7, 0, 156, 6, {230, 234, 238});
    row(7, 0, 157, 6, {231, 235, 239});
    row(18, 0, 156, 8, {228, 229, 230, 231, 232});
    row(18, 0, 157, 8, {233, 234, 235, 236, 237});
    // Each chip takes three textures in a row: k = 7 gives chip 163 the textures 249, 250 and 251,
    // the last of stage 8's 24.
    for (u32 k = 0; k < 8; ++k) row(8, 0, 156 + k, 4, {228 + 3 * k, 229 + 3 * k, 230 + 3 * k});
    // Stage 3's lit set is 228..240; its tiles take 241..252.
    for (u32 k = 0; k < 4; ++k) row(3, 0, 156 + k, 5, {241 + 3 * k, 242 + 3 * k, 243 + 3 * k});
    row(14, 0, 156, 10, {292});
    // Stage 19's sequences take 228..243.
    row(19, 1, 220, 6, {244, 245});

    std::vector<u32> plain(kStage3Replaced, kStage3Replaced + 13), lit;
    for (u32 i = 0; i < 13; ++i) lit.push_back(228 + i);
    // Each record is 14 words, so four records and the marker make 57. The colour lists below need
    // one entry for each of these records.
    for (auto [dur, set] : {std::pair{2, &plain}, {1, &lit}, {2, &plain}, {2, &lit}}) append(d.rw30, record(dur, *set));
    for (auto set : {&lit, &plain, &lit, &plain}) append(d.rw31, record(1, *set));
    d.rw30.push_back(kScriptEnd);
    d.rw31.push_back(kScriptEnd);
    for (u32 i = 0; i < 4; ++i) {
        d.rw30col.push_back(i % 2 ? 0xFFF5F5F5u : 0xFFFFFFFFu);
        d.rw31col.push_back(i % 2 ? 0xFFF5F5F5u : 0xFFFFFFFFu);
    }
    const std::vector<u32> own(kStage19Replaced, kStage19Replaced + 4);
    // Frame q is four textures in a row from 228 + 4q: frame 0 is 228 to 231 and frame 3 is 240 to
    // 243, which leaves 244 and 245 to the stage's tile row.
    auto frame = [](u32 q) { return std::vector<u32>{228 + 4 * q, 229 + 4 * q, 230 + 4 * q, 231 + 4 * q}; };
    for (const auto& r : {record(2, own), record(2, frame(0)), record(2, frame(1)), record(2, frame(2))})
        append(d.rw190, r);
    for (const auto& r : {record(1, frame(3)), record(1, own)}) append(d.rw191, r);
    for (const auto& r : {record(1, frame(2)), record(1, frame(3)), record(1, frame(0))}) append(d.rw192, r);
    for (auto* s : {&d.rw190, &d.rw191, &d.rw192}) s->push_back(kScriptEnd);

    // Non-fight backgrounds: n 0's order is the game's; every other n
    // takes chunks of its own in mask order.
    const u8 first_row[16] = {16, 17, 18, 19, 8, 9, 10, 11, 20, 21, 22, 23, 12, 13, 14, 15};
    // The ranges must not overlap. Background 1 takes 0 to 7, background 0 takes 8 to 23 through
    // first_row, background 2 starts at 24, and background 6 ends at 95.
    const u32 etc_first[kEtcBgs] = {8, 0, 24, 40, 56, 72, 88};
    for (u32 n = 0; n < kEtcBgs; ++n) {
        // 0x0000F0F0 is columns 0 to 3 of rows 6 and 7, 8 chips; 0x0000FFFF is both rows whole, 16
        // chips. The count below must equal the number of set bits.
        d.etc_mask[n] = n == 1 || n == 6 ? 0x0000F0F0u : 0x0000FFFFu;
        const u32 count = n == 1 || n == 6 ? 8 : 16;
        for (u32 i = 0; i < count; ++i) d.etc_cnv[n][i] = n == 0 ? first_row[i] : static_cast<u8>(etc_first[n] + i);
    }

    for (u32 e = 0; e < kBgEndings; ++e) {
        d.ending_screens[e] = static_cast<u8>(kEndingScreens[e]);
        // The texture handles are few: the far screen keeps rows 4 to 7,
        // the nearer ones the floor rows 6 and 7.
        d.ending_masks[e][1] = 0xFFFFFFFFu;
        // Each screen has two words: 2s for rows 0 to 3 and 2s + 1 for rows 4 to 7. Screen 1's
        // floor is therefore word 3.
        for (u32 s = 1; s < kEndingScreens[e]; ++s) d.ending_masks[e][2 * s + 1] = 0x0000FFFFu;
    }
    // Ending 14 swaps the corner block and rows 6 and 7, columns 4 to 7, of
    // screen 0; its tile and extra textures take most of the handles.
    d.ending_masks[14][0] = 0xF0F0F0F0u;
    // This replaces the full rows 4 to 7 set by the loop. With the 16 chips of word 0, screen 0
    // keeps 24 chips.
    d.ending_masks[14][1] = 0x00000F0Fu;
    d.ending_rewrite[14] = 120;
    d.ending_rewrite[15] = 16;
    // Screen 0, the whole picture, farthest; screen 3 nearest.
    d.ending_priority = 0x685E5446u;
    return d;
}

std::string hex(u32 v) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%08X", v);
    return b;
}

std::string list(const std::vector<s16>& v) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + std::to_string(v[i]);
    return s;
}

// The map of a screen: the chip's texture number where present, else 0.
std::string mapArray(const std::string& name, u32 screen, const u32* words, u32 nwords) {
    // A lone word describes rows 4 to 7. For chips below 32, w is then set to 2, which fails the w
    // < nwords test, so they print 0 and no word outside the mask is read.
    std::string s = "const u16 " + name + "[64] = {\n";
    for (u32 r = 0; r < 8; ++r) {
        s += "   ";
        for (u32 k = 0; k < 8; ++k) {
            const u32 j = 8 * r + k;
            const u32 w = nwords == 1 ? (j < 32 ? 2 : 0) : j / 32;
            const bool on = w < nwords && (words[w] >> (31 - j % 32)) & 1;
            s += " " + std::to_string(on ? chipTexture(screen, j) : 0) + ",";
        }
        s += "\n";
    }
    return s + "};\n";
}

}  // namespace

const StageBackgrounds& demoBackgrounds() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers.
    static const StageBackgrounds d = build();
    return d;
}

// Empty for every ending but 14 and 19. Ending 14 gets the 24 numbers 416 to 439, as many as the
// chips its screen 0 keeps.
std::vector<u32> endingExtras(u32 ending) {
    std::vector<u32> v;
    if (ending == 19) v.push_back(228);
    if (ending == 14)
        for (u32 t = 416; t < 440; ++t) v.push_back(t);
    return v;
}

// The first texture number after the stage's last screen. A lone screen 1 and a pair of screens 0
// and 1 both give chipTexture(2, 0); three screens give chipTexture(3, 0).
u32 rewriteBase(const StageBackgrounds& d, u32 stage) { return chipTexture(d.first[stage] + d.screens[stage], 0); }

// Takes the real screen number and a chip index over the whole screen. Rows 0 to 3 are never
// present in a stage, so j below 32 is false. The range tests come first because they keep the
// mask index and the shift in bounds: j = 32 reads bit 31 and j = 63 reads bit 0.
bool stageHasChip(const StageBackgrounds& d, u32 stage, u32 screen, u32 j) {
    if (screen < d.first[stage] || screen >= d.first[stage] + d.screens[stage] || j < 32 || j > 63) return false;
    return (d.masks[stage][screen - d.first[stage]] >> (63 - j)) & 1;
}

// Walks whole records, looking for the marker only where a record would start. With two-word
// records, 6, 158, 6 and the marker fails with "no end marker", because the marker is taken as the
// second record's texture. recordWords must not be 0, or the walk would not advance. why is
// written only on failure.
bool checkTileScript(const std::vector<s16>& script, u32 recordWords, std::string* why) {
    size_t i = 0, records = 0;
    while (i < script.size() && script[i] != kScriptEnd) {
        if (i + recordWords > script.size()) {
            *why = "record " + std::to_string(records) + " is cut short";
            return false;
        }
        if (script[i] < 1) {
            *why = "record " + std::to_string(records) + " lasts " + std::to_string(script[i]) +
                   " frames (it must be 1 or more)";
            return false;
        }
        i += recordWords;
        ++records;
    }
    if (i >= script.size()) {
        *why = "no end marker";
        return false;
    }
    if (records == 0) {
        *why = "no record before its end marker";
        return false;
    }
    if (i + 1 != script.size()) {
        *why = "values after its end marker";
        return false;
    }
    return true;
}

// Stops at the first problem and describes it in error, which is left alone on success.
bool checkBackgrounds(const StageBackgrounds& d, std::string* error) {
    // A texture a tile of stage st may show on screen s.
    auto shows = [&](u32 st, u32 s, s32 t) {
        const s32 rw = static_cast<s32>(rewriteBase(d, st));
        if (t >= rw && t < rw + d.rewrite[st]) return true;
        // Signed arithmetic lets a texture below the screen's first chip give a negative j, which
        // is refused, instead of wrapping to a large index.
        const s32 j = t - static_cast<s32>(chipTexture(s, 0));
        return j >= 0 && j < 64 && stageHasChip(d, st, s, static_cast<u32>(j));
    };
    auto textures = [&](const std::vector<s16>& script, u32 words, u32 st, u32 s, const std::string& what) {
        // Relies on checkTileScript having passed: whole records plus one marker mean that i + k
        // stays inside the script and that the loop stops at the marker.
        for (size_t i = 0; i + 1 < script.size(); i += words)
            for (u32 k = 1; k < words; ++k)
                if (!shows(st, s, script[i + k])) {
                    *error = what + ": texture " + std::to_string(script[i + k]) + " is neither a chip of stage " +
                             std::to_string(st) + "'s screen " + std::to_string(s) + " nor one of its rewrite textures";
                    return false;
                }
        return true;
    };
    std::string why;
    if (d.rows.size() > kBgRwRows) {
        *error = "more than " + std::to_string(kBgRwRows) + " tile rows";
        return false;
    }
    for (size_t r = 0; r < d.rows.size(); ++r) {
        const TileRow& t = d.rows[r];
        const std::string what = "tile row " + std::to_string(r);
        if (!checkTileScript(t.script, 2, &why)) {
            *error = what + ": " + why;
            return false;
        }
        // shows also accepts rewrite textures, so the second test is needed to insist that the
        // replaced texture is a real chip of the screen.
        if (!shows(t.stage, t.screen, static_cast<s32>(t.replaced)) || t.replaced >= rewriteBase(d, t.stage)) {
            *error = what + ": chip " + std::to_string(t.replaced) + " is not on stage " + std::to_string(t.stage) +
                     "'s screen " + std::to_string(t.screen);
            return false;
        }
        if (!textures(t.script, 2, t.stage, t.screen, what)) return false;
    }
    for (u32 st = 0; st < kBgStages; ++st)
        if (d.on[st].size() > 8) {
            *error = "stage " + std::to_string(st) + " has more than 8 tile rows";
            return false;
        }
    struct Seq {
        const char* name;
        const std::vector<s16>* s;
        u32 words, stage, screen;
    };
    const Seq seqs[] = {{"rw30", &d.rw30, 14, 3, 1}, {"rw31", &d.rw31, 14, 3, 1}, {"rw190", &d.rw190, 5, 19, 1},
                        {"rw191", &d.rw191, 5, 19, 1}, {"rw192", &d.rw192, 5, 19, 1}};
    // words is one duration plus the replaced chips: 14 for stage 3 and 5 for stage 19.
    for (const Seq& q : seqs) {
        if (!checkTileScript(*q.s, q.words, &why)) {
            *error = std::string(q.name) + ": " + why;
            return false;
        }
        if (!textures(*q.s, q.words, q.stage, q.screen, q.name)) return false;
    }
    // The subtraction drops the end marker, so 57 words give 56 / 14 = 4 colours. It comes after
    // the loop, which has already refused empty scripts that would make size() - 1 wrap.
    if (d.rw30col.size() != (d.rw30.size() - 1) / 14 || d.rw31col.size() != (d.rw31.size() - 1) / 14) {
        *error = "rw30col and rw31col need one colour per record";
        return false;
    }
    return true;
}

// On failure source is left untouched and error holds the reason; source is assigned only once the
// whole text is ready.
bool stageBackgroundTablesSource(const StageBackgrounds& d, std::string* source, std::string* error) {
    if (!checkBackgrounds(d, error)) return false;
    // Named arrays gather in arrays while the tables that refer to them are built as separate
    // strings, so one pass per stage can feed several tables.
    std::string arrays, s;
    s += "\n// The stage, non-fight and ending background tables (bg_tex_tables.h), from\n"
         "// the description the background files are written from\n"
         "// (tools/disc/stage_backgrounds.cpp). A map holds the chip's texture\n"
         "// number where the file has the chip, 0 elsewhere.\n"
         "#include \"Source/Game/stages/bg_tex_tables.h\"\n\nnamespace {\n\n";
    std::string gbix, bgw, prio, maps, rw, on;
    for (u32 st = 0; st < kBgStages; ++st) {
        gbix += "    {";
        maps += "    {";
        for (u32 i = 0; i < 3; ++i) {
            gbix += (i ? ", " : "") + hex(d.masks[st][i]);
            if (i < d.screens[st]) {
                const std::string name = "kMap" + std::to_string(st) + "_" + std::to_string(i);
                arrays += mapArray(name, d.first[st] + i, &d.masks[st][i], 1);
                maps += (i ? ", " : "") + name;
            } else {
                maps += (i ? ", nullptr" : "nullptr");
            }
        }
        gbix += "},  // " + std::to_string(st) + "\n";
        maps += "},\n";
        // This table is indexed by screen number, while the masks and maps above are packed from
        // slot 0. A lone screen 1 gives 0, 2, 0 here but has its map in slot 0; two screens give
        // 1, 2, 0.
        bgw += "    {";
        for (u32 i = 0; i < 3; ++i)
            bgw += (i ? ", " : "") + std::to_string(i >= d.first[st] && i < d.first[st] + d.screens[st] ? i + 1 : 0);
        bgw += "},\n";
        prio += std::string(st % 8 ? " " : "    ") + "0x5E546800," + (st % 8 == 7 ? "\n" : "");
        rw += std::to_string(d.rewrite[st]) + (st + 1 < kBgStages ? ", " : "");
        on += "    {";
        // Free slots hold -1, since 0 is a valid row index.
        for (u32 i = 0; i < 8; ++i) on += (i ? ", " : "") + std::to_string(i < d.on[st].size() ? d.on[st][i] : -1);
        on += "},\n";
    }
    std::string rows;
    for (size_t r = 0; r < d.rows.size(); ++r) {
        const std::string name = "kRw" + std::to_string(r);
        arrays += "const s16 " + name + "[] = {" + list(d.rows[r].script) + "};\n";
        // The row's stage is not written here. Only bgrw_on ties a row to its stage, by index, so
        // rows must be printed in the order they have in d.rows.
        rows += "    {" + std::to_string(d.rows[r].screen) + ", " + std::to_string(d.rows[r].replaced) + ", " + name +
                "},\n";
    }
    // Unused rows point at row 0's script.
    for (size_t r = d.rows.size(); r < kBgRwRows; ++r) rows += "    {0, 0, kRw0},\n";
    std::string etc, etc_maps;
    for (u32 n = 0; n < kEtcBgs; ++n) {
        etc += "    {";
        for (u32 i = 0; i < 16; ++i) etc += (i ? ", " : "") + std::to_string(d.etc_cnv[n][i]);
        etc += "},\n";
        const std::string name = "kEtcMap" + std::to_string(n);
        arrays += mapArray(name, 0, &d.etc_mask[n], 1);
        etc_maps += "    " + name + ",\n";
    }
    std::string ed_file, ed_gbix, ed_maps, ed_rw, ed_num, ed_rows;
    for (u32 e = 0; e < kBgEndings; ++e) {
        ed_file += std::to_string(54 + e) + (e + 1 < kBgEndings ? ", " : "");
        ed_gbix += "    {";
        for (u32 w = 0; w < 6; ++w) ed_gbix += (w ? ", " : "") + hex(d.ending_masks[e][w]);
        ed_gbix += "},\n";
        ed_maps += "    {";
        for (u32 i = 0; i < 3; ++i) {
            if (i < d.ending_screens[e]) {
                const std::string name = "kEndMap" + std::to_string(e) + "_" + std::to_string(i);
                // Endings number their screens from 0 and pass both words, so rows 0 to 3 can hold
                // chips too, as in ending 14.
                arrays += mapArray(name, i, &d.ending_masks[e][2 * i], 2);
                ed_maps += (i ? ", " : "") + name;
            } else {
                ed_maps += (i ? ", nullptr" : "nullptr");
            }
        }
        ed_maps += "},\n";
        ed_rw += std::to_string(d.ending_rewrite[e]) + (e + 1 < kBgEndings ? ", " : "");
        ed_num += std::string(e % 10 ? " " : "    ") + "{-1, 0}," + (e % 10 == 9 ? "\n" : "");
    }
    // No ending has tiles; every row is a still one-record script.
    arrays += "const s16 kEdRwStill[] = {60, 100, -1};\n";
    for (u32 r = 0; r < kEdRwRows; ++r) ed_rows += "    {0, 100, kEdRwStill},\n";
    std::string cols30, cols31;
    for (u32 c : d.rw30col) cols30 += (cols30.empty() ? "" : ", ") + hex(c);
    for (u32 c : d.rw31col) cols31 += (cols31.empty() ? "" : ", ") + hex(c);
    // The arrays are printed and their namespace closed before any table, because the tables below
    // name them as initialisers.
    s += arrays + "\n}  // namespace\n\n";
    // Each table: its declaration and its initialiser (a multi-line one starts with a newline).
    const std::pair<const char*, std::string> tables[] = {
        {"const u8 stage_bgw_number[kStages][3]", "\n" + bgw},
        {"const u32 bgtex_stage_gbix[kStages][3]", "\n" + gbix},
        {"const u32 stage_priority[kStages]", "\n" + prio},
        {"const u16* const bg_map_tbl[kStages][3]", "\n" + maps},
        {"const u8 rewrite_scr[kStages]", rw},
        {"const BG_RW_ROW bgrw_data_tbl[kBgRwRows]", "\n" + rows},
        {"const s8 bgrw_on[kStages][8]", "\n" + on},
        {"const s16 rw30[]", list(d.rw30)},
        {"const s16 rw31[]", list(d.rw31)},
        {"const u32 rw30col[]", cols30},
        {"const u32 rw31col[]", cols31},
        {"const s16 rw190[]", list(d.rw190)},
        {"const s16 rw191[]", list(d.rw191)},
        {"const s16 rw192[]", list(d.rw192)},
        {"const u8 etcBgGixCnvTable[kEtcBackgrounds][16]", "\n" + etc},
        {"const u16* const bg_map_tbl2[kEtcBackgrounds]", "\n" + etc_maps},
        {"const u16 bgtex_ending_file[kEndings]", ed_file},
        {"const u32 bgtex_ending_gbix[kEndings][6]", "\n" + ed_gbix},
        {"const u16* const ending_map_tbl[kEndings][3]", "\n" + ed_maps},
        {"const u16 ending_rewrite_scr[kEndings]", ed_rw},
        {"const s8 edrw_num[kEndings][2]", "\n" + ed_num},
        {"const BG_RW_ROW edrw_data_tbl[kEdRwRows]", "\n" + ed_rows},
    };
    for (const auto& [head, body] : tables) s += std::string(head) + " = {" + body + "};\n";
    s += "const u32 ending_priority = " + hex(d.ending_priority) + ";\n";
    *source = s;
    return true;
}

}  // namespace disc
