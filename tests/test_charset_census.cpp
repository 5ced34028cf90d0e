// The census of the demo disc's twenty fighter sets: one walk over every
// animation the game's own tables and fixed indices name (the normal
// family, the reactions, the attack rows, the throws, the special moves
// and their extras, table 8, the poses), checked against each set through
// the summary the set check keeps: the animation exists, its records are
// large enough, the frame types its state reads are in it (or where its
// script jumps), and every frame's box and attack rows are in range (the
// entrances' without a push box). A
// fighter of character 18 copying another character plays the copied set
// under the copied number, with the copying poses on top.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Source/Game/anim/charset_check.h"
#include "Source/Game/anim/charset_opcodes.h"
#include "Source/Game/fighters/attack_check.h"
#include "Source/Game/fighters/attack_tables.h"
#include "Source/Game/fighters/dm_tables.h"
#include "Source/Game/fighters/pl_poses.h"
#include "Source/Game/fighters/plnormal.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/stages/bg_center.h"
#include "demo_fighter.h"
#include "pose_round_state.h"
#include "byte_fields.h"

namespace {

constexpr int kMarkedStep = -1;  // a frame type marking a step (bit 7 set, not 255)
constexpr int kLand = -2;  // a landing part named for the floor to take it to
constexpr u8 kFree = 0x40;
constexpr u8 kEnd = 0xFF;
constexpr u32 kFixedSpotRows = 108;
// The rows of the hit marks' table an attack row's hit_mark may name.
constexpr u32 kMarkRows = 146;

// What a state reads of an animation.
struct AnimationNeed {
    u8 table;
    s16 anim;
    std::vector<int> types;  // frame types the state waits for
    std::string why;
    u32 min_records = 1;
    // Fighters' frames carry box and attack rows: 4 words; a throw places
    // its partner: 6.
    u32 min_words = 4;
};

u16 opcode(const char* name) {
    for (u16 i = 0; i < charset_op::kOpcodes; ++i)
        if (std::strcmp(charset_op::kInfo[i].name, name) == 0) return i;
    ADD_FAILURE() << "no opcode " << name;
    return 0xFFFF;
}

// One set as the disc holds it, with its check's summary.
struct Set {
    std::vector<u8> bytes;
    CharsetSummary s;
    u16 landing_op = opcode("comm_rja");  // sets the landing register

    bool has(u32 t, s32 a) const { return a >= 0 && static_cast<u32>(a) < s.start[t].size(); }
    u32 words(u32 t, u32 a) const { return s.record_words[t][a]; }
    const u8* rec(u32 t, u32 a, u32 i) const { return bytes.data() + s.start[t][a] + 4 * words(t, a) * i; }
    const u8* row(u32 word, u32 r, u32 bytesPerRow) const { return bytes.data() + s.offset[word] + r * bytesPerRow; }

    template <class F>
    void eachRecord(u32 t, u32 a, F f) const {
        for (u32 i = 0; i < s.records[t][a]; ++i) f(rec(t, a, i), i);
    }
    // The frame types of animation t.a and of every animation its
    // commands name as an address, kLand where one sets the landing
    // register.
    std::set<int> typesReached(u32 t, u32 a) const {
        std::set<int> out;
        std::set<std::pair<u32, u32>> seen;
        std::vector<std::pair<u32, u32>> todo{{t, a}};
        while (!todo.empty()) {
            const auto [tt, aa] = todo.back();
            todo.pop_back();
            if (!seen.insert({tt, aa}).second) continue;
            eachRecord(tt, aa, [&](const u8* r, u32) {
                if (r[1] != 0) {
                    if (r[0] != 0) out.insert(r[0] != kEnd && (r[0] & 0x80) ? kMarkedStep : r[0]);
                    return;
                }
                const u16 op = rd16(r);
                if (op == landing_op) out.insert(kLand);
                if (op >= charset_op::kOpcodes || charset_op::kInfo[op].param != charset_op::Param::address) return;
                const s16 koc = static_cast<s16>(rd16(r + 2)), ix = static_cast<s16>(rd16(r + 4));
                if (koc >= 0 && koc < static_cast<s16>(kAnimTables) && has(static_cast<u32>(koc), ix))
                    todo.push_back({static_cast<u32>(koc), static_cast<u32>(ix)});
            });
        }
        return out;
    }
};

Set setOf(s16 c) {
    Set out;
    out.bytes = setOnDisc(c);
    CharsetCheck chk = charset_check(out.bytes.data(), static_cast<u32>(out.bytes.size()), static_cast<u32>(plid_data[c]));
    EXPECT_EQ(chk.message, "") << "character " << c;
    out.s = std::move(chk.summary);
    return out;
}

// The motion rows the game names for character c.
std::map<u32, std::string> motionRowsOf(s16 c) {
    std::map<u32, std::string> out;
    for (u32 r : {0u, 1u, 2u, 3u, 7u, 10u, 17u, 18u}) out.emplace(r, "fixed motion row");
    for (const NmJumpRow& j : jpdat_tbl) out.emplace(static_cast<u32>(j.row), "jpdat_tbl");
    for (const NmPushRow& p : nmPB_data) out.emplace(static_cast<u32>(p.row), "nmPB_data");
    for (const NmPushRow& p : nmCE_data) out.emplace(static_cast<u32>(p.row), "nmCE_data");
    for (s16 code = 0; code < kReactionCodes; ++code) {
        const PLW_ATTACK_SELECT& r = dm_reaction_table[code];
        if (r.r_no >= 1 && r.r_no <= 3 && r.data_ix) out.emplace(static_cast<u32>(r.data_ix), "reaction " + std::to_string(code));
    }
    auto row = [&](const PLW_ATTACK_SELECT& r, const std::string& why) {
        out.emplace(static_cast<u32>(static_cast<u16>(r.data_ix)), why);
    };
    for (int t = 0; t < 5; ++t)
        for (int b = 0; b < 6; ++b)
            for (int v = 0; v < 3; ++v) row(kNormals[t][c][b][v], "normal row");
    for (int g = 0; g < 4; ++g)
        for (u32 i = 0; i < _assadr_lv_9900_rows[c][g]; ++i) row(_assadr_lv_9900[c][g][i], "command row");
    row(_asstbl_lv_E010[c], "taunt");
    row(_asstbl_lv_D010[c], "leap");
    return out;
}

// Every animation the game names for a fighter numbered c on c's set;
// `copying`: a fighter of character 18 that copied c.
std::vector<AnimationNeed> wantsOf(s16 c, bool copying) {
    std::vector<AnimationNeed> w;
    auto add = [&](u8 t, s16 a, std::vector<int> types, const std::string& why, u32 minRecords = 1,
                   u32 minWords = 4) { w.push_back({t, a, std::move(types), why, minRecords, minWords}); };
    // The normal family.
    for (s16 a : {0, 2, 3, 7}) add(0, a, {}, "normal loop");
    for (s16 a : {1, 6, 8, 11, 12, 13, 23, 36, 47, 48, 49}) add(0, a, {kEnd}, "normal state");
    for (s16 a : {4, 5}) add(0, a, {1, kEnd}, "dash");
    for (const NmJumpRow& j : jpdat_tbl) add(0, j.anim, {kLand, kEnd}, "jpdat_tbl");
    for (s16 a = 24; a <= 26; ++a) add(0, a, {kMarkedStep, kEnd}, "parry");
    add(0, 27, {kMarkedStep, kLand, kEnd}, "air parry");
    for (s16 a = 29; a <= 32; ++a) add(0, a, {1, kEnd}, "guard");
    for (const NmPushRow& p : nmPB_data) add(0, p.anim, {kMarkedStep, 1, kLand, kEnd}, "nmPB_data");
    for (const NmPushRow& p : nmCE_data) add(0, p.anim, {kMarkedStep, 1, kLand, kEnd}, "nmCE_data");
    add(0, 50, {1, kLand, kEnd}, "car state 57");
    // The damage family: each reaction's animation as its state plays it.
    for (s16 code = 0; code < kReactionCodes; ++code) {
        const PLW_ATTACK_SELECT& r = dm_reaction_table[code];
        const std::string why = "dm_reaction_table " + std::to_string(code);
        const s16 st = r.r_no == 29 ? r.data_ix : r.r_no;
        switch (st) {
        case 0: add(1, r.char_ix, {kEnd}, why); break;
        case 1:
        case 2:
        case 3: add(1, r.char_ix, {1, kLand}, why); break;
        case 24: add(1, r.char_ix, {1}, why); break;
        case 25: add(1, r.char_ix, {}, why); break;
        case 12:
        case 13:
            for (s16 lv = 0; lv < 4; ++lv) add(1, static_cast<s16>(r.char_ix + lv), {kMarkedStep, kEnd}, why + " level " + std::to_string(lv));
            break;
        case 14:
        case 15:
        case 21:
        case 22:
        case 27:
            for (s16 lv = 0; lv < 4; ++lv) add(1, static_cast<s16>(r.char_ix + lv), {5, kEnd}, why + " level " + std::to_string(lv));
            break;
        case 17: add(6, r.char_ix, {kMarkedStep, kLand, kEnd}, why); break;
        case 16:
        case 18:
        case 19:
        case 20:
        case 23:
        case 26:
        case 28: add(6, r.char_ix, {kLand, 5, kEnd}, why); break;
        case 30:
            add(6, r.char_ix, {kLand, 5, kEnd}, why);
            add(6, r.data_ix, {kLand, 5, kEnd}, why + " off the field's side");
            break;
        case 31: break;  // 6/10 and 6/17 below
        default:
            if (st == 7 || st == 11) add(1, r.char_ix, {kMarkedStep, kLand}, why);
            else if (st >= 4 && st <= 11) add(1, r.char_ix, {kMarkedStep}, why);
            else ADD_FAILURE() << why << ": state " << st << " unknown to the census";
        }
    }
    add(1, 69, {1}, "reaction 24 on a stunned fighter");
    add(1, 73, {kEnd}, "dm_motion");
    for (s16 a : {0, 10, 17}) add(6, a, {kLand, kEnd}, "fixed air reaction");
    // The recoverable air hit's fall, by character (35 for a number outside).
    for (s16 a : {dm17_to_nm23_change[c], s16{35}}) add(6, a, {kLand, kEnd}, "dm17_to_nm23_change");
    // Attacks: the normal rows, the throw attempts, the command rows, the
    // leap and the taunt, the fixed extras.
    for (int t = 0; t < 5; ++t)
        for (int b = 0; b < 6; ++b)
            for (int v = 0; v < 3; ++v)
                add(4, kNormals[t][c][b][v].char_ix, t >= 2 ? std::vector<int>{kLand, kFree, kEnd} : std::vector<int>{kFree, kEnd},
                    "normal row");
    for (const PLW_ATTACK_SELECT& r : _asstbl_lv_A010) add(4, r.char_ix, {kFree, kEnd}, "_asstbl_lv_A010");
    if (nml_catch_h2_ok[1][c] & 0x10)
        for (const PLW_ATTACK_SELECT& r : _asstbl_lv_B010) add(4, r.char_ix, {kLand, kFree, kEnd}, "_asstbl_lv_B010");
    for (int g = 0; g < 4; ++g)
        for (u32 i = 0; i < _assadr_lv_9900_rows[c][g]; ++i) {
            const PLW_ATTACK_SELECT& r = _assadr_lv_9900[c][g][i];
            if (r.char_ix == 0 && r.r_no == 0) continue;  // a slot the character lacks
            add(5, r.char_ix, g >= 2 ? std::vector<int>{kLand, kFree, kEnd} : std::vector<int>{kFree, kEnd},
                "_assadr_lv_9900 group " + std::to_string(g) + " row " + std::to_string(i));
        }
    add(5, _asstbl_lv_E010[c].char_ix, {kFree, kEnd}, "taunt");
    add(5, _asstbl_lv_D010[c].char_ix, {kLand, kFree, kEnd}, "leap");
    // Played by number: the rebirth, the rush on against a high hit, the
    // resurrections (from record 8), character 18's action variants and
    // its air dash's bounce.
    for (s16 a : {1, 55, 59, 62, 63, 64, 65}) add(5, a, {kEnd}, "fixed extra");
    add(5, 60, {kEnd}, "fixed extra from record 8", 8);
    if (c == 2) add(8, 13, {}, "character 2's follow-up");
    // Character 17's install copies entry 3 of table 8 over entry 37: the
    // entries must be there, whatever they hold.
    if (c == 17)
        for (s16 a : {3, 37}) add(8, a, {}, "character 17's table 8", 1, 2);
    // Poses: defeats 24-31, victories 32-43, the judges', the bonus games'.
    for (s16 a = 24; a <= 43; ++a) add(9, a, {}, "pose");
    for (s16 a = 52; a <= 59; ++a) add(9, a, {}, "judges' pose");
    for (s16 a = 65; a <= 67; ++a) add(9, a, {}, "bonus pose");
    for (const auto& row : win_10000_tbl)
        for (s16 a : row) add(9, a, {}, "win_10000_tbl");
    for (s16 a : Win_3000_tbl) add(9, a, {}, "Win_3000_tbl");
    for (u8 a : Win_3001_tbl) add(9, a, {}, "Win_3001_tbl");
    for (s16 a : Win_15000_tbl) add(9, a, {}, "Win_15000_tbl");
    if (winner_type_tbl[c] == 7) add(9, 60, {}, "Win_07000's lead-in");
    if (copying) {
        add(9, meta_win_tbl[c], {}, "meta_win_tbl");
        add(9, meta_lose_tbl[c], {}, "meta_lose_tbl");
    }
    return w;
}

std::string typeName(int t) {
    return t == kMarkedStep ? "a marked step" : t == kLand ? "a landing part" : "type " + std::to_string(t);
}

// What character c's set lacks of what the game names; empty when nothing.
std::vector<std::string> census(s16 c, bool copying, const std::set<s16>& partnerAnims) {
    std::vector<std::string> out;
    const Set set = setOf(c);
    if (!set.s.accepted) return {"set refused"};
    const CharsetSummary& s = set.s;
    auto bad = [&](const std::string& m) { out.push_back(m); };
    for (const AnimationNeed& k : wantsOf(c, copying)) {
        const std::string at = k.why + ": animation " + std::to_string(k.table) + "." + std::to_string(k.anim);
        if (!set.has(k.table, k.anim)) {
            bad(at + " missing");
            continue;
        }
        const u32 a = static_cast<u32>(k.anim);
        const u32 words = k.table == 2 ? 6 : k.min_words;
        if (set.words(k.table, a) < words) bad(at + ": records of " + std::to_string(set.words(k.table, a)) + " words");
        if (s.records[k.table][a] < k.min_records) bad(at + ": " + std::to_string(s.records[k.table][a]) + " records");
        const std::set<int> types = set.typesReached(k.table, a);
        for (int t : k.types)
            if (!types.count(t)) bad(at + ": no frame of " + typeName(t));
    }
    // The command moves' kinds by group: super arts and full-gauge moves
    // 32-47 or 64 (their knockout bits make the finishes show), specials
    // 8-15, air specials 24-31.
    for (int g = 0; g < 4; ++g)
        for (u32 i = 0; i < _assadr_lv_9900_rows[c][g]; ++i) {
            const PLW_ATTACK_SELECT& r = _assadr_lv_9900[c][g][i];
            if ((r.char_ix == 0 && r.r_no == 0) || !set.has(5, r.char_ix)) continue;
            const u8 kind = set.bytes[s.start[5][static_cast<u32>(r.char_ix)] - 5];
            const bool fits = g == 0 || g == 2 ? (kind >= 32 && kind <= 47) || kind == 64
                              : g == 1       ? kind >= 8 && kind <= 15
                                             : kind >= 24 && kind <= 31;
            if (!fits)
                bad("_assadr_lv_9900 group " + std::to_string(g) + " row " + std::to_string(i) + ": animation 5." +
                    std::to_string(r.char_ix) + " of kind " + std::to_string(kind));
        }
    for (const auto& [row, why] : motionRowsOf(c))
        if (row >= s.rows[11]) bad(why + ": motion row " + std::to_string(row) + " missing");
    // The throws: every attempt's catch registers name a throw of table 2,
    // every throw connects (2) and ends (7), and every partner animation
    // any set's throws name is in table 3.
    const u16 cafr = opcode("comm_cafr"), care = opcode("comm_care");
    for (u32 t = 0; t < kAnimTables; ++t)
        for (u32 a = 0; a < s.start[t].size(); ++a)
            set.eachRecord(t, a, [&](const u8* r, u32 i) {
                if (r[1] != 0 || (rd16(r) != cafr && rd16(r) != care)) return;
                const s16 koc = static_cast<s16>(rd16(r + 2)), pat = static_cast<s16>(rd16(r + 6));
                const std::string at = "animation " + std::to_string(t) + "." + std::to_string(a) + " step " + std::to_string(i + 1);
                if (koc != 2 || !set.has(2, pat)) {
                    bad(at + ": catch register names no throw of table 2");
                } else if (const std::set<int> types = set.typesReached(2, static_cast<u32>(pat));
                           !types.count(2) || !types.count(7)) {
                    bad(at + ": throw 2." + std::to_string(pat) + " lacks a frame of type 2 or 7");
                } else if (set.words(2, static_cast<u32>(pat)) < 6) {
                    bad(at + ": throw 2." + std::to_string(pat) + " has records of " +
                        std::to_string(set.words(2, static_cast<u32>(pat))) + " words");
                }
            });
    for (s16 a : partnerAnims)
        if (!set.has(3, a)) bad("a throw's partner animation 3." + std::to_string(a) + " missing");
    // Every frame: boxes on each, attack rows the reactions, hit-mark
    // spots, marks, knock-back blocks and guards take.
    for (u32 t = 0; t < kAnimTables; ++t)
        for (u32 a = 0; a < s.start[t].size(); ++a) {
            if (set.words(t, a) < 4) continue;
            bool attacking = false;  // a row 0 goes on with the attack before it
            set.eachRecord(t, a, [&](const u8* r, u32 i) {
                if (r[1] == 0) return;
                const std::string at = "animation " + std::to_string(t) + "." + std::to_string(a) + " step " + std::to_string(i + 1);
                const u32 w8 = rd32(r + 8);
                const u32 box = (w8 >> 13) & 0x1FF;
                const s32 atk = static_cast<s32>(w8) >> 22;
                if (box == 0) {
                    bad(at + ": no box-set row");
                    return;
                }
                const u8* hb = set.row(16, box, 16);
                const std::string boxAt = at + ": box-set row " + std::to_string(box);
                // Body boxes 0-3, the push box and the caught box as the
                // judgement reads them (x 0 or width 0 is no box).
                const u8* body = set.row(17, rd16(hb), 32);
                for (u32 k = 0; k < 4; ++k)
                    if (rd16(body + 8 * k + 2) == 0) bad(boxAt + ": no body box " + std::to_string(k));
                if (rd16(hb + 2) == 0) bad(boxAt + ": no hand boxes");
                // The entrances (table 9's 0-23 and 60, character 5's 60 a
                // pose) push no one: some cross on their way in.
                const bool entrance = t == 9 && (a <= 23 || (a == 60 && c != 5));
                const bool push = rd16(set.row(22, rd16(hb + 14), 8) + 2) != 0;
                if (push == entrance) bad(boxAt + (entrance ? ": a push box in an entrance" : ": no push box"));
                if (rd16(set.row(20, rd16(hb + 10), 8) + 2) == 0) bad(boxAt + ": no caught box");
                if (rd16(hb + 12) != 0 && atk == 0 && !attacking) bad(at + ": attack boxes without an attack row");
                if (atk == 0) return;
                attacking = true;
                const u32 ar = static_cast<u32>(atk < 0 ? -atk : atk);
                const u8* p = set.row(23, ar, 16);
                const std::string rowAt = at + ": attack row " + std::to_string(ar);
                const bool catches = rd16(hb + 8) != 0;
                if (p[0] >= kReactionCodes) bad(rowAt + ": reaction " + std::to_string(p[0]) + " past dm_reaction_table");
                else if (p[0] == 0 && !catches) bad(rowAt + ": reaction 0");
                if (p[2] >= kFixedSpotRows) bad(rowAt + ": mkh_ix " + std::to_string(p[2]));
                if (p[14] >= kMarkRows) bad(rowAt + ": hit_mark " + std::to_string(p[14]));
                if (p[3] >= s.rows[24]) bad(rowAt + ": but_ix " + std::to_string(p[3]) + " past prot");
                if (rd16(hb + 12) != 0 && (p[5] & 0x3F) == 0) bad(rowAt + ": an attack no guard takes");
            });
        }
    return out;
}

// The partner animations (table 3) the throws of every set name: the
// partner register as an animation's start sets it, which the caught
// state reads (later the same register names the release).
std::set<s16> partnerAnimations() {
    std::set<s16> out;
    const u16 ydat = opcode("comm_ydat"), ngda = opcode("comm_ngda");
    for (s16 c = 0; c < 20; ++c) {
        const Set set = setOf(c);
        for (u32 t : {2u, 4u, 5u})
            for (u32 a = 0; a < set.s.start[t].size(); ++a) {
                bool started = false;
                set.eachRecord(t, a, [&](const u8* r, u32) {
                    started |= r[1] != 0;
                    if (!started && (rd16(r) == ydat || rd16(r) == ngda)) out.insert(static_cast<s16>(rd16(r + 4)));
                });
            }
    }
    return out;
}

constexpr size_t kShown = 40;
std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (size_t i = 0; i < v.size() && i < kShown; ++i) s += "\n  " + v[i];
    if (v.size() > kShown) s += "\n  ... " + std::to_string(v.size() - kShown) + " more";
    return s;
}

TEST(CharsetCensus, EverySetHoldsWhatTheGameNames) {
    const std::set<s16> partners = partnerAnimations();
    EXPECT_FALSE(partners.empty());
    for (s16 c = 0; c < 20; ++c) {
        const std::vector<std::string> lacks = census(c, false, partners);
        EXPECT_TRUE(lacks.empty()) << "character " << c << ":" << joined(lacks);
    }
}

// Character 18 copying c: the census of c's set with the copying poses,
// and the game's own round-end routines, which start them on the set.
class CharsetCensusCopy : public DemoFighterTest {
protected:
    void SetUp() override {
        DemoFighterTest::SetUp();
        kept_ = PoseRoundState::now();
        app_stop_ = bg_app_stop;
        scrr = 2000;
        scrl = -2000;
    }
    void TearDown() override {
        kept_.restore();
        bg_app_stop = app_stop_;
        DemoFighterTest::TearDown();
    }
    PoseRoundState kept_{};
    s8 app_stop_ = 0;
};

TEST_F(CharsetCensusCopy, CharacterEighteenCopyingAnyCharacterFindsItsPoses) {
    const std::set<s16> partners = partnerAnimations();
    for (s16 c = 0; c < 20; ++c) {
        if (c == 18) continue;
        SCOPED_TRACE(testing::Message() << "character 18 as " << c);
        const std::vector<std::string> lacks = census(c, true, partners);
        EXPECT_TRUE(lacks.empty()) << joined(lacks);
        // The copy carries c's number on c's set; the side's character stays 18.
        PLW* p = onDisc(c);
        ASSERT_FALSE(HasFailure());
        p->player_number = c;
        My_char[0] = 18;
        WORK* wk = &p->wu;
        pcon_rno[0] = 2;
        pcon_rno[1] = 2;  // time over: the loser poses too
        for (bool won : {true, false}) {
            wk->routine_no[3] = 0;
            set_char_move_init(wk, 0, 0);
            if (won) win_player(wk);
            else lose_player(wk);
            // Started, not ended at once for want of the animation.
            EXPECT_EQ(wk->now_koc, 9);
            EXPECT_EQ(wk->char_index, won ? meta_win_tbl[c] : meta_lose_tbl[c]);
            EXPECT_EQ(wk->routine_no[3], 1);
        }
    }
    EXPECT_EQ(log().find("data error"), std::string::npos) << log();
}

}  // namespace
