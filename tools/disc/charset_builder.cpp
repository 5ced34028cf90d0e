/*
 * Compiles a line-based text into a binary character set: a header of 25 table offsets, then the
 * tables. buildCharset() runs two passes on one Builder: parse() collects tables, animations and
 * pictures, and build() lays out the bytes and resolves names, so a command may use a label or
 * animation that comes later in the text. Pictures follow the tables, since their boxes are read
 * back from the finished bytes and frames may then get new patterns in place. Either pass reports
 * a bad line by throwing LineError, which buildCharset() turns into an error text.
 */
#include "tools/disc/charset_builder.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "Source/Game/anim/charset_opcodes.h"
#include "tools/disc/fighter_poses.h"

namespace disc {

namespace {

const char* const kWordNames[25] = {"nmca", "dmca", "btca", "caca", "cuca", "atca", "saca", "exca", "cbca",
                                    "yuca", "stxy", "mvxy", "sernd", "ovct", "ovix", "rict", "hiit", "boda",
                                    "hana", "cata", "caua", "atta", "hosa", "atit", "prot"};
// Header word of each animation table number, and the reverse.
const u32 kTableWord[10] = {0, 1, 3, 4, 5, 6, 2, 7, 8, 9};
// Word 2 holds table 6, so words 3 to 6 hold tables 2 to 5. The two arrays must stay exact
// inverses: parse() goes one way, and build() goes back for the results it files by table number.
const u32 kWordTable[10] = {0, 1, 6, 2, 3, 4, 5, 7, 8, 9};
// Field widths of one row per header word 10..24 (h s16, H u16, B u8).
const char* const kRowFormat[25] = {"", "", "", "", "", "", "", "", "", "", "h", "hhhhhh", "HHHHHHHHHHHHHHHH",
                                    "hhBBBBBBhHH", "hhhh", "hhBBh", "HHHHHHHH", "hhhhhhhhhhhhhhhh",
                                    "hhhhhhhhhhhhhhhh", "hhhh", "hhhh", "hhhhhhhhhhhhhhhh", "hhhh",
                                    "BBBBBBBBBBBBBBBB", "hhhhhhhhhhhhhhhhhhhhhhhh"};

// Carries a finished message out of any depth of parse() or build(). buildCharset() catches this
// type and no other.
struct LineError {
    std::string text;
};

// One frame or cmd line as words, without its keyword. The source line is kept because the values
// are converted in build(), after parse() has moved on.
struct Record {
    int line;
    bool frame;
    std::vector<std::string> tokens;
};

// Records lie words * 4 bytes apart. The entries from first_entry to last_entry, both included,
// share one set of records unless repeat gives them a copy each.
struct Anim {
    std::string name;
    u32 first_entry = 0, last_entry = 0;
    u32 words = 2;
    u32 repeat = 1;  // copies, each its own animation and entry
    u8 head[6] = {};  // pat_status, kind_of_waza, hit_range, total_paring, total_att_set, sp_tech_id
    std::vector<Record> records;
    std::map<std::string, u32> labels;  // step from 1
};

// word is the index in the file header, not the table number of the text. Words 0 to 9 are built
// from anims and the others from rows; raw follows in both cases.
struct Table {
    u32 word;
    std::vector<Anim> anims;
    std::map<u32, std::vector<std::string>> rows;
    std::vector<std::string> raw;
};

struct Builder {
    u32 base;
    std::vector<Table> tables;
    std::vector<CharsetPicture> pictures;
    const PictureBudget* budget = nullptr;
    // By pattern: table, entry and step of the first frame that shows it,
    // and where that frame is.
    std::map<u32, std::array<s32, 3>> firstShown;
    std::map<u32, u32> firstAt;
    // Every frame in build order: where it is, its table, entry and step,
    // and the entries whose first frame it is (none: from > to).
    struct Shown {
        u32 at;
        s32 table, entry, step;
        u32 from, to;
    };
    std::vector<Shown> shownFrames;
    // Moves with the text in parse(). build() sets it back to the line of the record being
    // written, so that fail() can name it.
    int line = 0;

    [[noreturn]] void fail(const std::string& s) const { throw LineError{"line " + std::to_string(line) + ": " + s}; }

    // A leading + counts from the sprite base: with base 1000, +5 gives 1005. strtoll runs with
    // base 0, so 0x10 is 16 and 010 is 8. Characters left over after the number are refused.
    s64 number(const std::string& t) const {
        if (t.empty()) fail("missing value");
        if (t[0] == '+' && t.size() > 1) return static_cast<s64>(base) + number(t.substr(1));
        char* end = nullptr;
        long long v = std::strtoll(t.c_str(), &end, 0);
        if (*end) fail("not a number: " + t);
        return v;
    }

    // A command slot (0-55), a pose or entrance animation (0-99) as a
    // picture shows it: plain decimal.
    s32 shownNumber(const std::string& field) const {
        const size_t eq = field.find('=');
        const std::string key = field.substr(0, eq), t = field.substr(eq + 1);
        const bool digits = !t.empty() && t.size() <= 2 && std::all_of(t.begin(), t.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        // The digit test comes first, so stoi gets one or two digits and cannot throw. pose= and
        // in= share the limit 99.
        if (!digits || std::stoi(t) > (key == "slot" ? 55 : 99))
            fail(key == "slot"   ? "slot= takes a command slot 0-55, not '" + t + "'"
                 : key == "pose" ? "pose= takes a pose animation 0-99, not '" + t + "'"
                                 : "in= takes an entrance animation 0-99, not '" + t + "'");
        return std::stoi(t);
    }

    // Reads N or N-M as an inclusive pair: 4 gives 4 and 4, 3-7 gives 3 and 7, and 7-3 is refused.
    // The dash is looked for from the second character on, so a leading minus is not taken for it.
    static bool range(const std::string& t, u32* a, u32* b) {
        size_t dash = t.find('-', 1);
        char* end = nullptr;
        *a = static_cast<u32>(std::strtoul(t.c_str(), &end, 0));
        if (dash == std::string::npos) {
            *b = *a;
            return *end == 0;
        }
        *b = static_cast<u32>(std::strtoul(t.c_str() + dash + 1, &end, 0));
        return *end == 0 && *b >= *a;
    }

    // Files each line under the table and animation opened last, so the order of lines matters.
    // The values of frames, commands and rows stay text until build().
    void parse(const std::string& text) {
        std::istringstream in(text);
        std::string ln;
        while (std::getline(in, ln)) {
            ++line;
            if (size_t h = ln.find('#'); h != std::string::npos) ln.erase(h);
            std::istringstream ls(ln);
            std::vector<std::string> tk;
            for (std::string t; ls >> t;) tk.push_back(t);
            if (tk.empty()) continue;
            const std::string& k = tk[0];
            if (k == "table") {
                if (tk.size() != 2) fail("table needs one name or number");
                Table t{};
                // 99 stands for a name not found. Names are tried first, then the numbers 0 to 9,
                // so btca and 6 both lead to word 2.
                t.word = 99;
                for (u32 w = 0; w < 25; ++w)
                    if (tk[1] == kWordNames[w]) t.word = w;
                if (t.word == 99) {
                    s64 n = number(tk[1]);
                    if (n < 0 || n > 9) fail("animation tables are 0-9");
                    t.word = kTableWord[n];
                }
                tables.push_back(t);
                continue;
            }
            // Handled before the test for an open table, so pictures may be listed ahead of the
            // tables.
            if (k == "picture") {
                if (tk.size() < 5 || tk.size() > 6 || tk[4].rfind("hit=", 0) != 0 ||
                    (tk.size() == 6 && tk[5].rfind("slot=", 0) != 0 && tk[5].rfind("pose=", 0) != 0 &&
                     tk[5].rfind("in=", 0) != 0))
                    fail("picture +k POSE PHASE hit=R [slot=N]");
                CharsetPicture pic;
                pic.sprite = static_cast<u32>(number(tk[1]));
                pic.pose = tk[2];
                pic.phase = static_cast<u32>(number(tk[3]));
                // A count of 0 is taken as an unknown posture. It is tested first because phases -
                // 1 would wrap in the range message.
                const u32 phases = posePhases(tk[2]);
                if (phases == 0) fail("unknown posture " + tk[2]);
                if (pic.phase >= phases) fail("posture " + tk[2] + " has phases 0-" + std::to_string(phases - 1));
                pic.hit_row = static_cast<u32>(number(tk[4].substr(4)));
                if (tk.size() == 6) {
                    // The number goes into slot whichever of the three keys it came with. entrance
                    // then marks in=, the one key that begins with i.
                    pic.slot = shownNumber(tk[5]);
                    pic.entrance = tk[5][0] == 'i';
                }
                pic.line = line;
                pictures.push_back(pic);
                continue;
            }
            if (tables.empty()) fail("'" + k + "' before any table");
            Table& t = tables.back();
            if (k == "anim") {
                if (t.word >= 10 && t.word != 12) fail("anim outside an animation table");
                if (tk.size() < 3) fail("anim NAME WORDS");
                Anim a;
                a.name = tk[1];
                a.words = static_cast<u32>(number(tk[2]));
                // By default the animation continues after the previous one: if that ended at
                // entry 5, this one is entry 6. entries= replaces both ends, and the next
                // animation counts on from there.
                a.first_entry = a.last_entry = t.anims.empty() ? 0 : t.anims.back().last_entry + 1;
                static const char* const kHead[6] = {"status", "kind", "range", "paring", "attset", "tech"};
                for (size_t i = 3; i < tk.size(); ++i) {
                    size_t eq = tk[i].find('=');
                    std::string key = tk[i].substr(0, eq), val = eq == std::string::npos ? "" : tk[i].substr(eq + 1);
                    if (key == "entries") {
                        if (!range(val, &a.first_entry, &a.last_entry)) fail("bad range " + val);
                        continue;
                    }
                    if (key == "repeat") {
                        a.repeat = static_cast<u32>(number(val));
                        if (a.repeat == 0) fail("repeat needs 1 or more");
                        continue;
                    }
                    // kHead must keep the order of head[], as the position found is used for both.
                    // Values are cut to one byte.
                    bool found = false;
                    for (int h = 0; h < 6; ++h)
                        if (key == kHead[h]) a.head[h] = static_cast<u8>(number(val)), found = true;
                    if (!found) fail("unknown animation field " + key);
                }
                // Checked after the loop, so repeat= and entries= are compared whichever comes
                // first. repeat=3 from entry 4 makes last_entry 6, and the next animation starts
                // at 7.
                if (a.repeat > 1) {
                    if (a.first_entry != a.last_entry) fail("repeat and entries do not mix");
                    a.last_entry = a.first_entry + a.repeat - 1;
                }
                t.anims.push_back(a);
            } else if (k == "label" || k == "frame" || k == "cmd") {
                if (t.anims.empty()) fail(k + " outside an animation");
                Anim& a = t.anims.back();
                if (k == "label") {
                    if (tk.size() != 2) fail("label NAME");
                    // Names the step of the record that follows, counted from 1: after two records
                    // the label is step 3. Labels are looked up in build(), so jumps forward work.
                    a.labels[tk[1]] = static_cast<u32>(a.records.size()) + 1;
                } else {
                    a.records.push_back({line, k == "frame", {tk.begin() + 1, tk.end()}});
                }
            } else if (k == "row") {
                if (tk.size() < 2) fail("row N values");
                u32 a, b;
                if (!range(tk[1], &a, &b)) fail("bad row " + tk[1]);
                // Gives the whole range the same values. A later line for the same row replaces
                // them, and build() fills skipped rows with zeros.
                for (u32 r = a; r <= b; ++r) t.rows[r] = {tk.begin() + 2, tk.end()};
            } else if (k == "raw") {
                // Collected over all raw lines of the table and written after its other data,
                // wherever the lines stood.
                t.raw.insert(t.raw.end(), tk.begin() + 1, tk.end());
            } else {
                fail("unknown line '" + k + "'");
            }
        }
    }

    // Writes the low bytes of v at a given place, lowest first, growing the buffer with zeros when
    // it is too short. Higher bits are dropped, so -2 in two bytes becomes FE FF.
    static void put(std::vector<u8>& b, u32 at, u64 v, u32 bytes) {
        if (b.size() < at + bytes) b.resize(at + bytes);
        for (u32 i = 0; i < bytes; ++i) b[at + i] = static_cast<u8>(v >> (8 * i));
    }

    // Takes a table number from 0 to 9, not a header word, and gives the first animation of that
    // name with its first entry. The pointer leads into tables, so it holds as long as no table or
    // animation is added.
    const Anim* find(u32 tableNumber, const std::string& name, u32* index) const {
        for (const Table& t : tables)
            if (t.word == kTableWord[tableNumber])
                for (const Anim& a : t.anims)
                    if (a.name == name) {
                        *index = a.first_entry;
                        return &a;
                    }
        return nullptr;
    }

    // Packs a jump target into 16 bits, with a flag to tell the forms apart: +3 gives 0x4003, -2
    // gives 0x8002, and a label or plain number gives the step itself. The signs are tested before
    // number() is used, which would count +3 from the sprite base.
    s64 target(const Anim& a, const std::string& tok) const {
        if (tok[0] == '@') {
            for (int n = 0; n < 16; ++n)
                if (tok.substr(1) == charset_op::kSpecial[n]) return 0x2000 | n;
            fail("unknown special action " + tok);
        }
        if (tok[0] == '+' && tok.size() > 1) return 0x4000 | (number(tok.substr(1)) & 0xFF);
        if (tok[0] == '-' && tok.size() > 1) return 0x8000 | (number(tok.substr(1)) & 0xFF);
        if (auto it = a.labels.find(tok); it != a.labels.end()) return it->second;
        if (tok[0] >= '0' && tok[0] <= '9') return number(tok);
        fail("unknown label " + tok);
    }

    // Like target(), but without the flagged forms. A label wins over a number.
    s64 step(const Anim& a, const std::string& tok) const {
        if (auto it = a.labels.find(tok); it != a.labels.end()) return it->second;
        return number(tok);
    }

    // Fills one frame record from key=value words. The bytes are zero beforehand, so fields left
    // out are 0. The packed fields gather in se, olc and w8 and are written at the end, so their
    // parts may come in any order. The whole layout is 24 bytes, which takes a.words of 6.
    void frame(std::vector<u8>& b, u32 at, const Anim& a, const Record& r) {
        u32 w8 = 0;
        u16 se = 0, olc = 0;
        for (const std::string& f : r.tokens) {
            size_t eq = f.find('=');
            if (eq == std::string::npos) fail("frame field without value: " + f);
            std::string key = f.substr(0, eq), val = f.substr(eq + 1);
            // Both take a label or a step number. mark shares byte 0 with type, so the later of
            // the two wins; it sets the top bit and keeps seven bits of the step, as in 0x85 for
            // step 5.
            if (key == "next" || key == "mark") {
                s64 s = step(a, val);
                if (key == "next") put(b, at + 22, static_cast<u64>(s), 1);
                else put(b, at, 0x80u | (static_cast<u64>(s) & 0x7F), 1);
                continue;
            }
            u64 v = static_cast<u64>(number(val));
            if (key == "type") put(b, at, v, 1);
            else if (key == "ctr") put(b, at + 1, v, 1);
            else if (key == "flip") se = static_cast<u16>((se & ~3u) | (v & 3));
            else if (key == "prio") se = static_cast<u16>((se & ~0xCu) | (v & 3) << 2);
            else if (key == "se") se = static_cast<u16>((se & 0xF) | (v & 0xFFF) << 4);
            else if (key == "jphos") olc = static_cast<u16>((olc & ~0xFu) | (v & 0xF));
            else if (key == "olc") olc = static_cast<u16>((olc & 0xF) | (v & 0xFFF) << 4);
            else if (key == "cg") put(b, at + 6, v, 2);
            else if (key == "meoshi") w8 = (w8 & ~0x1FFFu) | (v & 0x1FFF);
            else if (key == "hit") w8 = (w8 & ~(0x1FFu << 13)) | (static_cast<u32>(v) & 0x1FF) << 13;
            else if (key == "att") w8 = (w8 & 0x3FFFFF) | (static_cast<u32>(v) & 0x3FF) << 22;
            else if (key == "extdat") put(b, at + 12, v, 1);
            else if (key == "cancel") put(b, at + 13, v, 1);
            else if (key == "effect") put(b, at + 14, v, 1);
            else if (key == "eftype") put(b, at + 15, v, 1);
            else if (key == "zoom") put(b, at + 16, v, 2);
            else if (key == "rival") put(b, at + 18, v, 2);
            else if (key == "addxy") put(b, at + 20, v, 2);
            else if (key == "status") put(b, at + 23, v, 1);
            else fail("unknown frame field " + key);
        }
        // Catches a missing ctr as well as ctr=0, and also a value like 256 whose low byte is 0.
        if (b[at + 1] == 0) fail("a frame needs ctr 1-255");
        // flip has bits 0-1, prio bits 2-3 and se the upper twelve: flip=1 prio=2 se=5 gives 1 + 8
        // + 0x50 = 0x59.
        put(b, at + 2, se, 2);
        put(b, at + 4, olc, 2);
        // A record of two words ends at byte 8, so there this word would fall outside it. hit=3
        // att=1 gives 0x6000 + 0x400000 = 0x406000.
        if (a.words >= 4) put(b, at + 8, w8, 4);
    }

    // Writes a command of 8 bytes: the opcode and three parameters of 16 bits, 0 where the line
    // gives none. The parameters are resolved from left to right because the later parts of an
    // address depend on the earlier ones.
    void command(std::vector<u8>& b, u32 at, const Anim& a, const Record& r) {
        if (r.tokens.empty()) fail("cmd needs an opcode name");
        int op = charset_op::opcode_of(r.tokens[0].c_str());
        if (op < 0) {
            if (r.tokens[0].rfind("op=", 0) == 0) op = static_cast<int>(number(r.tokens[0].substr(3)));
            else fail("unknown opcode " + r.tokens[0]);
        }
        // An opcode given as op=N past the known ones has no info, and its parameters are read as
        // plain numbers.
        const charset_op::Info* info = op < charset_op::kOpcodes ? &charset_op::kInfo[op] : nullptr;
        s64 p[3] = {0, 0, 0};
        for (size_t i = 1; i < r.tokens.size() && i <= 3; ++i) {
            const std::string& tok = r.tokens[i];
            u32 k = static_cast<u32>(i - 1);
            if (info && (info->targets & (1u << k))) p[k] = target(a, tok);
            else if (info && info->param == charset_op::Param::end_step && k == 2) p[k] = step(a, tok);
            else if (info && info->param == charset_op::Param::address && k == 1 && !(tok[0] >= '0' && tok[0] <= '9') && tok[0] != '-') {
                // An address is table, animation, step. A name is searched in the table that p[0]
                // gives and stored as the animation's first entry.
                u32 index = 0;
                if (p[0] < 0 || p[0] > 9 || !find(static_cast<u32>(p[0]), tok, &index)) fail("unknown animation " + tok);
                p[1] = index;
            } else if (info && info->param == charset_op::Param::address && k == 2) {
                u32 index = 0;
                // The step may be a label of the animation addressed, so that animation is looked
                // up: by name first, else by the entry range that holds p[1]. If neither finds it,
                // the step has to be a number.
                const Anim* t = p[0] >= 0 && p[0] <= 9 ? find(static_cast<u32>(p[0]), r.tokens[2], &index) : nullptr;
                if (!t) {
                    for (const Table& tb : tables)
                        if (p[0] >= 0 && p[0] <= 9 && tb.word == kTableWord[p[0]])
                            for (const Anim& an : tb.anims)
                                if (p[1] >= an.first_entry && p[1] <= an.last_entry) t = &an;
                }
                p[k] = t ? step(*t, tok) : number(tok);
            } else {
                p[k] = number(tok);
            }
        }
        // The opcode's high byte falls where a frame keeps ctr. In records longer than two words
        // the rest stays zero.
        put(b, at, static_cast<u64>(op), 2);
        for (int k = 0; k < 3; ++k) put(b, at + 2 + 2 * k, static_cast<u64>(p[k]), 2);
    }

    CharsetBuild build() {
        CharsetBuild out;
        std::vector<u8>& b = out.bytes;
        // Room for the 25 header words. A table the text lacks keeps offset 0, and an empty text
        // gives just these 100 bytes.
        b.assign(100, 0);
        for (Table& t : tables) {
            u32 off = static_cast<u32>(b.size());
            put(b, 4 * t.word, off, 4);
            // Animation tables are listed by number even when the text opened them by name. The
            // others keep their names, by which pictureBoxes() finds them.
            std::string tname = t.word < 10 ? "table " + std::to_string(t.word == 2 ? 6 : t.word <= 1 ? t.word : t.word <= 6 ? t.word - 1 : t.word) : kWordNames[t.word];
            out.table_offset[tname] = off;
            if (t.word < 10) {
                u32 entries = t.anims.empty() ? 0 : t.anims.back().last_entry + 1;
                std::vector<bool> filled;
                for (const Anim& a : t.anims) {
                    // entries= may go back to lower numbers, so the last animation need not hold
                    // the highest entry.
                    entries = std::max(entries, a.last_entry + 1);
                    filled.resize(entries);
                    for (u32 e = a.first_entry; e <= a.last_entry; ++e) filled[e] = true;
                }
                // Counts the entries up to the first gap: with 0, 1 and 3 filled it stops at 2.
                u32& found = out.entries[kWordTable[t.word]];
                while (found < filled.size() && filled[found]) ++found;
                // The entries end with a zero word, as in the built-in tables.
                b.resize(off + 4 * entries + 4, 0);
                for (Anim& a : t.anims) {
                    // Each copy gets its own header and records, so ownPatterns() can change the
                    // pattern of one without touching the others.
                    for (u32 copy = 0; copy < a.repeat; ++copy) {
                        line = a.records.empty() ? line : a.records[0].line;
                        u32 head = static_cast<u32>(b.size());
                        put(b, head, a.words, 2);
                        for (int h = 0; h < 6; ++h) put(b, head + 2 + h, a.head[h], 1);
                        // Entries point past the 8-byte head, at the first record, and count from
                        // the start of the table. The offsets in the file header count from the
                        // start of the bytes.
                        u32 first = head + 8;
                        if (a.repeat > 1) put(b, off + 4 * (a.first_entry + copy), first - off, 4);
                        else
                            for (u32 e = a.first_entry; e <= a.last_entry; ++e) put(b, off + 4 * e, first - off, 4);
                        out.anim_offset[tname + "." + a.name + (a.repeat > 1 ? "." + std::to_string(copy) : "")] = first;
                        // Zeroes the records in advance; frame() and command() rely on this for
                        // what they do not write.
                        b.resize(first + 4 * a.words * a.records.size(), 0);
                        bool shown = false;
                        const u32 entry = a.repeat > 1 ? a.first_entry + copy : a.first_entry;
                        for (size_t i = 0; i < a.records.size(); ++i) {
                            line = a.records[i].line;
                            u32 at = first + static_cast<u32>(4 * a.words * i);
                            // A command takes up a step number but does not count as a shown
                            // frame.
                            if (!a.records[i].frame) {
                                command(b, at, a, a.records[i]);
                                continue;
                            }
                            frame(b, at, a, a.records[i]);
                            // Read back from the bytes, so it is the 16-bit value as stored.
                            // try_emplace then keeps the first frame found for a pattern, in build
                            // order.
                            const u32 cg = b[at + 6] | b[at + 7] << 8;
                            const s32 table = static_cast<s32>(kWordTable[t.word]);
                            firstShown.try_emplace(cg, std::array<s32, 3>{table, static_cast<s32>(entry),
                                                                          static_cast<s32>(i) + 1});
                            firstAt.try_emplace(cg, at);
                            // The range 1 to 0 is empty, so loops over it do nothing. An
                            // animation's first frame gets its real entries just below, even when
                            // commands stand before it.
                            shownFrames.push_back({at, table, static_cast<s32>(entry), static_cast<s32>(i) + 1, 1, 0});
                            if (shown) continue;
                            shown = true;
                            const u32 from = a.repeat > 1 ? a.first_entry + copy : a.first_entry;
                            const u32 to = a.repeat > 1 ? from : a.last_entry;
                            shownFrames.back().from = from;
                            shownFrames.back().to = to;
                            for (u32 e = from; e <= to; ++e) out.first_pattern[kWordTable[t.word]][e] = cg;
                        }
                    }
                }
            } else if (t.word == 12) {
                // This table begins with an offset for each row, followed by rows of 32 bytes: two
                // rows have the offsets 8 and 40. Rows skipped in the text get an offset and zeros
                // too, and values past the sixteenth are ignored.
                u32 n = t.rows.empty() ? 0 : t.rows.rbegin()->first + 1;
                b.resize(off + 4 * n + 32 * n, 0);
                for (u32 r = 0; r < n; ++r) put(b, off + 4 * r, 4 * n + 32 * r, 4);
                for (auto& [r, vals] : t.rows)
                    for (size_t i = 0; i < vals.size() && i < 16; ++i)
                        put(b, off + 4 * n + 32 * r + 2 * static_cast<u32>(i), static_cast<u64>(number(vals[i])), 2);
            } else {
                const std::string fmt = kRowFormat[t.word];
                u32 rowBytes = 0;
                for (char c : fmt) rowBytes += c == 'B' ? 1 : 2;
                u32 n = t.rows.empty() ? 0 : t.rows.rbegin()->first + 1;
                if (t.word == 11) out.motion_rows = n;
                // Step elements: a row's values fill the elements from its index on.
                const bool elements = t.word == 10;
                // A run of values can pass the highest index: row 4 with three values fills
                // elements 4 to 6, so n becomes 7.
                if (elements)
                    for (auto& [r, vals] : t.rows) n = std::max(n, r + static_cast<u32>(vals.size()));
                b.resize(off + rowBytes * n, 0);
                for (auto& [r, vals] : t.rows) {
                    if (elements) {
                        for (size_t i = 0; i < vals.size(); ++i)
                            put(b, off + 2 * (r + static_cast<u32>(i)), static_cast<u64>(number(vals[i])), 2);
                        continue;
                    }
                    // A row may have fewer values than the format; the rest keeps the zeros of the
                    // resize.
                    if (vals.size() > fmt.size()) fail(std::string("too many values for a row of ") + kWordNames[t.word]);
                    u32 at = off + rowBytes * r;
                    for (size_t i = 0; i < vals.size(); ++i) {
                        u32 w = fmt[i] == 'B' ? 1 : 2;
                        put(b, at, static_cast<u64>(number(vals[i])), w);
                        at += w;
                    }
                }
            }
            for (const std::string& v : t.raw) {
                u32 at = static_cast<u32>(b.size());
                put(b, at, static_cast<u64>(number(v)), 4);
            }
        }
        // Waits until the tables are complete, because pictureBoxes() finds them through
        // table_offset. A picture that no frame shows keeps the table, entry and step it had.
        for (CharsetPicture& pic : pictures) {
            pictureBoxes(out, &pic);
            if (auto it = firstShown.find(pic.sprite); it != firstShown.end()) {
                pic.table = it->second[0];
                pic.entry = it->second[1];
                pic.step = it->second[2];
            }
        }
        // Comes after the boxes are read, as the copies take them over, and before the list is
        // handed out, as it grows here.
        if (budget) ownPatterns(&out, *budget);
        out.pictures = pictures;
        return out;
    }

    // Copies of pictures for the frames past each sprite's first, each on
    // the next pattern no picture holds, labelled with its frame. The
    // entrance pictures are left out and placed after the copies on the
    // patterns the copies leave them, so adding them moves no other
    // frame's pattern; their frames take no copies.
    void ownPatterns(CharsetBuild* out, const PictureBudget& budget) {
        std::vector<u8>& b = out->bytes;
        std::map<u32, size_t> pictureOf;
        std::set<u32> taken, entrances;
        for (u32 r : budget.reserved) taken.insert(base + r);
        u64 used = 0;
        for (size_t i = 0; i < pictures.size(); ++i) {
            // Keeps positions, not pointers, because pictures grows below. If two pictures share a
            // sprite, the first is the one copied.
            pictureOf.emplace(pictures[i].sprite, i);
            (pictures[i].entrance ? entrances : taken).insert(pictures[i].sprite);
            used += budget.cost(pictures[i]);
        }
        // Patterns of entrance pictures count as free, since those pictures are due to move and
        // copies may take their numbers.
        u32 free = 0;
        for (u32 p = base; p - base < budget.patterns; ++p) free += !taken.count(p);
        // The frames and first patterns that show an entrance picture.
        std::map<u32, std::vector<u32>> entranceAt;
        std::vector<std::pair<u32, u32>> entranceFirst;
        // These places are noted before a frame is changed. A copy may land on an entrance's old
        // number, and a search made later would mix up the two.
        for (const Shown& f : shownFrames) {
            const u32 cg = b[f.at + 6] | b[f.at + 7] << 8;
            if (entrances.count(cg)) entranceAt[cg].push_back(f.at);
        }
        for (u32 t = 0; t < 10; ++t)
            for (const auto& [e, cg] : out->first_pattern[t])
                if (entrances.count(cg)) entranceFirst.push_back({t, e});
        u32 next = base;
        for (const Shown& f : shownFrames) {
            const u32 cg = b[f.at + 6] | b[f.at + 7] << 8;
            const auto it = pictureOf.find(cg);
            // Passes over frames without a picture, entrance frames, and the first frame of a
            // pattern, which keeps the original.
            if (it == pictureOf.end() || entrances.count(cg) || firstAt.at(cg) == f.at) continue;
            bool kept = false;
            // A frame that opens an entry listed in keep_first stays on its pattern. Frames that
            // open no entry have the empty range and go on.
            for (u32 e = f.from; e <= f.to; ++e) kept = kept || budget.keep_first.count({static_cast<u32>(f.table), e});
            if (kept) continue;
            // Holds back one pattern for each entrance: 5 free and 2 entrances allow three copies.
            // It also makes sure that the search for next ends inside the group.
            if (free <= entrances.size()) break;
            while (taken.count(next)) ++next;
            CharsetPicture copy = pictures[it->second];
            copy.sprite = next;
            copy.table = f.table;
            copy.entry = f.entry;
            copy.step = f.step;
            const u64 cost = budget.cost(copy);
            // Stops at the first copy that would pass the byte budget, even if a later one would
            // cost less.
            if (used + cost > budget.bytes) break;
            used += cost;
            taken.insert(next);
            --free;
            put(b, f.at + 6, next, 2);
            for (u32 e = f.from; e <= f.to; ++e) out->first_pattern[f.table][e] = next;
            pictures.push_back(std::move(copy));
        }
        // A group too small for them keeps them where the text put them.
        if (free < entrances.size()) return;
        std::map<u32, u32> moved;
        for (u32 old : entrances) {
            while (taken.count(next)) ++next;
            // The search goes on from where the copies stopped. With base 100, pictures on 100 and
            // 101 and an entrance on 102, one copy takes 102 and the entrance moves to 103.
            taken.insert(next);
            moved[old] = next;
            for (u32 at : entranceAt[old]) put(b, at + 6, next, 2);
        }
        // The entries noted still hold the old numbers, as the copies passed entrance frames by.
        for (const auto& [t, e] : entranceFirst) out->first_pattern[t][e] = moved.at(out->first_pattern[t][e]);
        for (CharsetPicture& pic : pictures)
            if (pic.entrance) pic.sprite = moved.at(pic.sprite);
    }

    // The body and attack boxes (x 0 is no box) and the catch box of the
    // picture's box-set row; what the set lacks is not drawn (the builder
    // does not judge the set).
    static void pictureBoxes(const CharsetBuild& out, CharsetPicture* pic) {
        auto at = [&](const char* name) -> s64 {
            auto it = out.table_offset.find(name);
            return it == out.table_offset.end() ? -1 : it->second;
        };
        const std::vector<u8>& b = out.bytes;
        // Refuses a read beyond the bytes, so a row number out of range gives no box instead of an
        // error.
        auto rd16 = [&](s64 off, s16* v) {
            if (off < 0 || static_cast<u64>(off) + 2 > b.size()) return false;
            *v = static_cast<s16>(b[off] | b[off + 1] << 8);
            return true;
        };
        const s64 hiit = at("hiit");
        if (hiit < 0) return;
        // A table's row named by the box-set row's field at `field`: rows
        // of four boxes or of one; row 0 of the attack and catch tables is
        // no box.
        auto rows = [&](const char* table, u32 field, u32 count, bool zeroIsNone,
                        std::vector<std::array<s16, 4>>* boxes) {
            // field is a byte offset in the 16-byte hiit row, and the value there picks a row of
            // count boxes of 8 bytes. Row 2 of atta starts 2 * 4 * 8 = 64 bytes into its table.
            const s64 base = at(table);
            s16 ix = 0;
            if (base < 0 || !rd16(hiit + 16ll * pic->hit_row + field, &ix) || (zeroIsNone && ix == 0)) return;
            for (u32 k = 0; k < count; ++k) {
                const s64 off = base + 8ll * count * static_cast<u16>(ix) + 8 * k;
                std::array<s16, 4> r{};
                bool whole = true;
                for (int i = 0; i < 4; ++i) whole = whole && rd16(off + 2 * i, &r[i]);
                if (whole && r[0] != 0) boxes->push_back(r);
            }
        };
        // Row 0 of boda is a row like the others, hence the false.
        rows("boda", 0, 4, false, &pic->boxes);
        rows("atta", 12, 4, true, &pic->attack);
        rows("cata", 8, 1, true, &pic->catches);
    }
};

}  // namespace

// On failure *error gets the message and *out stays as it was, because the throw comes before the
// assignment. On success *error is not touched. With a null budget no copies of pictures are made.
bool buildCharset(const std::string& text, u32 sprite_base, CharsetBuild* out, std::string* error,
                  const PictureBudget* budget) {
    try {
        Builder b;
        b.base = sprite_base;
        b.budget = budget;
        b.parse(text);
        *out = b.build();
        return true;
    } catch (const LineError& e) {
        *error = e.text;
        return false;
    }
}

// Lists offsets from the start of the bytes, tables first, then animations. The copies of a
// repeated animation appear as .0, .1 and so on.
std::string charsetReport(const CharsetBuild& b) {
    std::string s;
    for (auto& [name, off] : b.table_offset) s += name + " at " + std::to_string(off) + "\n";
    for (auto& [name, off] : b.anim_offset) s += name + " at " + std::to_string(off) + "\n";
    return s;
}

}  // namespace disc
