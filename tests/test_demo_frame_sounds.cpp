// The frame sounds of the demo disc: the fighters' sounds come from each
// character's own block of codes, and every sound a frame of the twenty
// fighter sets or of the built-in tables names is a code on either side,
// transformed or not, whatever its handler makes of it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Source/Game/anim/charset.h"
#include "Source/Game/anim/charset_check.h"
#include "Source/Game/anim/charset_opcodes.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/pl_predicates.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/sound/se_request.h"
#include "console_fixture.h"
#include "demo_fighter.h"
#include "tools/disc/fighter_moves.h"
#include "tools/disc/frame_sounds.h"
#include "byte_fields.h"

namespace {

constexpr u32 kSernd = 12;  // the header word of the random sound rows

// A set's bytes from its header with its check's summary.
struct Walk {
    const u8* base;
    const CharsetSummary& s;

    // The sound of each frame record (and of each frame-sound command) of
    // animation t.a, in order; 0 for a frame without one.
    std::vector<u16> sounds(u32 t, u32 a) const {
        std::vector<u16> out;
        const u32 words = s.record_words[t][a];
        for (u32 i = 0; i < s.records[t][a]; ++i) {
            const u8* r = base + s.start[t][a] + 4 * words * i;
            if (r[1] != 0) out.push_back(static_cast<u16>(rd16(r + 2) >> 4));
            else if (rd16(r) < charset_op::kOpcodes && charset_op::kInfo[rd16(r)].param == charset_op::Param::sound)
                out.push_back(rd16(r + 2));
        }
        return out;
    }
    u16 firstFrameSound(u32 t, u32 a) const {
        const std::vector<u16> all = sounds(t, a);
        return all.empty() ? 0 : all.front();
    }
    // Every sound the set's frames may play, a random row's values for a
    // random pick.
    void collect(std::set<u16>* out) const {
        for (u32 t = 0; t < kAnimTables; ++t)
            for (u32 a = 0; a < s.start[t].size(); ++a)
                for (u16 v : sounds(t, a)) {
                    if (!(v & 0x800)) {
                        if (v != 0) out->insert(v);
                        continue;
                    }
                    const u8* table = base + s.offset[kSernd];
                    const u8* row = table + (rd32(table + 4 * (v & 0x7FF)) & ~3u);
                    for (u32 k = 0; k < 16; ++k)
                        if (rd16(row + 2 * k) != 0) out->insert(rd16(row + 2 * k));
                }
    }
};

struct Checked {
    std::vector<u8> bytes;
    CharsetCheck check;
};
Checked checkedSet(s16 c) {
    Checked out{setOnDisc(c), {}};
    out.check = charset_check(out.bytes.data(), static_cast<u32>(out.bytes.size()), static_cast<u32>(plid_data[c]));
    EXPECT_EQ(out.check.message, "") << "character " << c;
    return out;
}

TEST(DemoFrameSounds, EachCharactersBlockStartsAtItsKnockoutVoice) {
    for (int c = 0; c < disc::kFighters; ++c) EXPECT_EQ(disc::kVoiceBlock[c], dead_voice_table[c][0]) << c;
}

// The punches' and kicks' first frames by button, the command moves',
// the super arts', the toss's catch, the taunt's and the stun's frames.
TEST(DemoFrameSounds, TheMovesSoundTheirCodesOfTheBlock) {
    for (s16 c = 0; c < disc::kFighters; ++c) {
        SCOPED_TRACE(c);
        const Checked set = checkedSet(c);
        const Walk w{set.bytes.data(), set.check.summary};
        const disc::FighterMoves& m = disc::fighterMoves(c);
        const u16 block = static_cast<u16>(disc::kVoiceBlock[c]);
        for (int b = 0; b < disc::kButtons; ++b)
            EXPECT_EQ(w.firstFrameSound(4, static_cast<u32>(m.normal[0][b][0].char_ix)), block + 2 + b) << "button " << b;
        EXPECT_EQ(w.firstFrameSound(5, static_cast<u32>(m.taunt.char_ix)), block + 11);
        EXPECT_EQ(w.firstFrameSound(2, 0), block + 10);
        std::set<u16> commands, supers;
        for (int g = 0; g < disc::kGroups; ++g)
            for (size_t i = 0; i < m.command[g].size(); ++i)
                if (disc::usesSlot(c, disc::kGroupBase[g] + static_cast<int>(i / 4)))
                    (g % 2 ? commands : supers).insert(w.firstFrameSound(5, static_cast<u32>(m.command[g][i].char_ix)));
        EXPECT_EQ(commands, (std::set<u16>{static_cast<u16>(block + 8)}));
        if (!supers.empty()) EXPECT_EQ(supers, (std::set<u16>{static_cast<u16>(block + 9)}));
        std::set<u16> stun;
        for (u16 v : w.sounds(1, 70)) stun.insert(v);
        EXPECT_EQ(stun, (std::set<u16>{0, static_cast<u16>(block + 12)}));
    }
}

// Each sound through its handler on a standing fighter of either side, on
// its effect, transformed or not, against a standing or knocked-out
// opponent: none stops.
class DemoFrameSoundCodes : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        copy_char_base_data();
    }
};

TEST_F(DemoFrameSoundCodes, EverySoundOfTheSetsAndTablesIsACodeOnBothSidesAndTransformed) {
    std::set<u16> sounds;
    for (s16 c = 0; c < disc::kFighters; ++c) {
        const Checked set = checkedSet(c);
        Walk{set.bytes.data(), set.check.summary}.collect(&sounds);
    }
    const size_t fighters = sounds.size();
    for (const BuiltinTableData& t : builtin_table_data) {
        ASSERT_NE(*t.table, nullptr) << t.name;
        const CharsetSummary* s = builtin_table_summary(*t.table);
        ASSERT_NE(s, nullptr) << t.name;
        Walk{reinterpret_cast<const u8*>(*t.table) - kCharsetHeaderWords * 4, *s}.collect(&sounds);
    }
    EXPECT_GE(fighters, 20u * 11u);
    for (u16 n : sounds) {
        ASSERT_LT(n, kSoundEffects);
        for (s16 side : {0, 1})
            for (bool ko : {false, true})
                for (bool transformed : {false, true}) {
                    WORK opponent{}, self{};
                    opponent.work_id = self.work_id = 1;
                    opponent.vital_new = ko ? -1 : 0;
                    self.id = side;
                    self.target_adrs = &opponent;
                    EFF_WORK effect{};
                    effect.wu.work_id = 16;
                    effect.master_id = side;
                    effect.my_master = &self;
                    const u16 code = static_cast<u16>(transformed && n >= 352 ? n + 1536 : n);
                    for (WORK* wk : {&self, &effect.wu})
                        EXPECT_EQ(fatalMessage([&] { sound_effect_request[n](wk, code); }), "")
                            << "sound " << n << " side " << side << (ko ? " ko" : "") << (transformed ? " transformed" : "")
                            << (wk == &self ? "" : " effect");
                }
    }
}

}  // namespace
