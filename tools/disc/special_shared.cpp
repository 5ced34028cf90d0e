// The shared special-move behaviours' animations: one template each, whose
// frames carry the signals the behaviour reads in the order it reads them,
// with the landing parts and registers it jumps to, and the motion rows
// its row names.
#include <cstring>
#include <map>
#include <string>
#include <tuple>

#include "tools/disc/special_moves.h"

namespace disc {

namespace {

// Rows from here on are the special moves' own (fighter_moves.cpp takes
// them in slot order); a given row below them is shared with the next
// strength's, so a move on one reads a single row from its counter.
constexpr int kOwnRows = 128;
// Rows 0-29 are the neutral states'; a given row among them is not ours
// to fill.
constexpr int kNeutralRows = 30;
// The rising cycles of character 2's given super art name no rows: they
// set their counter to these, free in every set below the own rows.
constexpr int kGivenRiseRows = 120;

// The signals the behaviours read.
constexpr int kTakeOff = 1, kNextRow = 20, kStop = 21, kAddRow = 25, kTurn = 30, kRise = 40, kRush = 50;

using Values = std::array<s16, 6>;

// What a behaviour's row names: motion rows from r_no and from data_ix,
// or r_no as an airtime or a homing row.
enum class RNo { kNone, kRows, kAirtime, kHoming };
struct Shape {
    const char* handler;
    RNo r_no;
    int r_rows, data_rows;
};
const Shape kShapes[] = {
    {"ZEMPAGAN", RNo::kNone, 0, 0},          {"ZEMPAGAN2", RNo::kNone, 0, 0},
    {"NM_OKIAGARI", RNo::kNone, 0, 0},       {"VALDORENGAN", RNo::kRows, 2, 1},
    {"MERISKAL", RNo::kNone, 0, 2},          {"MERISKAL2", RNo::kAirtime, 0, 1},
    {"FELUDOSK", RNo::kRows, 1, 0},          {"VALDORENREPPA", RNo::kRows, 2, 1},
    {"SHINVALDORENGAN", RNo::kRows, 2, 0},   {"KUUCHUUDOSVERA", RNo::kRows, 1, 1},
    {"KUUCHUUPALTEMIRO", RNo::kRows, 2, 1},  {"ORVANDESK", RNo::kRows, 1, 2},
    {"GALVEROTH", RNo::kRows, 2, 0},         {"SLIDE_and_JUMP", RNo::kRows, 3, 0},
    {"PALTEMIRO", RNo::kHoming, 0, 2},       {"HOMING_JUMP", RNo::kHoming, 0, 3},
};
const Shape* shapeOf(const char* handler) {
    for (const Shape& s : kShapes)
        if (std::strcmp(s.handler, handler) == 0) return &s;
    return nullptr;
}

bool superSlot(int slot) { return (slot >= 20 && slot < 28) || (slot >= 38 && slot < 46); }

// One move's animation as it is written.
struct Move {
    const SpecialMove& m;
    const MoveRow& row;
    MorePictures* pictures;
    MotionRows* motion;
    std::string name, s;
    bool super = superSlot(m.slot);

    Move(const char* what, const SpecialMove& sm, const MoveRow& r, MorePictures* p, MotionRows* mo)
        : m(sm), row(r), pictures(p), motion(mo), name(text("%s_%d", what, r.char_ix)) {}

    // The header: a super art's kind by its group, a special's by ground
    // or air, each with the strength.
    void head(int status) {
        s += attack(row.char_ix, name, status, commandKind(m));
    }
    int figure(const char* pose, u32 phase, int box) { return pictures->add(pose, phase, box, m.slot); }
    // The move's figures.
    int windup() { return super ? figure("super", 0, kStandBox) : figure("special", 0, kStandBox); }
    int strike() { return super ? figure("super", 1, kFlingBox) : figure("special", 1, kPushBox); }
    int rush() { return figure("dash", 0, kLeanBox); }
    int slide() { return figure("dash", 1, kLeanBox); }
    int rise() { return figure("jump", 0, kAirBox); }
    int tuck() { return figure("jump", 1, kTuckBox); }
    int fall() { return figure("jump", 2, kAirBox); }
    int airStrike() { return super ? figure("leap", 1, kLeapBox) : figure("air", 1, kAirKickBox); }
    int dive() { return figure("air", 2, kDiveBox); }
    int pushed() { return figure("recoil", 0, kBackBox); }
    int crouch() { return figure("crouch", 0, kHalfBox); }
    int stand() { return figure("stand", 0, kStandBox); }

    void frame(int type, int ctr, int k, const std::string& more = "") { s += pictures->hit(type, ctr, k, more); }
    // The first frame: plain (a start never sees its own type), with the
    // super art's sign or the EX sign.
    void opening(int ctr, int k) { frame(0, ctr, k, super ? "effect=13" : startsExSign(m) ? "effect=49" : ""); }
    std::string hits() const { return starts(super ? kSuper : kSpecial); }
    void line(const std::string& l) { s += l; }
    void landsAt(const char* label) { line(text("cmd comm_rja 5 %s %s\n", name.c_str(), label)); }
    void airborne() { line(text("cmd comm_sps 0 0 %d\n", kAirborne)); }
    // Held in the air until the floor takes the script to `land`.
    void flight(const char* label, int k) {
        line(text("label %s\n", label));
        frame(0, 255, k);
        line(text("cmd comm_end 0 0 %s\n", label));
    }
    void landing(const char* label, int ctr = 4) {
        line(text("label %s\ncmd comm_sps 0 0 0\n", label));
        frame(0, ctr, crouch());
    }
    // Free on 0x40, ended on 255.
    void recovered() {
        frame(kFree, 4, stand());
        line("label end\n");
        frame(kEnds, 1, stand());
        line("cmd comm_end 0 0 end\n");
    }
    // The usual start of a move that leaves the floor: the header, the
    // landing register, the wind-up, the airborne posture.
    void leavesTheFloor(int ctr) {
        head(kUpright);
        landsAt("land");
        opening(ctr, windup());
        airborne();
    }
    // The usual end of a move in the air: held until the floor, the
    // landing, the recovery.
    const std::string& landsAndRecovers(int k) {
        flight("fall", k);
        landing("land");
        recovered();
        return s;
    }
    void put(int r, const Values& v) {
        if (r >= kNeutralRows) (*motion)[r] = v;
    }
    // The row's own rows count on past r_no; a given row does not.
    bool ownRows() const { return row.r_no >= kOwnRows; }
    int k() const { return m.strength & 3; }
};

// Animation only: wind-up, the blow (with the move's effect: a
// projectile, the rocks), recovery.
std::string standing(Move& a) {
    const StrikeEffect e = strikeEffect(a.m);
    const std::string effect = e.entry ? text(" effect=%d eftype=%d", e.entry, e.param) : "";
    a.head(kUpright);
    a.opening(a.super ? 8 : 4 + a.k(), a.windup());
    a.frame(0, a.super ? 6 : 4, a.strike(), a.hits() + effect);
    a.frame(0, a.super ? 16 : 10 + 2 * a.k(), a.windup());
    a.recovered();
    return a.s;
}

// A rush on its counter's row (20), a push added (25), then the rising
// blow of row data_ix (30) into the air and down.
std::string valdorengan(Move& a) {
    a.put(a.row.r_no, {static_cast<s16>(768 + 64 * a.k()), -64, 1, 0, 0, 0});
    a.put(a.row.r_no + 1, {256, 0, 0, 0, 0, 0});
    a.put(a.row.data_ix, {128, 0, 0, static_cast<s16>(1792 + 128 * a.k()), -128, 0});
    a.head(kUpright);
    a.landsAt("land");
    a.opening(3 + a.k(), a.windup());
    a.frame(kNextRow, 1, a.rush());
    a.frame(0, 4, a.rush());
    if (a.ownRows()) a.frame(kAddRow, 1, a.rush());
    a.frame(0, 3, a.strike(), a.hits());
    a.airborne();
    a.frame(kTurn, 1, a.airStrike(), a.hits());
    a.frame(0, 5, a.rise());
    return a.landsAndRecovers(a.fall());
}

// A hop on the counter's row (20), a dive added in the air (20).
std::string meriskal(Move& a) {
    a.put(a.row.data_ix, {static_cast<s16>(384 + 64 * a.k()), 0, 0, 2048, -128, 0});
    a.put(a.row.data_ix + 1, {512, 0, 0, -768, 0, 0});
    a.leavesTheFloor(4);
    a.frame(kNextRow, 1, a.rise());
    a.frame(0, 6, a.rise());
    a.frame(0, 4, a.airStrike(), a.hits());
    a.frame(kNextRow, 1, a.dive());
    return a.landsAndRecovers(a.dive());
}

// A hop of r_no frames on row data_ix, taking off on 20.
std::string meriskal2(Move& a) {
    a.put(a.row.data_ix, {static_cast<s16>(640 + 64 * a.k()), 0, 0, 0, -128, 0});
    a.leavesTheFloor(6);
    a.frame(kNextRow, 1, a.rise());
    a.frame(0, 8, a.rise());
    a.frame(0, 6, a.airStrike(), a.hits());
    return a.landsAndRecovers(a.fall());
}

// A hop on row r_no (20) that slides to a stop where it lands; free on
// 0x40.
std::string feludosk(Move& a) {
    a.put(a.row.r_no, {static_cast<s16>(1024 + 64 * a.k()), -96, 2, 1280, -128, 0});
    a.leavesTheFloor(4);
    a.frame(kNextRow, 1, a.rise());
    a.frame(0, 6, a.airStrike(), a.hits());
    a.flight("fall", a.fall());
    a.line("label land\ncmd comm_sps 0 0 0\n");
    a.frame(0, 8, a.slide(), a.hits());
    a.frame(0, 6, a.crouch());
    a.recovered();
    return a.s;
}

// Two rises (20) on the counter's rows, landing back on the standing step
// where type 40 lets three punches leave; the second ends in the dive of
// row data_ix (30) and lands for good.
std::string valdorenreppa(Move& a) {
    a.put(a.row.r_no, {256, 0, 0, 1536, -128, 0});
    a.put(a.row.r_no + 1, {384, 0, 0, 2048, -128, 0});
    a.put(a.row.data_ix, {768, 0, 0, -1024, 0, 0});
    a.head(kUpright);
    a.landsAt("land1");
    a.opening(8, a.windup());
    a.airborne();
    a.frame(kNextRow, 1, a.rise());
    a.frame(0, 5, a.airStrike(), a.hits());
    a.flight("fall1", a.fall());
    a.landing("land1", 3);
    a.landsAt("land2");
    a.frame(kRise, 6, a.windup());
    a.airborne();
    a.frame(kNextRow, 1, a.rise());
    a.frame(0, 6, a.airStrike(), a.hits());
    a.frame(kTurn, 1, a.dive());
    a.flight("fall2", a.dive());
    a.landing("land2");
    a.recovered();
    return a.s;
}

// Two rising cycles from the counter the script sets: a rise (20), the
// next row restarted in the air (30), a landing on the standing step.
std::string shinvaldorengan(Move& a) {
    const int first = a.ownRows() ? a.row.r_no : kGivenRiseRows;
    a.put(first, {256, 0, 0, 1792, -128, 0});
    a.put(first + 1, {512, 0, 0, 1024, -128, 0});
    a.head(kUpright);
    a.landsAt("land1");
    a.line(text("cmd comm_mvix %d 0 0\n", first));
    a.opening(8, a.windup());
    for (int cycle = 1; cycle <= 2; ++cycle) {
        a.airborne();
        a.frame(kNextRow, 1, a.rise());
        a.frame(0, 4, a.airStrike(), a.hits());
        a.frame(kTurn, 1, a.tuck());
        a.flight(text("fall%d", cycle).c_str(), a.fall());
        a.landing(text("land%d", cycle).c_str(), 3);
        if (cycle == 1) {
            a.landsAt("land2");
            a.line(text("cmd comm_mvix %d 0 0\n", first));
        }
    }
    a.recovered();
    return a.s;
}

// In the air from the start: a lift added (20, row data_ix), the blow,
// a dive added (30, row r_no).
std::string kuuchuudosvera(Move& a) {
    a.put(a.row.data_ix, {256, 0, 0, 768, 0, 0});
    a.put(a.row.r_no, {512, 0, 0, -1536, 0, 0});
    a.head(kAirborne + 2);
    a.landsAt("land");
    a.opening(3, a.tuck());
    a.frame(kNextRow, 1, a.tuck());
    a.frame(0, 4, a.airStrike(), a.hits());
    a.frame(kTurn, 1, a.dive());
    return a.landsAndRecovers(a.dive());
}

// Held where it is until type 1: a hop back on the counter's row (20)
// first; in the air a push added (20), then the dive of row data_ix (30).
std::string kuuchuupaltemiro(Move& a) {
    a.put(a.row.r_no, {-256, 0, 0, 1280, -128, 0});
    a.put(a.row.r_no + 1, {768, 0, 0, -512, 0, 0});
    a.put(a.row.data_ix, {1024, 0, 0, -1536, -64, 0});
    a.head(kAirborne + 2);
    a.landsAt("land");
    a.opening(3, a.tuck());
    a.frame(kNextRow, 1, a.tuck());
    a.frame(0, 3, a.tuck());
    a.frame(kTakeOff, 1, a.rise());
    a.frame(0, 4, a.airStrike(), a.hits());
    a.frame(kNextRow, 1, a.airStrike());
    a.frame(0, 3, a.airStrike());
    a.frame(kTurn, 1, a.dive());
    return a.landsAndRecovers(a.dive());
}

// A rush on row r_no (20) that goes on past the push-back test (50),
// stops (40) and leaps on row data_ix (30), diving on the next (30). Held
// back by the edge or the opponent, its cmj4 part stops and recovers.
std::string orvandesk(Move& a) {
    a.put(a.row.r_no, {static_cast<s16>(1280 + 128 * a.k()), 0, 0, 0, 0, 0});
    a.put(a.row.data_ix, {256, 0, 0, 1792, -128, 0});
    a.put(a.row.data_ix + 1, {768, 0, 0, -512, -64, 0});
    a.head(kUpright);
    a.landsAt("land");
    a.line(text("cmd comm_rja4 5 %s back\n", a.name.c_str()));
    a.opening(6, a.windup());
    a.frame(kNextRow, 1, a.rush());
    a.frame(0, 6, a.rush());
    a.frame(kRush, 1, a.strike(), a.hits());
    a.frame(0, 4, a.strike());
    a.frame(kRise, 1, a.crouch());
    a.frame(0, 3, a.crouch());
    a.airborne();
    a.frame(kTurn, 1, a.rise());
    a.frame(0, 6, a.rise());
    a.frame(kTurn, 1, a.airStrike(), a.hits());
    a.flight("fall", a.dive());
    a.landing("land");
    a.recovered();
    a.line("label back\n");
    a.frame(kRise, 1, a.pushed());
    a.frame(0, 10, a.pushed());
    a.frame(kFree, 4, a.stand());
    a.line("label back_end\n");
    a.frame(kEnds, 1, a.stand());
    a.line("cmd comm_end 0 0 back_end\n");
    return a.s;
}

// Ground motion: a rush on the counter's row (20), a second push on the
// next (20), a stop (21).
std::string galveroth(Move& a) {
    a.put(a.row.r_no, {static_cast<s16>(1024 + 128 * a.k()), -48, 1, 0, 0, 0});
    a.put(a.row.r_no + 1, {512, 0, 0, 0, 0, 0});
    a.head(kUpright);
    a.opening(3 + a.k(), a.windup());
    a.frame(kNextRow, 1, a.rush());
    a.frame(0, 5, a.rush());
    a.frame(kNextRow, 1, a.strike(), a.hits());
    a.frame(0, 4, a.strike());
    a.frame(kStop, 1, a.windup());
    a.frame(0, a.super ? 14 : 8 + 2 * a.k(), a.windup());
    a.recovered();
    return a.s;
}

// A slide on the counter's row kept on the floor (30), a jump from it on
// the next (20), a dive on the one after in the air (20). On a given row,
// the slide on it and a stop (21).
std::string slideAndJump(Move& a) {
    a.head(kUpright);
    if (!a.ownRows()) {
        a.put(a.row.r_no, {1280, -32, 1, 0, 0, 0});
        a.opening(3, a.windup());
        a.frame(kTurn, 1, a.slide());
        a.frame(0, 8, a.slide(), a.hits());
        a.frame(kStop, 1, a.crouch());
        a.frame(0, 6, a.crouch());
        a.recovered();
        return a.s;
    }
    a.put(a.row.r_no, {static_cast<s16>(1280 + 128 * a.k()), -32, 1, 0, 0, 0});
    a.put(a.row.r_no + 1, {640, 0, 0, 1792, -128, 0});
    a.put(a.row.r_no + 2, {1024, 0, 0, -768, 0, 0});
    a.landsAt("land");
    a.opening(3, a.windup());
    a.frame(kTurn, 1, a.slide());
    a.frame(0, 8, a.slide());
    a.airborne();
    a.frame(kNextRow, 1, a.rise());
    a.frame(0, 6, a.rise());
    a.frame(0, 4, a.tuck());
    a.frame(kNextRow, 1, a.airStrike(), a.hits());
    return a.landsAndRecovers(a.dive());
}

// The homing hop (30) on row data_ix aimed by homing row r_no; held in the
// air (1) and let go again (1), then the dive of the next row (20).
std::string paltemiro(Move& a) {
    a.put(a.row.data_ix, {0, 0, 0, 2048, -128, 0});
    a.put(a.row.data_ix + 1, {512, 0, 0, -1280, 0, 0});
    a.leavesTheFloor(4);
    a.frame(kTurn, 1, a.rise());
    a.frame(0, 6, a.rise());
    a.frame(kTakeOff, 1, a.airStrike(), a.hits());
    a.frame(0, 6, a.airStrike());
    a.frame(kTakeOff, 1, a.tuck());
    a.frame(0, 3, a.tuck());
    a.frame(kNextRow, 1, a.dive());
    return a.landsAndRecovers(a.dive());
}

// The homing hop (30) on row data_ix, a hop on the next in the air (20),
// the landing back on the standing step, and a last hop back from there
// (20) on the row after.
std::string homingJump(Move& a) {
    a.put(a.row.data_ix, {0, 0, 0, 2048, -128, 0});
    a.put(a.row.data_ix + 1, {384, 0, 0, 1024, -128, 0});
    a.put(a.row.data_ix + 2, {-384, 0, 0, 1280, -128, 0});
    a.head(kUpright);
    a.landsAt("land1");
    a.opening(4, a.windup());
    a.airborne();
    a.frame(kTurn, 1, a.rise());
    a.frame(0, 6, a.rise());
    a.frame(kNextRow, 1, a.tuck());
    a.frame(0, 4, a.airStrike(), a.hits());
    a.flight("fall1", a.fall());
    a.landing("land1", 3);
    a.landsAt("land");
    a.airborne();
    a.frame(kNextRow, 1, a.rise());
    return a.landsAndRecovers(a.fall());
}

using Template = std::string (*)(Move&);
const std::map<std::string, Template> kTemplates = {
    {"ZEMPAGAN", standing},
    {"ZEMPAGAN2", standing},
    {"NM_OKIAGARI", standing},
    {"VALDORENGAN", valdorengan},
    {"MERISKAL", meriskal},
    {"MERISKAL2", meriskal2},
    {"FELUDOSK", feludosk},
    {"VALDORENREPPA", valdorenreppa},
    {"SHINVALDORENGAN", shinvaldorengan},
    {"KUUCHUUDOSVERA", kuuchuudosvera},
    {"KUUCHUUPALTEMIRO", kuuchuupaltemiro},
    {"ORVANDESK", orvandesk},
    {"GALVEROTH", galveroth},
    {"SLIDE_and_JUMP", slideAndJump},
    {"PALTEMIRO", paltemiro},
    {"HOMING_JUMP", homingJump},
};

}  // namespace

bool fitSharedRow(const char* handler, const SpecialMove& m, MoveRow* row, int* next_row) {
    const Shape* shape = shapeOf(handler);
    if (!shape) return false;
    auto take = [&](int n) {
        const s16 first = static_cast<s16>(*next_row);
        *next_row += n;
        return first;
    };
    row->r_no = 0;
    row->data_ix = 0;
    switch (shape->r_no) {
    case RNo::kRows: row->r_no = take(shape->r_rows); break;
    // Airtimes grow with strength; homing rows 0-2 by strength.
    case RNo::kAirtime: row->r_no = static_cast<s16>(28 + 2 * (m.strength & 3)); break;
    case RNo::kHoming: row->r_no = static_cast<s16>(m.strength < 2 ? m.strength : 2); break;
    case RNo::kNone: break;
    }
    if (shape->data_rows) row->data_ix = take(shape->data_rows);
    return true;
}

std::string sharedAnimation(const char* handler, const SpecialMove& m, const MoveRow& row, MorePictures* pictures,
                            MotionRows* motion) {
    auto it = kTemplates.find(handler);
    if (it == kTemplates.end()) return "";
    std::string what = handler;
    for (char& c : what) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    Move a(what.c_str(), m, row, pictures, motion);
    return it->second(a);
}

}  // namespace disc
