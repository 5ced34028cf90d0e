#include "tools/disc/fighter_moves.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "tools/disc/special_extras.h"
#include "tools/disc/special_moves.h"

namespace disc {

namespace {

constexpr int kFirstSpecialRow = 128;

// The command slots from 20 on that each character's lists fill.
const char* const kUsedSlots[kFighters] = {
    "20-22 24-25 28-31",       "20-22 28-33",       "20-22 28-31 46",       "20-22 28-32",
    "20-22 28-33",             "20-22 28-32",       "20-22 28-33",          "20-21 28-34 38 46",
    "20-22 28-32",             "20-22 24 28-31 46-47", "20-22 28-32",       "20-22 28-30 46",
    "20-22 28-32",             "20-22 28-31",       "20-22 24-25 28-35 38-39 46-47", "20-22 28-31",
    "20-22 28-31 46",          "20-22 28-33",       "20-21 28-29 38 46-49", "20-22 28-31",
};

std::set<int> usedSlots(int character) {
    std::set<int> out;
    std::istringstream in(kUsedSlots[character]);
    for (std::string range; in >> range;) {
        const size_t dash = range.find('-');
        const int first = std::stoi(range.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(range.substr(dash + 1));
        for (int s = first; s <= last; ++s) out.insert(s);
    }
    return out;
}

// The taunt and leap rows by character: {state, animation, data}.
const MoveRow kTaunt[kFighters] = {
    {30, 55, 0}, {30, 60, 0},  {30, 64, 0},   {30, 80, 0}, {30, 83, 0}, {30, 63, 0},   {30, 57, 0},
    {30, 99, 124}, {30, 54, 32}, {30, 70, 0}, {30, 80, 0}, {30, 61, 32}, {30, 68, 111}, {30, 55, 0},
    {30, 64, 3}, {30, 64, 0},  {30, 40, 0},   {30, 64, 3}, {30, 63, 0}, {30, 36, 0}};
const MoveRow kLeap[kFighters] = {
    {0, 49, 34}, {0, 56, 77}, {0, 56, 63}, {0, 70, 70}, {0, 79, 70}, {0, 54, 46}, {0, 60, 80},
    {0, 76, 117}, {0, 50, 63}, {0, 66, 62}, {0, 70, 70}, {0, 57, 71}, {0, 60, 92}, {0, 49, 34},
    {0, 56, 63}, {0, 56, 38}, {0, 24, 33}, {0, 60, 43}, {0, 56, 46}, {0, 32, 41}};

// Character 2's rows of slots 20-22 and 28-31, as the game's data has them.
struct GivenSlot {
    int slot;
    MoveRow rows[4];
};
const GivenSlot kCharacter2[] = {
    {20, {{0, 36, 0}, {0, 37, 0}, {0, 38, 0}, {0, 38, 0}}},
    {21, {{0, 40, 0}, {0, 41, 0}, {0, 42, 0}, {0, 42, 0}}},
    {22, {{0, 67, 0}, {0, 67, 0}, {0, 67, 0}, {0, 67, 0}}},
    {28, {{34, 28, 38}, {35, 29, 39}, {36, 30, 40}, {37, 31, 41}}},
    {29, {{0, 24, 0}, {0, 25, 0}, {0, 26, 0}, {0, 27, 0}}},
    {30, {{0, 32, 42}, {0, 33, 43}, {0, 34, 44}, {0, 35, 45}}},
    {31, {{0, 60, 0}, {0, 61, 0}, {0, 62, 0}, {66, 63, 0}}},
};

int groupOf(int slot) {
    for (int g = 0; g < kGroups; ++g)
        if (slot >= kGroupBase[g] && slot < kGroupEnd[g]) return g;
    return -1;
}

// Normal attacks by the layout every character shares: standing 3b + v,
// crouching 18 + 3b + v, air 36 + 2b (+1 for variant 2). The heavy punch
// is character 1's: the far standing one steps in (state 4), the crouching
// one rises off the floor on row 32, the command one in the air dives on
// rows 51 and 52 (state 8).
void normals(FighterMoves* m) {
    for (int b = 0; b < kButtons; ++b)
        for (int v = 0; v < kVariants; ++v) {
            m->normal[0][b][v] = {0, static_cast<s16>(3 * b + v), 0};
            m->normal[1][b][v] = {0, static_cast<s16>(18 + 3 * b + v), 0};
            for (int p = 2; p < kPostures; ++p) m->normal[p][b][v] = {3, static_cast<s16>(36 + 2 * b + (v == 2)), 0};
        }
    m->normal[0][2][1].r_no = 4;
    for (int v = 0; v < kVariants; ++v) m->normal[1][2][v] = {1, static_cast<s16>(24 + v), 32};
    for (int p = 2; p < kPostures; ++p) m->normal[p][2][2] = {8, 41, 51};
}

// Command rows: the given ones, else animations of table 5 counted from 1
// past those the character's taunt, leap and given rows and the reserved
// entries hold; a super art has three (its two-button version is the heavy
// one, unless another handler runs it), a special four.
void commands(int c, FighterMoves* m) {
    const std::set<int> used = usedSlots(c);
    std::set<int> taken = reservedEntries(c);
    taken.insert(m->taunt.char_ix);
    taken.insert(m->leap.char_ix);
    // The taunt's handler (the personal action) may play entries after it.
    const char* personal = specialHandler(c, m->taunt.r_no);
    for (int n = 1; personal && n <= fallbacksAfter(personal); ++n) taken.insert(m->taunt.char_ix + n);
    // Motion rows past those the fixed rows name (the taunt's up to 124).
    int nextRow = kFirstSpecialRow;
    std::vector<const GivenSlot*> given(kGroupEnd[kGroups - 1], nullptr);
    if (c == 2)
        for (const GivenSlot& g : kCharacter2) {
            given[g.slot] = &g;
            for (const MoveRow& r : g.rows) taken.insert(r.char_ix);
        }
    s16 next = 1;
    auto fresh = [&] {
        while (taken.count(next)) ++next;
        taken.insert(next);
        return next;
    };
    for (int g = 0; g < kGroups; ++g) {
        int last = -1;
        for (int s : used)
            if (groupOf(s) == g) last = s;
        if (last < 0) continue;
        m->command[g].assign(static_cast<size_t>(4 * (last - kGroupBase[g] + 1)), MoveRow{});
        for (int s = kGroupBase[g]; s <= last; ++s) {
            if (!used.count(s)) continue;
            MoveRow* rows = &m->command[g][static_cast<size_t>(4 * (s - kGroupBase[g]))];
            if (given[s]) {
                std::copy(std::begin(given[s]->rows), std::end(given[s]->rows), rows);
                continue;
            }
            const bool super = g == 0 || g == 2;
            for (int k = 0; k < 4; ++k) {
                const char* h = specialHandler(c, commandState(c, s, k));
                // A super art's two-button version plays the heavy one's
                // animation, and so its rows, where the same handler runs it.
                const bool shared = super && k == 3 && h && h == specialHandler(c, commandState(c, s, 2));
                if (shared) {
                    rows[k] = rows[2];
                    continue;
                }
                rows[k].char_ix = fresh();
                // The entries after it that its handler falls back to.
                for (int n = 1; h && n <= fallbacksAfter(h); ++n) taken.insert(rows[k].char_ix + n);
                fitSpecialRow({c, s, k}, &rows[k], &nextRow);
            }
        }
    }
}

// Character 11's grab pushes off on rows 56-59 (character 2's rows are
// the given ones).
void grabRows(int c, FighterMoves* m) {
    if (c != 11) return;
    for (int k = 0; k < 4; ++k)
        m->command[1][static_cast<size_t>(4 * (kGrabSlot - kGroupBase[1]) + k)].data_ix = static_cast<s16>(56 + k);
}

FighterMoves build(int c) {
    FighterMoves m;
    normals(&m);
    m.taunt = kTaunt[c];
    m.leap = kLeap[c];
    commands(c, &m);
    grabRows(c, &m);
    for (s16 i = 0; i < 3; ++i) {
        m.ground_throw[i] = {14, static_cast<s16>(kGroundThrow + i), 0};
        m.air_throw[i] = {15, static_cast<s16>(kAirThrow + i), 0};
    }
    m.throws_in_air = c == 7 || c == 9 || c == 15;
    return m;
}

}  // namespace

int grabState(int character) { return character == 11 ? 3 : character == 2 ? 7 : 0; }

bool usesSlot(int character, int slot) {
    return character >= 0 && character < kFighters && usedSlots(character).count(slot) != 0;
}

const FighterMoves& fighterMoves(int character) {
    static const std::vector<FighterMoves> all = [] {
        std::vector<FighterMoves> v;
        for (int c = 0; c < kFighters; ++c) v.push_back(build(c));
        return v;
    }();
    return all.at(static_cast<size_t>(character));
}

}  // namespace disc
