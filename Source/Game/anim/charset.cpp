#include "Source/Game/anim/charset.h"

#include <cstring>

#include <string>

#include "Host/kernel/ee_memory.h"
#include "Host/kernel/host_fatal.h"
#include "Source/Game/anim/work.h"
#include "UlmSDK/ps2/flps2file.h"

CHARSET_HEADER char_init_data[kCharsetSlots];
CharsetSummary charset_summary[kCharsetSlots];
bool charset_refused[kCharsetSlots];
const s8 plid_data[20] = {6, 3, 5, 1, 2, 9, 7, 4, 10, 8, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22};
u32 parabora_own_table[20];
s16 Max_vitality;

namespace {

constexpr s16 kPriority[kCharsetSlots] = {0,  38, 50, 52, 42, 48, 54, 56, 40, 46, 44, 28,
                                          38, 48, 48, 54, 48, 28, 50, 50, 54, 56, 40};

constexpr CHARSET_COLOR colourRow(u32 slot) {
    return slot == 0 ? CHARSET_COLOR{0, 0, 0, 0} : CHARSET_COLOR{0x4200, 0x2000, kPriority[slot], 2};
}

u32 rd32(const u8* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<u32>(p[3]) << 24; }
void wr32(u8* p, u32 v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<u8>(v >> (8 * i));
}

template <class T>
T* table(u32 phys) {
    return phys == 0 ? nullptr : static_cast<T*>(eePtr(phys));
}

}  // namespace

const CHARSET_COLOR char_init_data2[kCharsetSlots] = {
    colourRow(0),  colourRow(1),  colourRow(2),  colourRow(3),  colourRow(4),  colourRow(5),
    colourRow(6),  colourRow(7),  colourRow(8),  colourRow(9),  colourRow(10), colourRow(11),
    colourRow(12), colourRow(13), colourRow(14), colourRow(15), colourRow(16), colourRow(17),
    colourRow(18), colourRow(19), colourRow(20), colourRow(21), colourRow(22)};

bool charset_install(u8* head, u32 len, u32 slot) {
    CharsetCheck c = charset_check(head, len, slot);
    if (!c.summary.accepted) {
        flLogOut("%s\n", c.message.c_str());
        charset_refused[slot] = true;
        charset_summary[slot] = CharsetSummary{};
        std::memset(&char_init_data[slot], 0, sizeof(CHARSET_HEADER));
        return false;
    }
    // Character 17's set: entry 37 of table 8 takes entry 3 (still relative).
    if (slot == 20) {
        u8* cbca = head + rd32(head + 8 * 4);
        std::memcpy(cbca + 37 * 4, cbca + 3 * 4, 4);
        CharsetSummary& s = c.summary;
        s.start[8][37] = s.start[8][3];
        s.records[8][37] = s.records[8][3];
        s.record_words[8][37] = s.record_words[8][3];
    }
    u32 base = eePhys(head);
    u32 words[kCharsetHeaderWords];
    for (u32 w = 0; w < kCharsetHeaderWords; ++w) {
        u32 ofs = rd32(head + 4 * w);
        words[w] = ofs == 0 ? 0 : base + ofs;
        wr32(head + 4 * w, words[w]);
    }
    std::memcpy(&char_init_data[slot], words, sizeof words);
    charset_summary[slot] = std::move(c.summary);
    charset_refused[slot] = false;
    return true;
}

void set_char_base_data(WORK* wk) {
    const u32 slot = wk->charset_id;
    const bool ok = slot < kCharsetSlots && charset_summary[slot].accepted;
    const CHARSET_HEADER none{};
    const CHARSET_HEADER& h = ok ? char_init_data[slot] : none;
    const u32* w = &h.nmca;
    // Tables 0-9 from words 0-9 (table 6 is word 2); 10 and 11 are the owner's.
    for (u32 t = 0; t < kAnimTables; ++t) wk->char_table[t] = table<u32>(w[kAnimTableWord[t]]);
    wk->step_xy_table = table<s16>(h.stxy);
    wk->move_xy_table = table<s16>(h.mvxy);
    wk->se_random_table = table<u32>(h.sernd);
    wk->overlap_char_tbl = table<WORK_OVERLAP_PART>(h.ovct);
    wk->olc_ix_table = table<s16[4]>(h.ovix);
    wk->rival_catch_tbl = table<WORK_CATCH_POS>(h.rict);
    wk->hit_ix_table = table<WORK_BOX_SET>(h.hiit);
    wk->body_adrs = table<WORK_BOX4>(h.boda);
    wk->hand_adrs = table<WORK_BOX4>(h.hana);
    wk->catch_adrs = table<WORK_BOX>(h.cata);
    wk->caught_adrs = table<WORK_BOX>(h.caua);
    wk->attack_adrs = table<WORK_BOX4>(h.atta);
    wk->hosei_adrs = table<WORK_BOX>(h.hosa);
    wk->att_ix_table = table<WORK_ATTACK_DATA>(h.atit);
    const CHARSET_COLOR& col = char_init_data2[slot < kCharsetSlots ? slot : 0];
    wk->my_col_mode = col.my_cm;
    wk->my_col_code = col.my_cc;
    wk->my_priority = col.my_pr;
    wk->my_family = col.my_fm;
    wk->position_z = col.my_pr;
    wk->charset_summary = ok ? &charset_summary[slot] : nullptr;
    // A work on a slot without an accepted set is never run or drawn.
    if (!ok) wk->disp_flag = 0;
}

void copy_char_base_data() {
    const struct {
        const u8* bytes;
        u32 size;
        u32 slot;
    } kSets[] = {{builtin_a, builtin_a_size, 11}, {builtin_b, builtin_b_size, 17}};
    for (const auto& set : kSets) {
        // In the arena like a loaded set, for the rest of the boot.
        u8* copy = static_cast<u8*>(eeMalloc(set.size));
        if (!copy) hostFatalStop("no memory for the built-in character sets");
        std::memcpy(copy, set.bytes, set.size);
        if (!charset_install(copy, set.size, set.slot))
            hostFatalStop(("built-in character set of slot " + std::to_string(set.slot) + " refused").c_str());
    }
}
