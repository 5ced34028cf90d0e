// The characters' own special moves on the demo disc: one line a handler,
// written so the frame types come in the order its steps read them, with
// the motion rows its row names.
#include <array>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <vector>

#include "tools/disc/special_extras.h"
#include "tools/disc/special_moves.h"

namespace disc {

namespace {

using Row6 = std::array<s16, 6>;
// Motion rows {x speed, x acceleration, x mode, y speed, y acceleration,
// y mode} in 1/256 pixel.
constexpr Row6 kWalk{768, 0, 0, 0, 0, 0}, kRush{1536, 0, 0, 0, 0, 0}, kSlide{1536, -64, 1, 0, 0, 0},
    kHop{768, 0, 0, 1536, -128, 0}, kLowHop{512, 0, 0, 1024, -128, 0}, kRise{0, 0, 0, 1536, 0, 0},
    kFall{512, 0, 0, 0, -128, 0}, kDive{1024, 0, 0, -512, -64, 0}, kHover{1280, 0, 0, 0, 0, 0},
    kAimed{0, 0, 0, 0, -128, 0}, kStill{0, 0, 0, 0, 0, 0};

// What a row's r_no or data_ix holds for the handler: fresh motion rows,
// a frame count or a homing row.
struct Field {
    enum Kind : u8 { kNone, kRows, kNumber } kind = kNone;
    std::vector<Row6> rows;
    s16 number = 0;
};
Field rows(std::initializer_list<Row6> r) { return {Field::kRows, r, 0}; }
Field number(s16 n) { return {Field::kNumber, {}, n}; }

struct Own {
    const char* handler;
    const char* line;
    Field r_no, data_ix;
};

const std::vector<Own>& owns() {
    static const std::vector<Own> all = {
        // Aimed jumps: take-off on 20, the aim reached in r_no frames.
        {"ULVERANK", "0/4 20/1 A0/6 F L 0/4 64/4 E", number(20), rows({kRise})},
        {"ULVERANK2", "0/4 20/1 A0/6 F L 0/4 64/4 E", number(20), rows({kRise})},
        {"EX__K_L_M", "0/4 20/1 A0/4 F L 0/3 20/1 0/4 64/4 E", rows({kRise, kSlide}), {}},
        // Rises to the opponent's height in r_no frames, its catch box
        // taking the row for the opponent.
        {"PL01_DDT", "0/4 20/1 C0/4 F L 0/4 64/4 E", number(16), rows({kFall})},
        // Homing hops: the midpoint (row 0), then in front of the opponent.
        {"PALTEMIRO_EX", "0/3 30/1 A0/4 30/1 F L 0/4 64/4 E", number(0), rows({kAimed, kAimed})},
        {"SP_MORTEKDAMA", "0/3 20/1 A0/4 1/1 0/4 1/1 F L 0/4 64/4 E", rows({kHop}), {}},
        // Rushes and run-throws: walk, run (70), stop (71), jump (30); a
        // push while running takes the cmj4 part.
        {"PL06_HASHIRI_NAGE", "0/3 20/1 0/4 70/1 0/8 71/1 0/3 30/1 A0/4 F L 0/4 64/4 E W 0/4 64/4 E",
         rows({kWalk, kRush}), rows({kHop})},
        {"PL07_AT1", "0/3 20/1 0/6 21/1 30/1 0/3 1/1 A0/4 F L 0/4 64/4 E", rows({kRush, kHop}), {}},
        {"PL07_AT2", "0/4 20/1 A0/4 30/1 0/4 F L 0/4 64/4 E", rows({kHop}), {}},
        {"PL07_AT3", "0/3 20/1 A0/4 F L 0/4 64/4 E", {}, {}},
        {"PL07_SA2", "0/4 20/1 A0/6 30/1 0/6 88/1 0/4 64/4 E", rows({kWalk}), rows({kRush})},
        {"PL07_SA3", "0/3 20/1 A0/4 30/1 F L 0/4 64/4 E", rows({kFall}), rows({kDive})},
        {"PL10_KESTRIM2", "0/4 30/1 A0/8 21/1 0/4 64/4 E", rows({kSlide}), {}},
        {"PL14_AT1", "0/3 20/1 0/4 10/1 A0/6 21/1 0/4 64/4 E", rows({kWalk, kRush}), {}},
        {"PL14_AT2", "0/2 20/1 0/2 10/1 A0/4 40/1 0/2 10/1 F L 0/4 64/4 E", rows({kHop}), {}},
        // Slides (30), jumps (20), hangs in the air (1) with its catch box.
        {"PL14_AT3", "0/3 30/1 0/6 20/1 C0/3 1/1 C0/3 1/1 F L 0/4 64/4 E", rows({kSlide, kHop}), {}},
        // To the screen edge behind (10, then 25 towards the wall); off the
        // wall it clung to by cmj4.
        {"PL17_AT1", "0/3 10/1 A0/4 25/1 F W 0/4 20/1 F L 0/4 64/4 E", rows({kStill}), rows({kHop})},
        {"PL17_AT2", "0/4 10/1 A0/6 0/8 64/4 E", {}, {}},
        {"PL18_TOSKAMER", "0/4 A0/4 50/1 0/8 64/4 E", {}, {}},
        // Character 18's air moves.
        {"AIRDASH", "0/2 20/1 A0/6 30/1 F L 0/4 64/4 E", rows({kHover}), rows({kFall})},
        {"KUUCHUUHISSATU", "0/3 20/1 A0/4 F L 0/3 20/1 0/6 21/1 0/3 64/4 E", rows({kDive, kSlide}), {}},
        {"AIR_P_U_N", "0/2 20/1 0/2 1/1 A0/4 30/1 F L 0/4 64/4 E", rows({kHover}), rows({kFall})},
        {"SA__K_L_M", "0/2 20/1 A0/4 F L R2 0/3 30/1 F L2 0/4 64/4 E", rows({kDive}), {}},
        // The copy: 20 hands over to the waiting state, which reads 30.
        {"METAMORPHOSE", "0/4 A0/2 20/1 0/4 30/3 0/1 F L 0/4 64/4 E", {}, {}},
        // Character 19's rushes.
        {"PL20_AT1", "0/2 20/1 0/4 25/1 0/4 30/1 A0/4 F L 0/2 20/1 0/4 64/4 E", rows({kWalk, kRush}),
         rows({kHop, kSlide})},
        {"PL20_AT2", "0/3 20/1 A0/4 30/1 F L 0/6 20/1 0/4 64/4 E", rows({kHop, kLowHop}), rows({kSlide})},
        // Gauge and vitality moves.
        {"RESURRECTION", "0/4 A20/4 22/4 24/4 26/1 H L 0/4 64/4 E", {}, {}},
        {"SELVIR", "0/4 20/1 A0/20 30/1 0/4 20/1 F L 0/4 64/4 E", {}, {}},
        {"TALVORZEMPAGAN", "0/4 J8", {}, {}},
        {"PL08_HEALING", "0/2 w0=1 A20/8 22/8 24/8 w0=0 0/4 64/4 E S 0/4 64/4 E", {}, {}},
        {"PL09_EX_KOLMERAST", "0/4 A0/6@15.1 0/12 64/4 E", {}, {}},
        {"PL09_EX_BRANTOVEL", "0/4 20/1 A0/4 F L 0/4 64/4 E", rows({kHop}), {}},
    };
    return all;
}

const Own* ownOf(const char* handler) {
    for (const Own& o : owns())
        if (std::strcmp(o.handler, handler) == 0) return &o;
    return nullptr;
}

int groupOfSlot(int slot) {
    for (int g = 0; g < kGroups; ++g)
        if (slot >= kGroupBase[g] && slot < kGroupEnd[g]) return g;
    return 1;
}

// The refused copy: a plain super art.
constexpr const char* kCopyRefused = "0/8 A0/6 0/16 64/4 E";

// The pictures of a slot's move (its strengths share them).
OwnLook lookOf(const SpecialMove& m, bool grab, MorePictures* p) {
    const int g = groupOfSlot(m.slot);
    const bool super = g == 0 || g == 2, air = g >= 2;
    OwnLook l{};
    l.super = super;
    l.row = super ? kSuper : kSpecial;
    l.plain = super ? p->add("super", 0, kStandBox, m.slot)
              : air ? p->add("jump", 1, kTuckBox, m.slot)
                    : p->add("special", 0, kStandBox, m.slot);
    l.strike = super ? (air ? p->add("leap", 1, kLeapBox, m.slot) : p->add("super", 1, kFlingBox, m.slot))
               : air ? p->add("air", 1, kAirKickBox, m.slot)
                     : p->add("special", 1, kPushBox, m.slot);
    l.air = air ? l.plain : p->add("jump", 1, kTuckBox, m.slot);
    l.grab = grab ? p->add("throw", 0, kReachBox, m.slot) : l.strike;
    return l;
}

// Fills the fresh rows a field names.
void fill(const Field& f, s16 first, MotionRows* motion) {
    if (f.kind != Field::kRows) return;
    for (size_t i = 0; i < f.rows.size(); ++i) (*motion)[first + static_cast<int>(i)] = f.rows[i];
}

s16 take(const Field& f, int* next_row) {
    if (f.kind == Field::kNumber) return f.number;
    if (f.kind != Field::kRows) return 0;
    const s16 first = static_cast<s16>(*next_row);
    *next_row += static_cast<int>(f.rows.size());
    return first;
}

}  // namespace

std::string ownLine(int entry, const std::string& name, int status, int kind, int state, const OwnLook& look,
                    const MorePictures& pictures, const std::string& line) {
    std::string head = attack(entry, name, status, kind), body;
    std::istringstream in(line);
    bool first = true, flying = false;
    int held = 0, ends = 0;
    for (std::string t; in >> t;) {
        if (t == "F" || t[0] == 'H') {
            // A held frame of a type (H40) reaches out with the catch.
            const int type = t == "F" ? 0 : std::atoi(t.c_str() + 1);
            const std::string label = text("%s%d", t == "F" ? "fall" : "hold", ++held);
            body += "label " + label + "\n" +
                    pictures.hit(type, 255, t == "F" ? look.air : type ? look.grab : look.plain) +
                    "cmd comm_end 0 0 " + label + "\n";
        } else if (t[0] == 'L') {
            body += "label land" + t.substr(1) + "\n";
            flying = false;
            if (t.size() == 1) head += text("cmd comm_rja 5 %s land\n", name.c_str());
        } else if (t[0] == 'R') {
            body += text("cmd comm_rja 5 %s land%s\n", name.c_str(), t.c_str() + 1);
        } else if (t == "W") {
            head += text("cmd comm_rja4 5 %s wall\n", name.c_str());
            body += "label wall\n";
        } else if (t == "S") {
            head += text("cmd comm_rmja 5 %s stop\n", name.c_str());
            body += "label stop\n";
        } else if (t == "E") {
            const std::string label = text("end%d", ++ends);
            body += "label " + label + "\n" + pictures.hit(kEnds, 1, look.plain) + "cmd comm_end 0 0 " + label + "\n";
        } else if (t == "J8") {
            body += "cmd comm_jmp 8 13 1\n";
        } else if (t[0] == 'w' && t.back() == '-') {
            body += text("cmd comm_wadd %d -1 65535\n", std::atoi(t.c_str() + 1));
        } else if (t[0] == '?') {
            body += text("cmd comm_wcne %d 0 %s\n", std::atoi(t.c_str() + 1), t.c_str() + t.find(':') + 1);
        } else if (t[0] == 'w') {
            body += text("cmd comm_wset %d 0 %d\n", std::atoi(t.c_str() + 1), std::atoi(t.c_str() + t.find('=') + 1));
        } else if (t[0] == 's') {
            body += text("cmd comm_s123 4 %d %d\n", state, std::atoi(t.c_str() + 1));
        } else {
            const char how = t[0] == 'A' || t[0] == 'C' ? t[0] : ' ';
            const std::string f = how == ' ' ? t : t.substr(1);
            const int type = static_cast<int>(std::strtol(f.c_str(), nullptr, 0));
            const size_t slash = f.find('/'), at = f.find('@');
            const int ctr = slash == std::string::npos ? 2 : std::atoi(f.c_str() + slash + 1);
            std::string more;
            if (how == 'A') more = starts(look.row);
            if (first && look.super) more += " effect=13";
            if (at != std::string::npos) {
                const size_t dot = f.find('.', at);
                more += text(" effect=%d eftype=%d", std::atoi(f.c_str() + at + 1), std::atoi(f.c_str() + dot + 1));
            }
            // Between a take-off and the landing part the figure is airborne.
            if (type == 1 || type == 10 || type == 20) flying = true;
            const int k = how == 'A' ? look.strike : how == 'C' ? look.grab : flying ? look.air : look.plain;
            body += pictures.hit(type, ctr, k, more);
            first = false;
        }
    }
    return head + body;
}

bool fitOwnRow(const char* handler, const SpecialMove&, MoveRow* row, int* next_row) {
    const Own* o = ownOf(handler);
    if (!o) return false;
    row->r_no = take(o->r_no, next_row);
    row->data_ix = take(o->data_ix, next_row);
    return true;
}

std::string ownAnimation(const char* handler, const SpecialMove& m, const MoveRow& row, MorePictures* pictures,
                         MotionRows* motion) {
    const Own* o = ownOf(handler);
    if (!o) return "";
    fill(o->r_no, row.r_no, motion);
    fill(o->data_ix, row.data_ix, motion);
    const int g = groupOfSlot(m.slot);
    const bool air = g >= 2;
    const OwnLook look = lookOf(m, std::strchr(o->line, 'C') != nullptr, pictures);
    const std::string name = text("%s_%d", handler, row.char_ix);
    return ownLine(row.char_ix, name, air ? kAirborne + 2 : kUpright, commandKind(m), commandState(m.character, m.slot, m.strength),
                   look, *pictures, o->line);
}

// The copying super art's animation when the controller is refused.
std::string copyRefused(const SpecialMove& m, const MoveRow& row, MorePictures* pictures) {
    const OwnLook look = lookOf(m, false, pictures);
    const int entry = row.char_ix + 2;
    return ownLine(entry, text("copy_refused_%d", entry), kUpright, 32 + 2 * (m.strength & 3),
                   commandState(m.character, m.slot, m.strength), look, *pictures, kCopyRefused);
}

}  // namespace disc
