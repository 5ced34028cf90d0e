/*
 * Turns raw animation sets, whose header words are offsets, into installed ones, whose header
 * words are physical addresses. charset_install checks a set and fills the three arrays indexed by
 * slot; set_char_base_data later turns a slot's addresses into pointers inside a work. The
 * built-in data takes the same path at start-up through copy_char_base_data, the two sets first,
 * because the loose tables after them are checked against the box rows of slot 11.
 * builtin_table_summary leads back from a bare table pointer to the summary made when it was
 * installed.
 */
#include "Source/Game/anim/charset.h"

#include <cstdint>
#include <cstring>

#include <string>

#include "Host/kernel/ee_memory.h"
#include "Host/kernel/host_fatal.h"
#include "Source/Game/anim/work.h"
#include "UlmSDK/ps2/flps2file.h"

// The address row, the summary and the refused flag of a slot change together in charset_install;
// code that writes one of them must keep the other two in step.
CHARSET_HEADER char_init_data[kCharsetSlots];
CharsetSummary charset_summary[kCharsetSlots];
bool charset_refused[kCharsetSlots];
// Character 0 uses row 6 and character 17 row 20, the slot with the fix-up. Rows 0, 11 and 17 do
// not occur here: they are the slots charset_slot_is_fighter turns down.
const s8 plid_data[20] = {6, 3, 5, 1, 2, 9, 7, 4, 10, 8, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22};
u32 parabora_own_table[20];
s16 Max_vitality;
// These pointers stay null until install_builtin_tables fills them through the `table` member of
// builtin_table_data.
u32 *_sel_pl_char_table, *_bns_char_table, *_brz_char_table, *_slx_char_table;
u32 *_direct_03_char_table, *_eff09_char_table, *_end_char_table, *_eng_char_table;
u32 *_etc2_char_table, *_etc3_char_table, *_etc_char_table, *_frc_char_table;
u32 *_grm_char_table, *_hkg_char_table, *_j10_char_table, *_jp3_char_table;
u32 *_op_char_table, *_rca_char_table, *_usa_char_table, *_effD4_char_table;
u32 *_ef01_char_table, *_plef_char_table, *_ag_00_char_table, *_ag_01_char_table;
u32 *_ag_02_char_table, *_ag_03_char_table, *_ag_04_char_table, *_ag_05_char_table;
u32 *_ag_06_char_table, *_ag_07_char_table, *_ag_face_panel_table;
u32 *_bg00_char_table, *_bg01_char_table, *_bg02_char_table, *_bg03_char_table;
u32 *_bg04_char_table, *_bg05_char_table, *_bg06_char_table, *_bg07_char_table;
u32 *_bg08_char_table, *_bg09_char_table, *_bg13_char_table, *_bg14_char_table;
u32 *_bg15_char_table, *_bg16_char_table, *_bg19_char_table, *_bg20_char_table;
u32* ag_char_table[8];
u32* _ef13_char_table;

namespace {

constexpr s16 kPriority[kCharsetSlots] = {0,  38, 50, 52, 42, 48, 54, 56, 40, 46, 44, 28,
                                          38, 48, 48, 54, 48, 28, 50, 50, 54, 56, 40};

constexpr CHARSET_COLOR colourRow(u32 slot) {
    return slot == 0 ? CHARSET_COLOR{0, 0, 0, 0} : CHARSET_COLOR{0x4200, 0x2000, kPriority[slot], 2};
}

// Built from single bytes, so it needs no alignment. The top byte is cast before its shift because
// 0x80 or more would overflow a signed int.
u32 rd32(const u8* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<u32>(p[3]) << 24; }
void wr32(u8* p, u32 v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<u8>(v >> (8 * i));
}

// Address 0 means no table and has to become null here, not a pointer to the start of console
// memory.
template <class T>
T* table(u32 phys) {
    return phys == 0 ? nullptr : static_cast<T*>(eePtr(phys));
}

// Each built-in table's summary; the eight bytes before an installed
// table (header words 23 and 24, which the tables leave 0) then hold a mark
// and its index, so the engine tells an installed table from any other
// data, even one at a place a table held before the memory was reset.
CharsetSummary g_builtin_summary[kBuiltinTables];
constexpr u32 kBuiltinMark = 0x4C544B42;  // "BKTL"

// Packs the tables into one block, each size rounded up to 4 so that the next header stays
// aligned: 101 bytes take 104.
void install_builtin_tables() {
    u32 total = 0;
    for (const BuiltinTableData& t : builtin_table_data) total += (t.size + 3) & ~3u;
    u8* at = static_cast<u8*>(eeMalloc(total));
    if (!at) hostFatalStop("no memory for the built-in animation tables");
    for (u32 i = 0; i < kBuiltinTables; ++i) {
        const BuiltinTableData& t = builtin_table_data[i];
        std::memcpy(at, t.bytes, t.size);
        // Objects that play frames with boxes take set A's (slot 11) tables.
        CharsetCheck c = charset_check(at, t.size, 0, &charset_summary[11]);
        // The pointer handed out below is simply the header's end, so a table whose word 0 is not
        // 100 (25 words of 4 bytes) must stop here even if the check accepted it.
        std::string fault;
        if (!c.summary.accepted) fault = c.message;
        else if (c.summary.offset[0] != kCharsetHeaderWords * 4 || c.summary.rows[0] != t.animations)
            fault = std::to_string(c.summary.rows[0]) + " animations, not " + std::to_string(t.animations);
        if (!fault.empty()) hostFatalStop((std::string("built-in animation table ") + t.name + ": " + fault).c_str());
        // The mark may go in only after the check, which would read words 23 and 24 as table
        // offsets and refuse the set.
        wr32(at + 23 * 4, kBuiltinMark);
        wr32(at + 24 * 4, i);
        g_builtin_summary[i] = std::move(c.summary);
        *t.table = reinterpret_cast<u32*>(at + kCharsetHeaderWords * 4);
        at += (t.size + 3) & ~3u;
    }
    // Built after the loop because the loop is what fills these eight pointers.
    u32* const ag[8] = {_ag_00_char_table, _ag_01_char_table, _ag_02_char_table, _ag_03_char_table,
                        _ag_04_char_table, _ag_05_char_table, _ag_06_char_table, _ag_07_char_table};
    std::memcpy(ag_char_table, ag, sizeof ag);
}

}  // namespace

const CharsetSummary* builtin_table_summary(const u32* table) {
    // Set A's table as slot 11 holds it now.
    const CharsetSummary& a_set = charset_summary[11];
    // Set A went in through charset_install and carries no mark, so it is recognised by its
    // address.
    if (table && a_set.accepted && char_init_data[11].nmca && table == eePtr(char_init_data[11].nmca)) return &a_set;
    const uintptr_t a = reinterpret_cast<uintptr_t>(table);
    const u8* mark = reinterpret_cast<const u8*>(a - 8);
    // Both ends of the eight bytes must lie in console memory before they are read; a null table
    // stops at the first test, since `a - 8` would wrap.
    if (a < 8 || !eeIsConsoleAddress(mark) || !eeIsConsoleAddress(mark + 7)) return nullptr;
    const u32 i = rd32(mark + 4);
    // The last test compares the pointer itself, so a copy of a marked table at another address is
    // not taken for the installed one.
    if (rd32(mark) != kBuiltinMark || i >= kBuiltinTables || *builtin_table_data[i].table != table) return nullptr;
    return &g_builtin_summary[i];
}

const CHARSET_COLOR char_init_data2[kCharsetSlots] = {
    colourRow(0),  colourRow(1),  colourRow(2),  colourRow(3),  colourRow(4),  colourRow(5),
    colourRow(6),  colourRow(7),  colourRow(8),  colourRow(9),  colourRow(10), colourRow(11),
    colourRow(12), colourRow(13), colourRow(14), colourRow(15), colourRow(16), colourRow(17),
    colourRow(18), colourRow(19), colourRow(20), colourRow(21), colourRow(22)};

// The bytes at `head` must still hold relative offsets. Success overwrites them with addresses, so
// the same memory can't be installed a second time. `slot` indexes the arrays directly and must be
// below kCharsetSlots.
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
        // Has to run while word 8 is still an offset. The entries count from the table's own
        // start, so the copied word stays valid, and the summary's entry 37 must follow it or the
        // limits would describe the replaced animation. The checker has already made sure of 38
        // entries.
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
        // With a base of 0x100000, offset 0x64 becomes 0x100064. The set's own header and the
        // slot's row receive the same words.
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
    // The range test comes first because charset_id indexes the summaries. A failed slot falls
    // back to the all-zero header, which makes the pointers below null.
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
    // An out-of-range slot takes the zero colour row; a slot in range keeps its own colours even
    // without an accepted set.
    const CHARSET_COLOR& col = char_init_data2[slot < kCharsetSlots ? slot : 0];
    wk->my_col_mode = col.my_cm;
    wk->my_col_code = col.my_cc;
    wk->my_priority = col.my_pr;
    wk->my_family = col.my_fm;
    wk->position_z = col.my_pr;
    // This points at the slot's live summary, while the table pointers above are copies. After a
    // new install into the slot, call this again for its works, or the two will describe different
    // sets.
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
        // The install rewrites the header in place, so it needs a writable copy of the constant
        // bytes.
        std::memcpy(copy, set.bytes, set.size);
        if (!charset_install(copy, set.size, set.slot))
            hostFatalStop(("built-in character set of slot " + std::to_string(set.slot) + " refused").c_str());
    }
    // Slot 11 must be filled by now: this line reads its address row and the next call its
    // summary.
    _ef13_char_table = table<u32>(char_init_data[11].nmca);
    install_builtin_tables();
}
