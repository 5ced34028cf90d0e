/*
 * Walks a raw animation set once and either returns a summary of its tables or a message naming
 * the first fault. The order of the passes matters: table extents come first, then row counts and
 * animation starts, and only then the records, whose commands and frames may name rows and
 * animations elsewhere in the set. Failures travel as a private exception from any depth up to
 * Checker::run, so a half-built summary never reaches the caller. The input bytes are only read;
 * changing them is left to the install.
 */
#include "Source/Game/anim/charset_check.h"

#include <algorithm>
#include <cstdio>

#include "Source/Game/anim/charset_opcodes.h"

namespace {

constexpr const char* kWordName[kCharsetWords] = {"nmca", "dmca", "btca", "caca", "cuca", "atca", "saca",
                                                  "exca", "cbca", "yuca", "stxy", "mvxy", "sernd", "ovct",
                                                  "ovix", "rict", "hiit", "boda", "hana", "cata", "caua",
                                                  "atta", "hosa", "atit", "prot"};
// Bytes per row of every table that is not an offset table (0).
constexpr u32 kRowBytes[kCharsetWords] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 12, 0, 16, 8, 8, 16, 32, 32, 8, 8, 32, 8, 16, 48};
// The values carry on the header word order after the ten animation tables, so they index
// kWordName, kRowBytes and the summary's arrays directly.
enum Word : u32 { STXY = 10, MVXY, SERND, OVCT, OVIX, RICT, HIIT, BODA, HANA, CATA, CAUA, ATTA, HOSA, ATIT, PROT };

// Character 17's slot, whose install copies entry 3 of table 8 to entry 37.
constexpr u32 kFixUpSlot = 20;
// These three limits are exclusive: the highest accepted values are sound 1023, effect 58 and hit
// mark 107.
constexpr u32 kSoundLimit = 1024;
constexpr u32 kEffectEntries = 59;
constexpr u32 kHitMarkRows = 108;

// Neither reader knows the set's length; the caller must have shown that the bytes lie inside it.
u32 rd32(const u8* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<u32>(p[3]) << 24; }
u16 rd16(const u8* p) { return static_cast<u16>(p[0] | p[1] << 8); }

// Thrown by fail and caught in run, so callers of charset_check see a refusal as a value, not as
// an exception.
struct Refusal {
    std::string text;
};

// Keeps a pointer to the data without copying it, and gives its summary away at the end of run, so
// an object serves for one check.
class Checker {
public:
    Checker(const u8* d, u32 n, u32 slot, const CharsetSummary* boxes) : d_(d), n_(n), slot_(slot), boxes_(boxes) {}

    CharsetCheck run() {
        CharsetCheck out;
        try {
            // Fills offsets and extents, which the later passes rely on to stay inside the set.
            layout();
            for (u32 t = 0; t < kAnimTables; ++t) animationTable(t);
            soundTable();
            if (charset_slot_is_fighter(slot_)) fighterTables();
            rows();
            // The install writes entry 37 of this table, so indices 0 to 37 must exist.
            if (slot_ == kFixUpSlot && s_.rows[8] < 38) fail(place(8) + "38 entries needed, " + num(s_.rows[8]) + " found");
            // A second loop over the tables, because a command may name an animation of a later
            // table, whose record counts must be known by then.
            for (u32 t = 0; t < kAnimTables; ++t)
                for (u32 a = 0; a < s_.start[t].size(); ++a) animation(t, a);
            // Set last: any failure above leaves `out.summary` untouched and only the message
            // filled.
            s_.accepted = true;
            out.summary = std::move(s_);
        } catch (const Refusal& r) {
            out.message = "data error: charset " + num(slot_) + ": " + r.text;
        }
        return out;
    }

private:
    const u8* d_;
    u32 n_;
    u32 slot_;
    const CharsetSummary* boxes_;  // the set whose box and attack rows frames name, null: this one
    CharsetSummary s_;

    static std::string num(s64 v) { return std::to_string(v); }
    [[noreturn]] static void fail(const std::string& s) { throw Refusal{s}; }
    // An animation table is reported by its table number, which can differ from its header word;
    // the others go by name.
    static std::string place(u32 word) {
        return word < kAnimTables ? "table " + num(kWordAnimTable[word]) + ": " : std::string(kWordName[word]) + ": ";
    }
    static std::string place(u32 word, u32 row) { return std::string(kWordName[word]) + " row " + num(row) + ": "; }
    static std::string at(u32 table, u32 anim, u32 step) {
        return "table " + num(table) + " animation " + num(anim) + " step " + num(step) + ": ";
    }

    // The first loop validates the offsets, the second measures the tables. An absent table keeps
    // offset 0 and no rows, so later lookups into it fail. An offset equal to the set's length
    // passes and gives an empty table.
    void layout() {
        if (n_ < kCharsetWords * 4) fail("header: set of " + num(n_) + " bytes is shorter than its header");
        for (u32 w = 0; w < kCharsetWords; ++w) {
            u32 o = rd32(d_ + 4 * w);
            if (o == 0) continue;
            if (o > n_) fail(place(w) + "header word " + num(w) + " (" + num(o) + ") past the set of " + num(n_) + " bytes");
            // The header is rewritten when the set is installed.
            if (o < kCharsetWords * 4) fail(place(w) + "header word " + num(w) + " (" + num(o) + ") inside the header");
            s_.offset[w] = o;
        }
        for (u32 w = 0; w < kCharsetWords; ++w) {
            u32 o = s_.offset[w];
            if (o == 0) continue;
            // A table runs to the next higher offset or the set's end. Offsets 100, 400 and 1000
            // in a set of 1200 bytes give extents of 300, 600 and 200. Two words with the same
            // offset get the same extent, as only strictly higher ones count.
            u32 end = n_;
            for (u32 v = 0; v < kCharsetWords; ++v)
                if (s_.offset[v] > o) end = std::min(end, s_.offset[v]);
            s_.extent[w] = end - o;
            // A partial row at the end isn't counted: 600 bytes of 16-byte rows make 37 rows with
            // 8 bytes left over. The offset tables get their counts in animationTable and
            // soundTable.
            if (kRowBytes[w]) s_.rows[w] = s_.extent[w] / kRowBytes[w];
        }
    }

    // Offsets before the first 0 and before the lowest offset, low bits
    // cleared. An animation's header belongs to it, so the words stop
    // before the lowest header too.
    std::vector<u32> offsets(u32 w, u32 headerBytes) {
        std::vector<u32> out;
        u32 base = s_.offset[w], ext = s_.extent[w], lowest = ext;
        // No length is stored, so the limit shrinks as offsets are read. With 8 header bytes and a
        // first offset of 24, the words may fill bytes 0 to 15: index 3 needs 16 + 8 = 24 and
        // fits, index 4 needs 28 and ends the list.
        for (u32 i = 0; 4 * i + 4 <= ext && 4 * i + 4 + headerBytes <= lowest; ++i) {
            u32 e = rd32(d_ + base + 4 * i);
            if (e == 0) break;
            out.push_back(e & ~3u);
            lowest = std::min(lowest, e & ~3u);
        }
        return out;
    }

    void animationTable(u32 t) {
        u32 w = kAnimTableWord[t];
        if (s_.offset[w] == 0) return;
        std::vector<u32> starts = offsets(w, 8);
        u32 ext = s_.extent[w], base = s_.offset[w];
        u32 entries = static_cast<u32>(starts.size());
        s_.rows[w] = entries;
        // Several entries may share one animation. The sorted list without duplicates serves to
        // find where the next different one begins.
        std::vector<u32> sorted = starts;
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        for (u32 a = 0; a < entries; ++a) {
            u32 st = starts[a];
            // The lower bound keeps the 8-byte header behind the offset words, the upper one keeps
            // it inside the table, so the read at `st - 8` below is in range.
            if (st > ext || st < 4 * entries + 8)
                fail("table " + num(t) + " animation " + num(a) + ": offset " + num(st) + " puts its header outside the table");
            auto next = std::upper_bound(sorted.begin(), sorted.end(), st);
            // Records end where the next animation's header starts. For a start of 40, a next
            // start of 128 and 4-word records, the end is 120 and 80 / 16 gives 5 records.
            u32 end = next == sorted.end() ? ext : *next - 8;
            s16 type = static_cast<s16>(rd16(d_ + base + st - 8));
            if (type != 2 && type != 4 && type != 6)
                fail("table " + num(t) + " animation " + num(a) + ": cgd_type " + num(type) + " is not 2, 4 or 6");
            // Two starts less than 8 bytes apart put `end` before `st`; the test stops the
            // unsigned subtraction from wrapping into a huge count.
            u32 recs = end > st ? (end - st) / (4u * type) : 0;
            if (recs == 0) fail("table " + num(t) + " animation " + num(a) + ": no records");
            // Starts are kept relative to the set, not to the table, so the record pass needs no
            // table base.
            s_.start[t].push_back(base + st);
            s_.records[t].push_back(recs);
            s_.record_words[t].push_back(static_cast<u8>(type));
        }
    }

    void soundTable() {
        if (s_.offset[SERND] == 0) return;
        std::vector<u32> rowsAt = offsets(SERND, 0);
        s_.rows[SERND] = static_cast<u32>(rowsAt.size());
        for (u32 r = 0; r < rowsAt.size(); ++r) {
            // A row is 16 sounds of 2 bytes. The offset is compared first so that the subtraction
            // can't wrap.
            if (rowsAt[r] > s_.extent[SERND] || s_.extent[SERND] - rowsAt[r] < 32)
                fail(place(SERND, r) + "sound row past its table");
            for (u32 i = 0; i < 16; ++i) {
                u16 snd = rd16(d_ + s_.offset[SERND] + rowsAt[r] + 2 * i);
                if (snd >= kSoundLimit) fail(place(SERND, r) + "sound " + num(snd) + " of 1024 or more");
            }
        }
    }

    // Does no range test; `r` must be below the table's row count.
    const u8* row(u32 w, u32 r) const { return d_ + s_.offset[w] + r * kRowBytes[w]; }
    void within(u32 w, u32 value, const std::string& where, const char* what) const { within(s_, w, value, where, what); }
    // Values are unsigned, so a negative number cast on the way in becomes huge and fails. For an
    // absent table even row 0 fails.
    void within(const CharsetSummary& of, u32 w, u32 value, const std::string& where, const char* what) const {
        if (value >= of.rows[w])
            fail(where + what + " " + num(value) + " past " + kWordName[w] + " (" + num(of.rows[w]) + " rows)");
    }

    void rows() {
        // Index 0 is tested like any other here, so a set with box-set rows needs at least one row
        // in each box table they name.
        for (u32 r = 0; r < s_.rows[HIIT]; ++r) {
            const u8* p = row(HIIT, r);
            std::string where = place(HIIT, r);
            within(BODA, rd16(p), where, "body row");
            within(HANA, rd16(p + 2), where, "hand row");
            within(HANA, rd16(p + 2) + rd16(p + 4), where, "hand row bhix + haix");
            within(CATA, rd16(p + 8), where, "catch row");
            within(CAUA, rd16(p + 10), where, "caught row");
            within(ATTA, rd16(p + 12), where, "attack box row");
            within(HOSA, rd16(p + 14), where, "push row");
        }
        for (u32 r = 0; r < s_.rows[OVIX]; ++r)
            for (u32 i = 0; i < 4; ++i) {
                u16 part = rd16(row(OVIX, r) + 2 * i);
                // Part 0 stands for no part and is let through even without a parts table.
                if (part != 0) within(OVCT, part, place(OVIX, r), "overlay part");
            }
        for (u32 r = 0; r < s_.rows[OVCT]; ++r) {
            u16 nix = rd16(row(OVCT, r) + 12);
            if (nix != 0) within(OVCT, nix, place(OVCT, r), "parts_nix");
        }
        bool fighter = charset_slot_is_fighter(slot_);
        for (u32 r = 0; r < s_.rows[ATIT]; ++r) {
            const u8* p = row(ATIT, r);
            if (p[2] >= kHitMarkRows) fail(place(ATIT, r) + "mkh_ix " + num(p[2]) + " of 108 or more");
            // Only fighter slots are held to this; other slots may come without a prot table.
            if (fighter) within(PROT, p[3], place(ATIT, r), "but_ix knock-back block");
        }
    }

    void fighterTables() {
        // Frames with index 0 pass the later tests when the table is absent. Asking for row 0 here
        // closes that case for fighters.
        for (u32 w : {OVIX, HIIT, BODA, HANA, CATA, CAUA, ATTA, HOSA})
            if (s_.rows[w] == 0) fail(place(w) + "a fighter set needs this table with row 0");
        if (s_.rows[HOSA] < 2) fail(place(HOSA) + "a fighter set needs push row 1");
    }

    // The sound field of a frame (12 bits) or of comm_sse.
    void sound(u32 v, const std::string& where) const {
        // Bit 0x800 selects a random row over a plain sound: 0x803 means row 3 of sernd, 0x3FF is
        // the highest plain sound.
        if (v & 0x800) {
            within(SERND, v & 0x7FF, where, "sound random row");
        } else if (v >= kSoundLimit) {
            fail(where + "sound " + num(v) + " of 1024 or more");
        }
    }

    void animation(u32 t, u32 a) {
        u32 recs = s_.records[t][a], T = s_.record_words[t][a];
        const u8* first = d_ + s_.start[t][a];
        // `dest` counts from 0, the message from 1 like the steps in the data. It is signed and
        // wide so that a jump back past the first record shows up as negative.
        auto need = [&](s64 dest, u32 step, const char* what) {
            if (dest < 0 || dest >= recs)
                fail(at(t, a, step) + what + " " + num(dest + 1) + " outside the animation of " + num(recs) + " records");
        };
        for (u32 i = 0; i < recs; ++i) {
            const u8* r = first + 4 * T * i;
            u32 step = i + 1;
            std::string where = at(t, a, step);
            // A non-zero second byte marks a frame, zero a command. The loop takes the records in
            // storage order, so those that no path reaches are checked too.
            if (r[1] != 0) {
                frame(r, T, t, a, i, recs, where);
                // Only 6-word records have this byte. It is a step counted from 1 that replaces
                // the following record: 3 leads to index 2. With 0 the script runs on, so a last
                // record of that kind is refused.
                u8 nextIx = T == 6 ? r[22] : 0;
                if (nextIx) need(nextIx - 1, step, "cg_next_ix step");
                else need(i + 1, step, "next record");
                continue;
            }
            u16 op = rd16(r);
            if (op >= charset_op::kOpcodes) fail(where + "opcode " + num(op) + " above 124");
            const charset_op::Info& info = charset_op::kInfo[op];
            s16 prm[3] = {static_cast<s16>(rd16(r + 2)), static_cast<s16>(rd16(r + 4)), static_cast<s16>(rd16(r + 6))};
            // Tells whether control can reach the following record. A special action among the
            // targets can turn it on, and then the command may not be the last record.
            bool goesOn = info.goes_on;
            for (u32 k = 0; k < 3; ++k) {
                if (!(info.targets & (1u << k))) continue;
                u16 tg = static_cast<u16>(prm[k]);
                u32 n = tg & 0xFF;
                // The top three bits choose the form. At index 9, 0x8003 goes back to index 6,
                // 0x4003 forward to index 12, and a plain 5 to index 4, since absolute steps count
                // from 1. A plain 0 or another negative value lands below 0 and is refused.
                switch (tg & 0xE000) {
                case 0x2000:
                    if (n > 15) fail(where + info.name + ": special action " + num(n) + " above 15");
                    if (charset_op::special_goes_on(static_cast<int>(n))) goesOn = true;
                    break;
                case 0x8000: need(static_cast<s64>(i) - n, step, "target step"); break;
                case 0x4000: need(static_cast<s64>(i) + n, step, "target step"); break;
                default: need(static_cast<s64>(prm[k]) - 1, step, "target step"); break;
                }
            }
            param(info, prm, where, i, step, need);
            if (goesOn) need(i + 1, step, "next record");
        }
    }

    // Checks the operands that aren't branch targets, by the kind the opcode table gives. It is a
    // template because `need` is the caller's lambda, which already knows the animation's record
    // count.
    template <class Need>
    void param(const charset_op::Info& info, const s16* p, const std::string& where, u32 i, u32 step, Need& need) {
        using charset_op::Param;
        std::string w = where + info.name + ": ";
        switch (info.param) {
        case Param::none: break;
        case Param::address: address(p, w); break;
        case Param::end_step: need(static_cast<s64>(p[2]) - 1, step, "step"); break;
        // Skips are relative to the command's own index: at index 4 a forward skip of 2 needs
        // index 6.
        case Param::skip_fwd: need(static_cast<s64>(i) + p[2], step, "step"); break;
        case Param::skip_back: need(static_cast<s64>(i) - p[2], step, "step"); break;
        // Here 0 means no row and is skipped, while for motion_index just below 0 is a real row
        // and needs the table.
        case Param::motion_row:
            if (p[0] != 0) within(MVXY, static_cast<u16>(p[0]), w, "motion row");
            break;
        case Param::motion_index: within(MVXY, static_cast<u16>(p[0]), w, "motion row"); break;
        case Param::step_pair:
            // The command uses two neighbouring values, so with 10 rows the highest accepted index
            // is 8.
            if (p[0] < 0 || static_cast<u32>(p[0]) + 1 >= s_.rows[STXY]) fail(w + "step pair " + num(p[0]) + " past stxy");
            break;
        case Param::sound: sound(static_cast<u16>(p[0]), w); break;
        case Param::effect:
            if (p[0] < 0 || p[0] >= static_cast<s16>(kEffectEntries)) fail(w + "effect " + num(p[0]) + " above 58");
            break;
        case Param::command_slot:
            if (p[0] < 0 || p[0] > 55) fail(w + "command slot " + num(p[0]) + " outside 0-55");
            break;
        case Param::routine:
            if (p[0] < 0 || p[0] > 7) fail(w + "routine index " + num(p[0]) + " outside 0-7");
            break;
        case Param::wset_div:
            // The third operand is a divisor only when the second is 6; in other cases 0 is
            // allowed.
            if (p[1] == 6 && p[2] == 0) fail(w + "division by 0");
            break;
        case Param::scale_div:
            if (p[0] >= 0 && p[0] <= 2 && p[2] == 0) fail(w + "division by 0");
            break;
        case Param::set_div:
            if (p[0] >= 0 && p[0] <= 2 && p[1] == 6 && p[2] == 0) fail(w + "division by 0");
            break;
        case Param::quake:
            if (p[0] < 0) fail(w + "negative quake index " + num(p[0]));
            break;
        }
    }

    void address(const s16* p, const std::string& w) const {
        // The range test stands first because the operand then indexes kAnimTableWord.
        if (p[0] < 0 || p[0] >= static_cast<s16>(kAnimTables) || s_.offset[kAnimTableWord[p[0]]] == 0)
            fail(w + "table " + num(p[0]) + " not in the set");
        u32 t = static_cast<u32>(p[0]);
        if (p[1] < 0 || static_cast<u32>(p[1]) >= s_.start[t].size())
            fail(w + "animation " + num(p[1]) + " past table " + num(t) + " (" + num(s_.start[t].size()) + " entries)");
        // The step counts from 1, so it may equal the record count.
        u32 recs = s_.records[t][static_cast<u32>(p[1])];
        if (p[2] < 1 || static_cast<u32>(p[2]) > recs)
            fail(w + "step " + num(p[2]) + " outside animation " + num(p[1]) + " of table " + num(t) + " (" + num(recs) + " records)");
    }

    void frame(const u8* r, u32 T, u32 t, u32 a, u32 i, u32 recs, const std::string& where) const {
        (void)t;
        (void)a;
        (void)i;
        u8 type = r[0];
        // Bit 7 turns the low seven bits into a step: 0x83 needs at least 3 records. 0xFF has its
        // own meaning and is exempt, or it would be read as step 127.
        if (type != 0xFF && (type & 0x80) && (type & 0x7F) > recs)
            fail(where + "marked step " + num(type & 0x7F) + " past the animation of " + num(recs) + " records");
        // The field is the upper 12 bits of the word; the low four aren't looked at. The overlay
        // index below is packed the same way.
        sound(rd16(r + 2) >> 4, where);
        u16 olc = rd16(r + 4) >> 4;
        if (olc != 0 || s_.offset[OVIX] != 0) within(OVIX, olc, where, "overlay row");
        // A 2-word record ends at byte 8. This return and the one for 6 words below keep the reads
        // inside the record.
        if (T < 4) return;
        u32 w8 = rd32(r + 8);
        u32 box = (w8 >> 13) & 0x1FF;
        // The loose built-in tables have no box rows of their own, so their frames are measured
        // against the set passed in.
        const CharsetSummary& boxes = boxes_ ? *boxes_ : s_;
        if (box != 0 || boxes.offset[HIIT] != 0) within(boxes, HIIT, box, where, "box-set row");
        // The top ten bits are signed and the row is their magnitude: 0xFFC00000 gives -1, hence
        // row 1. Row 0 isn't tested, so a frame without an attack needs no table.
        s32 atk = static_cast<s32>(w8) >> 22;
        u32 atkRow = static_cast<u32>(atk < 0 ? -atk : atk);
        if (atkRow != 0) within(boxes, ATIT, atkRow, where, "attack row");
        if (r[14] >= kEffectEntries) fail(where + "cg_effect " + num(r[14]) + " above 58");
        if (T < 6) return;
        u16 rival = rd16(r + 18);
        // 0 means no partner, and partner rows start at 20, so 20 names row 0 of rict. The values
        // between have no row and are refused.
        if (rival >= 1 && rival <= 19) fail(where + "cg_rival " + num(rival) + " is 1-19");
        if (rival >= 20) within(RICT, rival - 20u, where, "cg_rival partner row");
        u16 add = rd16(r + 20);
        // Names a pair like the step_pair operand, so the value after it must exist too; 0 means
        // none.
        if (add != 0 && static_cast<u32>(add) + 1 >= s_.rows[STXY]) fail(where + "step pair " + num(add) + " past stxy");
    }
};

}  // namespace

// Slots 11 and 17 receive the built-in sets, and slot 0 is the number the loose tables are checked
// under; none of them has to hold the full fighter tables.
bool charset_slot_is_fighter(u32 slot) { return slot != 0 && slot != 11 && slot != 17 && slot < 23; }

// `data` must have `len` readable bytes. `slot` only decides the fighter and fix-up rules and the
// number in the message; nothing is installed.
CharsetCheck charset_check(const u8* data, u32 len, u32 slot, const CharsetSummary* boxes) {
    return Checker(data, len, slot, boxes).run();
}
