/*
 * Builds the command descriptors of all characters at compile time and checks them at run time.
 * Small tables give the step lists and the command in each slot; build() flattens them into one
 * block of words and notes where each descriptor starts. lists() turns those offsets into
 * pointers, which pl_cmd and pl_CMD expose by character and slot; the two lists share a descriptor
 * wherever a command has no second form. check_command_tables() walks the finished words and sets
 * a bit in cmd_refused for each bad slot, so that array reads as all accepted until it has run.
 */
#include "Source/Game/rules/cmd_tables.h"

#include <array>
#include <utility>

#include "Source/Game/rules/waza_init.h"
#include "UlmSDK/ps2/flps2file.h"

namespace {

// One step: {w_type, w_int, count, w_lvr}; 0x8000 in the lever word asks
// for that lever alone.
struct Step {
    s16 type, window, count, lever;
};

struct Motion {
    // How many of the six places are real; the rest are zero and are not written out. It is kept
    // by hand: too low a count drops the last steps, too high a one emits steps of type 0, and
    // command_fault() then refuses the descriptor.
    u8 steps;
    std::array<Step, 6> step;
};

// Stored as a single word, not a whole step. It lies just above the highest step type, 27, so the
// first word of a group tells the two apart.
constexpr s16 kEnd = 28;
// The cast makes this -32768, so that X | 0x4 is -32764 and still fits an s16; a plain 0x8000 |
// 0x4 would be 32772, which the braces of a Step reject as narrowing.
constexpr s16 X = static_cast<s16>(0x8000);  // exact lever

// The distinct step lists, by number (0 unused). Every list but the empty
// ones (12, 27, 31) is followed by the end marker; those are stored with
// their step's four words.
constexpr Motion kMotions[34] = {
    {},
    {4, {{{1, 1, 1, 0x4}, {1, 6, 0, 0x0}, {20, 6, 0, X | 0x4}, {19, 6, 6, X | 0x4}}}},
    {4, {{{1, 1, 0, 0x8}, {1, 6, 0, 0x0}, {20, 6, 0, X | 0x8}, {19, 6, 6, X | 0x8}}}},
    {2, {{{25, 1, 0, 0x2}, {25, 8, 0, 0x1}}}},
    {1, {{{11, 0, 0, 0x4}}}},
    {1, {{{11, 0, 0, 0x2}}}},
    {1, {{{24, 8, 0, 0x2}}}},
    {1, {{{15, 48, 48, 0x10}}}},
    {1, {{{15, 72, 72, 0x10}}}},
    {1, {{{15, 48, 48, 0x100}}}},
    {1, {{{15, 72, 72, 0x100}}}},
    {3, {{{22, 1, 1, X | 0x2}, {10, 6, 0, 0x0}, {10, 6, 0, X | 0x2}}}},
    {1, {{{21, 0, 0, 0x0}}}},
    {5, {{{1, 0, 0, X | 0x2}, {1, 10, 0, X | 0x6}, {1, 10, 0, X | 0x4}, {1, 14, 0, X | 0x2}, {1, 10, 0, X | 0x6}}}},
    {3, {{{27, 1, 0, X | 0x4}, {1, 5, 0, X | 0x2}, {1, 10, 0, X | 0x6}}}},
    {3, {{{1, 0, 0, X | 0x4}, {1, 14, 0, 0x2}, {1, 14, 0, X | 0x8}}}},
    {3, {{{1, 0, 0, X | 0x2}, {1, 10, 0, X | 0x6}, {1, 10, 0, X | 0x4}}}},
    {3, {{{1, 0, 0, X | 0x2}, {1, 10, 0, X | 0xA}, {1, 10, 0, X | 0x8}}}},
    {1, {{{7, 32, 32, 0x0}}}},
    {2, {{{2, 42, 42, 0x2}, {1, 10, 0, 0x1}}}},
    {2, {{{2, 42, 42, 0x8}, {1, 10, 0, X | 0x4}}}},
    {4, {{{1, 0, 0, X | 0x8}, {1, 10, 0, X | 0xA}, {1, 10, 0, X | 0x2}, {1, 10, 0, X | 0x6}}}},
    {5, {{{1, 0, 0, X | 0x4}, {1, 10, 0, 0x2}, {1, 10, 0, X | 0x8}, {1, 10, 0, X | 0x0}, {1, 10, 0, X | 0x4}}}},
    {3, {{{1, 0, 0, X | 0x8}, {1, 14, 0, 0x2}, {1, 14, 0, X | 0x4}}}},
    {4, {{{1, 0, 0, X | 0xA}, {1, 10, 0, X | 0x2}, {1, 10, 0, X | 0x6}, {1, 10, 0, X | 0x4}}}},
    {2, {{{7, 32, 32, 0x0}, {7, 32, 32, 0x0}}}},
    {3, {{{1, 0, 0, X | 0x8}, {1, 10, 0, X | 0x2}, {1, 10, 0, X | 0xA}}}},
    {1, {{{21, 1, 0, 0x0}}}},
    {5, {{{6, 0, 0, 0x10}, {6, 10, 0, 0x0}, {6, 10, 0, 0x10}, {22, 16, 0, 0x4}, {6, 10, 0, 0x100}}}},
    {5, {{{22, 1, 1, X | 0x2}, {10, 6, 0, 0x0}, {10, 6, 0, X | 0x2}, {10, 6, 0, 0x0}, {10, 6, 0, X | 0x2}}}},
    {4, {{{1, 0, 0, X | 0x6}, {1, 10, 0, X | 0x2}, {1, 10, 0, X | 0xA}, {1, 10, 0, X | 0x8}}}},
    {1, {{{21, 0, 0, X | 0x4}}}},
    {1, {{{5, 98, 98, 0x100}}}},
    {6, {{{1, 0, 0, X | 0x2}, {1, 10, 0, X | 0xA}, {1, 10, 0, X | 0x8}, {1, 14, 0, X | 0x2}, {1, 10, 0, X | 0xA},
          {1, 10, 0, X | 0x8}}}},
};

// The three lists without a marker each hold one step of type 21, which is never left, so
// command_fault() accepts them ending with that step. A new motion gets a marker unless it is
// named here.
constexpr bool has_end_marker(s32 motion) { return motion != 12 && motion != 27 && motion != 31; }
// Must agree exactly with what write_descriptor() emits: it sizes the block and also gives the
// length the checks go by. With 12 header words and 4 per step, motion 3 takes 12 + 4 * 2 + 1 = 21
// words, and motion 12, without a marker, 12 + 4 = 16.
constexpr s32 motion_words(s32 motion) {
    return kCommandHeaderWords + kCommandStepWords * kMotions[motion].steps + (has_end_marker(motion) ? 1 : 0);
}

// Button conditions per strength: punches with the two-punch flag, kicks
// with the two-kick flag, none.
using Buttons = std::array<u16, 4>;
constexpr Buttons P = {0, 1, 2, 19};
constexpr Buttons K = {4, 5, 6, 23};
constexpr Buttons N = {0, 0, 0, 0};

// One slot's command: the header and the motion, with what the second
// list has in its place (another motion, or the kicks).
struct Command {
    // character and slot place the command in the lists and are not written to the descriptor; the
    // shared commands give -1 as character. motion is an index into kMotions.
    s16 character, slot, motion;
    Buttons buttons;
    std::array<s16, 4> state;
    u16 btix = 0x5;
    s16 lifetime = 12;
    s16 dead = 0x1, dead2 = 0;
    // 0 can mean "no other motion" because entry 0 of kMotions is unused.
    s16 alt_motion = 0;
    bool alt_kicks = false;

    // Like the setters below, changes a copy and returns it, so calls chain within a table row. It
    // replaces the state that cmd() spread over all four places: in cmd(1, 31, 19, K, 0).r(22, 22,
    // 22, 25) nothing of the 0 remains.
    constexpr Command r(s16 a, s16 b, s16 c, s16 d) const {
        Command n = *this;
        n.state = {a, b, c, d};
        return n;
    }
    // Replaces the whole word, so a row that wants high bits has to repeat the low byte: b(0x405)
    // adds 0x400 and restates the default 5.
    constexpr Command b(u16 v) const {
        Command n = *this;
        n.btix = v;
        return n;
    }
    constexpr Command t(s16 v) const {
        Command n = *this;
        n.lifetime = v;
        return n;
    }
    // Sets both words each time; with one argument dead2 goes back to 0. Rows that call neither
    // this nor d0() keep dead at 1, as system slots 13 to 15 do.
    constexpr Command d(s16 a, s16 b2 = 0) const {
        Command n = *this;
        n.dead = a;
        n.dead2 = b2;
        return n;
    }
    constexpr Command d0() const { return d(0); }
    constexpr Command alt(s16 m) const {
        Command n = *this;
        n.alt_motion = m;
        return n;
    }
    constexpr Command altK() const {
        Command n = *this;
        n.alt_kicks = true;
        return n;
    }
    constexpr bool has_alt() const { return alt_motion != 0 || alt_kicks; }
};

constexpr Command cmd(s16 ch, s16 slot, s16 motion, Buttons buttons, s16 state) {
    return Command{ch, slot, motion, buttons, {state, state, state, state}};
}

// Slots 0 to 15, the same for every character and in both lists; the
// parry lifetimes before the option is added.
constexpr Command kSystem[16] = {
    cmd(-1, 0, 1, N, 0).b(0x80).t(8).d(0x8, 0x2),   cmd(-1, 1, 2, N, 0).b(0x80).t(8).d(0x4, 0x2),
    cmd(-1, 2, 3, N, 0).b(0x80).t(8).d0(),          cmd(-1, 3, 4, N, 0).b(0x80).t(11).d0(),
    cmd(-1, 4, 5, N, 0).b(0x80).t(11).d0(),         cmd(-1, 5, 4, N, 0).b(0x80).t(8).d0(),
    cmd(-1, 6, 5, N, 0).b(0x80).t(8).d0(),          cmd(-1, 7, 6, N, 0).b(0x80).t(2).d0(),
    cmd(-1, 8, 7, P, 0).r(0, 1, 2, 3).t(7).d0(),    cmd(-1, 9, 8, P, 0).r(0, 1, 2, 3).t(11).d0(),
    cmd(-1, 10, 9, K, 0).r(0, 1, 2, 3).t(7).d0(),   cmd(-1, 11, 10, K, 0).r(0, 1, 2, 3).t(11).d0(),
    cmd(-1, 12, 4, N, 0).b(0x80).t(6).d0(),         cmd(-1, 13, 11, N, 0).b(0x80).t(4),
    cmd(-1, 14, 11, P, 10).b(0x3),                  cmd(-1, 15, 11, K, 10).b(0x3),
};

// Slots no command of the character's own fills: never loaded.
constexpr Command kPlaceholder = cmd(-1, -1, 16, P, 0).d0();

// Slots 20 to 55, by character.
constexpr Command kCommands[] = {
    // 0
    cmd(0, 20, 12, P, 21).d0(), cmd(0, 21, 12, P, 21).d0(), cmd(0, 22, 12, P, 21).d0(), cmd(0, 24, 13, P, 20).d0(),
    cmd(0, 25, 13, K, 22).d0(), cmd(0, 28, 14, P, 18).d0(), cmd(0, 29, 15, K, 17).d0(), cmd(0, 30, 16, P, 16).b(0x805),
    cmd(0, 31, 17, P, 19).d0(),
    // 1
    cmd(1, 20, 18, P, 19).d0(), cmd(1, 21, 13, P, 20).d0(), cmd(1, 22, 13, P, 21).d0().alt(33),
    cmd(1, 28, 14, K, 17).b(0x405), cmd(1, 29, 15, P, 18), cmd(1, 30, 16, P, 16).b(0x405),
    cmd(1, 31, 19, K, 0).r(22, 22, 22, 25).b(0x405).d0(), cmd(1, 32, 20, K, 26).b(0x405), cmd(1, 33, 15, K, 24),
    // 2
    cmd(2, 20, 13, P, 19).d0(), cmd(2, 21, 13, P, 21).d0().alt(33), cmd(2, 22, 13, P, 20).d0().altK(),
    cmd(2, 28, 14, P, 17).b(0x405), cmd(2, 29, 16, P, 16).b(0xC05), cmd(2, 30, 17, K, 18).b(0x405),
    cmd(2, 31, 21, K, 23).b(0x405), cmd(2, 46, 17, K, 22).b(0x405),
    // 3
    cmd(3, 20, 13, P, 19).d0().alt(33), cmd(3, 21, 13, P, 20).d0().altK(), cmd(3, 22, 13, P, 21).d0(),
    cmd(3, 28, 15, K, 22), cmd(3, 29, 14, P, 24).b(0x405), cmd(3, 30, 17, P, 16).b(0x205),
    cmd(3, 31, 14, K, 17).b(0x405), cmd(3, 32, 16, P, 18).b(0x405),
    // 4
    cmd(4, 20, 13, P, 19).d0().altK(), cmd(4, 21, 13, P, 20).d0(), cmd(4, 22, 13, P, 21).d0().alt(33),
    cmd(4, 28, 14, P, 16).b(0x405), cmd(4, 29, 22, P, 25).b(0x405), cmd(4, 30, 15, P, 18).b(0x405),
    cmd(4, 31, 23, P, 17).b(0x405), cmd(4, 32, 23, K, 22), cmd(4, 33, 15, K, 22).b(0x405),
    // 5
    cmd(5, 20, 13, P, 18).d0(), cmd(5, 21, 13, P, 20).d0().altK(), cmd(5, 22, 13, P, 22).d0().alt(33),
    cmd(5, 28, 24, K, 19), cmd(5, 29, 14, P, 17).d0(), cmd(5, 30, 24, P, 16).b(0x405),
    cmd(5, 31, 17, P, 0).r(21, 21, 21, 25).b(0x405), cmd(5, 32, 17, K, 0).r(24, 24, 24, 26).b(0x405),
    // 6
    cmd(6, 20, 25, P, 22).d0(), cmd(6, 21, 13, K, 23).d0(), cmd(6, 22, 13, P, 21).d0(), cmd(6, 28, 18, P, 17).d0(),
    cmd(6, 29, 18, K, 24).d0(), cmd(6, 30, 14, K, 20), cmd(6, 31, 17, P, 16).b(0x405),
    cmd(6, 32, 16, K, 0).r(18, 18, 18, 25).b(0x405), cmd(6, 33, 15, K, 19),
    // 7
    cmd(7, 20, 13, P, 19).d0().altK(), cmd(7, 21, 13, P, 21).d0(), cmd(7, 28, 14, K, 16).b(0x405),
    cmd(7, 29, 15, P, 18), cmd(7, 30, 26, K, 0).r(22, 22, 22, 26).b(0x405), cmd(7, 31, 14, P, 25),
    cmd(7, 32, 17, K, 20).b(0x405), cmd(7, 33, 16, P, 17).b(0x405), cmd(7, 34, 16, K, 25),
    cmd(7, 38, 13, P, 24).d0(), cmd(7, 46, 16, P, 23).b(0x405),
    // 8
    cmd(8, 20, 13, K, 19).d0(), cmd(8, 21, 13, K, 20).d0().alt(33), cmd(8, 22, 13, P, 21).d0(),
    cmd(8, 28, 14, K, 16).b(0x405), cmd(8, 29, 23, K, 17).b(0x405), cmd(8, 30, 15, P, 18).b(0x405),
    cmd(8, 31, 26, K, 24).b(0x405), cmd(8, 32, 17, K, 23).b(0x405),
    // 9
    cmd(9, 20, 13, P, 0).r(20, 20, 20, 27).b(0x405).d0().altK(), cmd(9, 21, 13, P, 21).d0(),
    cmd(9, 22, 13, P, 0).r(22, 22, 22, 28).b(0x405).d0().alt(33), cmd(9, 24, 13, {3, 3, 3, 19}, 26).d0(),
    cmd(9, 28, 19, P, 17).b(0x405).d0(), cmd(9, 29, 15, P, 19), cmd(9, 30, 20, P, 16).b(0xC05),
    cmd(9, 31, 16, K, 0).r(24, 24, 24, 25).b(0x405).d0(), cmd(9, 46, 27, P, 18), cmd(9, 47, 16, K, 23).b(0x405),
    // 10
    cmd(10, 20, 13, P, 19).d0().alt(33), cmd(10, 21, 13, P, 20).d0(), cmd(10, 22, 13, K, 21).d0(),
    cmd(10, 28, 15, K, 22), cmd(10, 29, 14, K, 23), cmd(10, 30, 16, P, 18).b(0x405), cmd(10, 31, 16, K, 17).b(0x405),
    cmd(10, 32, 17, P, 16).b(0x205),
    // 11
    cmd(11, 20, 13, P, 19).d0(), cmd(11, 21, 13, K, 20).d0(), cmd(11, 22, 13, K, 21).d0().alt(33),
    cmd(11, 28, 14, P, 17).b(0x405), cmd(11, 29, 16, P, 16).b(0xC05), cmd(11, 30, 17, K, 18).b(0x405),
    cmd(11, 46, 17, K, 22).b(0x405),
    // 12
    cmd(12, 20, 13, P, 16).d0().alt(33), cmd(12, 21, 13, P, 17).d0(), cmd(12, 22, 13, P, 18).d0().altK(),
    cmd(12, 28, 23, P, 22).b(0x405), cmd(12, 29, 14, P, 24).b(0x405), cmd(12, 30, 16, K, 0).r(19, 19, 19, 25).b(0x405),
    cmd(12, 31, 17, P, 20), cmd(12, 32, 17, K, 21).b(0x405),
    // 13
    cmd(13, 20, 13, P, 20).d0().altK(), cmd(13, 21, 13, P, 21).d0(), cmd(13, 22, 13, P, 22).b(0x205).d0().alt(33),
    cmd(13, 28, 20, K, 23).b(0x405), cmd(13, 29, 19, K, 0).r(24, 24, 24, 17).b(0x405).d0(),
    cmd(13, 30, 16, P, 16).b(0xC05), cmd(13, 31, 19, P, 19).b(0x405).d0(),
    // 14
    cmd(14, 20, 13, P, 16).d0(), cmd(14, 21, 13, P, 20).d0().altK(), cmd(14, 22, 13, K, 17).d0().alt(33),
    cmd(14, 24, 28, {18, 18, 18, 18}, 24).b(0x103).d0(), cmd(14, 25, 29, {19, 19, 19, 19}, 26).d0(),
    cmd(14, 28, 14, {19, 19, 23, 23}, 23), cmd(14, 29, 26, {19, 19, 23, 23}, 23), cmd(14, 30, 14, P, 17),
    cmd(14, 31, 16, P, 16).b(0x805), cmd(14, 32, 17, K, 18), cmd(14, 33, 30, P, 16).b(0x805), cmd(14, 34, 31, K, 21),
    cmd(14, 35, 14, K, 27), cmd(14, 38, 13, P, 25).d0(), cmd(14, 39, 13, K, 19).d0().alt(33),
    cmd(14, 46, 16, P, 25).b(0x805), cmd(14, 47, 17, K, 22),
    // 15
    cmd(15, 20, 13, P, 18).d0(), cmd(15, 21, 13, K, 20).d0(), cmd(15, 22, 13, K, 22).d0().alt(33),
    cmd(15, 28, 19, K, 16).b(0x405).d0(), cmd(15, 29, 32, K, 17).b(0x405).t(10), cmd(15, 30, 24, P, 19).b(0xC05),
    cmd(15, 31, 30, K, 21).b(0x405),
    // 16
    cmd(16, 20, 13, K, 17).d0(), cmd(16, 21, 13, P, 19).b(0x205).d0().alt(33), cmd(16, 22, 13, P, 18).d0(),
    cmd(16, 28, 14, P, 18).b(0x405), cmd(16, 29, 17, P, 18).b(0x405), cmd(16, 30, 16, P, 16).b(0x405),
    cmd(16, 31, 30, K, 16), cmd(16, 46, 17, K, 20).b(0x2405),
    // 17
    cmd(17, 20, 13, P, 20).d0(), cmd(17, 21, 13, P, 21).d0().alt(33), cmd(17, 22, 13, P, 22).d0().altK(),
    cmd(17, 28, 20, P, 16).b(0x405), cmd(17, 29, 20, K, 17).b(0x405), cmd(17, 30, 17, P, 18).b(0x405),
    cmd(17, 31, 30, K, 19), cmd(17, 32, 16, P, 23).b(0x1005), cmd(17, 33, 16, K, 24).b(0x1005),
    // 18
    cmd(18, 20, 13, P, 20).d0(), cmd(18, 21, 13, P, 22).d0().alt(33), cmd(18, 28, 17, P, 16).b(0x405).d0(),
    cmd(18, 29, 16, P, 19).b(0x405).d0(), cmd(18, 38, 13, K, 27).d0(), cmd(18, 46, 1, N, 17).b(0x80).t(8).d(0x8, 0x2),
    cmd(18, 47, 17, K, 18).b(0x405), cmd(18, 48, 17, P, 23).b(0x405), cmd(18, 49, 2, N, 17).b(0x80).t(8).d(0x4, 0x2),
    // 19
    cmd(19, 20, 13, P, 16).d0(), cmd(19, 21, 13, K, 20).d0().alt(33), cmd(19, 22, 13, K, 17).d0(),
    cmd(19, 28, 19, K, 17).b(0x405).d0(), cmd(19, 29, 20, P, 16).b(0xC05), cmd(19, 30, 20, K, 16).b(0xC05),
    cmd(19, 31, 17, K, 18).b(0x405),
};
constexpr s32 kCommandCount = sizeof kCommands / sizeof kCommands[0];

// Header values such as lifetime and state carry over unchanged. Slot 22 of character 1 has motion
// 13 and alt(33), so its second form has 6 steps in place of 5 and takes 37 words against 33. With
// altK() the length stays the same and K replaces the row's buttons as a set.
constexpr Command second_list(const Command& c) {
    Command n = c;
    if (c.alt_motion) n.motion = c.alt_motion;
    if (c.alt_kicks) n.buttons = K;
    return n;
}

// The descriptors in one block: the system ones, the placeholder, then
// each character command, followed by its second-list form where it has one.
constexpr s32 pool_words() {
    // Has to count the same descriptors that build() puts in the block. If the sum were short,
    // build() would write past the array, which a constant expression does not allow, and
    // compilation would stop; if it were too large, zeros would be left at the end.
    s32 n = motion_words(kPlaceholder.motion);
    for (const Command& c : kSystem) n += motion_words(c.motion);
    for (const Command& c : kCommands) {
        n += motion_words(c.motion);
        if (c.has_alt()) n += motion_words(second_list(c).motion);
    }
    return n;
}
constexpr s32 kPoolWords = pool_words();

template <typename Out>
constexpr s32 write_descriptor(Out& out, s32 at, const Command& c) {
    // Readers of the raw words depend on this order: command_fault() finds the button word at
    // index 7, behind the lifetime, the two dead words and the four states. One value too many
    // here fails to compile, but one too few would quietly become 0.
    const s16 header[kCommandHeaderWords] = {c.lifetime, c.dead, c.dead2, c.state[0], c.state[1], c.state[2], c.state[3],
                                             static_cast<s16>(c.btix), static_cast<s16>(c.buttons[0]),
                                             static_cast<s16>(c.buttons[1]), static_cast<s16>(c.buttons[2]),
                                             static_cast<s16>(c.buttons[3])};
    for (s16 w : header) out[at++] = w;
    const Motion& m = kMotions[c.motion];
    for (s32 i = 0; i < m.steps; ++i) {
        out[at++] = m.step[i].type;
        out[at++] = m.step[i].window;
        out[at++] = m.step[i].count;
        out[at++] = m.step[i].lever;
    }
    if (has_end_marker(c.motion)) out[at++] = kEnd;
    return at;
}

// Where each descriptor starts in the block and how long it is.
struct Place {
    // An offset in words into the pool, not a pointer. Its 16 bits limit where a descriptor can
    // start to 65535, and the 8 bits of words limit its length to 255; the longest motion, 33,
    // needs 37.
    u16 at;
    u8 words;
};
struct Layout {
    std::array<s16, kPoolWords> pool{};
    Place placeholder{};
    Place system[16]{};
    // Per list, character and slot.
    Place slot[2][kCommandCharacters][kCommandSlots]{};
};

constexpr Layout build() {
    Layout l;
    s32 at = 0;
    // Records the start before writing moves it on. All calls share at through the capture, so the
    // descriptors follow one another without gaps in the order of the calls.
    auto put = [&](const Command& c) {
        const Place p{static_cast<u16>(at), static_cast<u8>(motion_words(c.motion))};
        at = write_descriptor(l.pool, at, c);
        return p;
    };
    // Being first, the placeholder starts at word 0. Its motion 16 has three steps, so it takes 12
    // + 4 * 3 + 1 = 25 words and system slot 0 starts at 25.
    l.placeholder = put(kPlaceholder);
    for (s32 s = 0; s < 16; ++s) l.system[s] = put(kSystem[s]);
    // Fills every slot, so it has to run before the loop below, which then overwrites single ones.
    // Slots 16 to 19 and gaps such as slot 23 keep the placeholder, so no slot is left without a
    // descriptor.
    for (s32 list = 0; list < 2; ++list)
        for (s32 ch = 0; ch < kCommandCharacters; ++ch)
            for (s32 s = 0; s < kCommandSlots; ++s) l.slot[list][ch][s] = s < 16 ? l.system[s] : l.placeholder;
    for (const Command& c : kCommands) {
        // If two rows named the same character and slot, both would take room in the block and the
        // later one would win in the lists.
        const Place first = put(c);
        l.slot[0][c.character][c.slot] = first;
        // Without a second form both lists refer to the same words; otherwise the second form is
        // written directly behind the first.
        l.slot[1][c.character][c.slot] = c.has_alt() ? put(second_list(c)) : first;
    }
    return l;
}
// Needs static storage, as it has at namespace scope: lists() takes addresses inside the pool, and
// these must be constants for kLists to be built at compile time.
constexpr Layout kLayout = build();

// The two tables run in parallel. A descriptor does not carry its own length and may lack an end
// marker, so a check needs the entry from words as well as the pointer.
struct Lists {
    std::array<std::array<const s16*, kCommandSlots>, kCommandCharacters> desc{};
    std::array<std::array<u8, kCommandSlots>, kCommandCharacters> words{};
};

constexpr Lists lists(s32 list) {
    Lists out;
    for (s32 ch = 0; ch < kCommandCharacters; ++ch)
        for (s32 s = 0; s < kCommandSlots; ++s) {
            out.desc[ch][s] = &kLayout.pool[kLayout.slot[list][ch][s].at];
            out.words[ch][s] = kLayout.slot[list][ch][s].words;
        }
    return out;
}
constexpr Lists kLists[2] = {lists(0), lists(1)};

// A list's row of descriptors for each character.
template <s32 List, size_t... Ch>
constexpr std::array<const s16* const*, kCommandCharacters> rows(std::index_sequence<Ch...>) {
    return {kLists[List].desc[Ch].data()...};
}
constexpr auto kRows0 = rows<0>(std::make_index_sequence<kCommandCharacters>());
constexpr auto kRows1 = rows<1>(std::make_index_sequence<kCommandCharacters>());

// Step types that no command is ever advanced out of.
constexpr bool never_left(s16 type) {
    return type == 5 || type == 11 || type == 13 || type == 14 || type == 15 || type == 19 || type == 21 || type == 24;
}

}  // namespace

// Indexed by character, then slot, to reach a descriptor's first word, its lifetime. The rows are
// written out by hand, so raising kCommandCharacters without adding entries would leave null
// pointers at the end.
const s16* const* const pl_cmd[kCommandCharacters] = {
    kRows0[0],  kRows0[1],  kRows0[2],  kRows0[3],  kRows0[4],  kRows0[5],  kRows0[6],
    kRows0[7],  kRows0[8],  kRows0[9],  kRows0[10], kRows0[11], kRows0[12], kRows0[13],
    kRows0[14], kRows0[15], kRows0[16], kRows0[17], kRows0[18], kRows0[19]};
// Differs from pl_cmd just where a row has alt() or altK(). Characters 0 and 6 have neither, so
// their slots hold the same pointers in both.
const s16* const* const pl_CMD[kCommandCharacters] = {
    kRows1[0],  kRows1[1],  kRows1[2],  kRows1[3],  kRows1[4],  kRows1[5],  kRows1[6],
    kRows1[7],  kRows1[8],  kRows1[9],  kRows1[10], kRows1[11], kRows1[12], kRows1[13],
    kRows1[14], kRows1[15], kRows1[16], kRows1[17], kRows1[18], kRows1[19]};

// Each entry is one past the last slot used in a group. Groups after the first start at slots 20,
// 24, 28, 38, 42 and 46, and an empty one ends where it starts. Character 7 fills 20 and 21, 28 to
// 34, 38 and 46, which gives 22, 24, 35, 39, 42 and 47. Nothing derives this from kCommands, so a
// slot added there needs its end raised here.
const u8 pl_cmd_num[kCommandCharacters][kCommandGroups] = {
    {16, 23, 26, 32, 38, 42, 46}, {16, 23, 24, 34, 38, 42, 46}, {16, 23, 24, 32, 38, 42, 47},
    {16, 23, 24, 33, 38, 42, 46}, {16, 23, 24, 34, 38, 42, 46}, {16, 23, 24, 33, 38, 42, 46},
    {16, 23, 24, 34, 38, 42, 46}, {16, 22, 24, 35, 39, 42, 47}, {16, 23, 24, 33, 38, 42, 46},
    {16, 23, 25, 32, 38, 42, 48}, {16, 23, 24, 33, 38, 42, 46}, {16, 23, 24, 31, 38, 42, 47},
    {16, 23, 24, 33, 38, 42, 46}, {16, 23, 24, 32, 38, 42, 46}, {16, 23, 26, 36, 40, 42, 48},
    {16, 23, 24, 32, 38, 42, 46}, {16, 23, 24, 32, 38, 42, 47}, {16, 23, 24, 34, 38, 42, 46},
    {16, 22, 24, 30, 39, 42, 50}, {16, 23, 24, 32, 38, 42, 46},
};

// The same descriptor that unfilled slots point to, so comparing pointers tells an unfilled slot
// from a filled one.
const s16* const dm_cmd_xx = &kLayout.pool[kLayout.placeholder.at];

s32 command_words(s32 list, s32 character, s32 slot) {
    // Any index out of range gives length 0, which command_fault() refuses as having no step.
    if (list < 0 || list > 1 || character < 0 || character >= kCommandCharacters || slot < 0 || slot >= kCommandSlots)
        return 0;
    return kLists[list].words[character][slot];
}

// Bit s stands for slot s, so kCommandSlots must not exceed 64.
u64 cmd_refused[2][kCommandCharacters];

const char* command_fault(const s16* d, s32 words) {
    // One word beyond the header is the least that lets the loop read a first step type, and it
    // also covers the read of d[7] below.
    if (!d || words < kCommandHeaderWords + 1) return "no step";
    // Only the low byte is tested: 0x405 and 0x2405 both count as 5, and 0x80 is the 128 let
    // through below.
    const u16 btix = static_cast<u16>(d[7]) & 0xFF;
    if (btix > 5 && btix != 128) return "its button word is none of the six";
    s16 last = 0;
    for (s32 at = kCommandHeaderWords;; at += kCommandStepWords) {
        // Tested before d[at] is read, so the walk stays within the given length even when no
        // marker turns up.
        if (at >= words) return "it ends without its end marker";
        const s16 type = d[at];
        if (type == kEnd) {
            if (at == kCommandHeaderWords) return "no step";
            // These types need a real step behind them, not the marker. Motions 1 and 2 follow
            // their type 20 step with one of type 19.
            if (last == 12 || last == 20) return "a step that goes on to the next is last";
            if (at + 1 != words) return "words follow its end marker";
            return nullptr;
        }
        if (type < 1 || type > 27 || type == 8 || type == 9) return "a step type outside the handlers";
        if (at + kCommandStepWords > words) return "its last step is cut short";
        if (never_left(type)) {
            const s32 next = at + kCommandStepWords;
            // The step may end the descriptor with or without a marker. Motion 12 has 16 words and
            // its step starts at 12, so next is 16 and equals words. Motion 4 has 17, so one word
            // is left at 16 and it must be 28. The length is compared first, so d[next] is read
            // only when it exists.
            if (next == words || (next + 1 == words && d[next] == kEnd)) return nullptr;
            return "a step that is never left is not last";
        }
        last = type;
    }
}

// list and words must both have kCommandSlots entries in the same slot order. The loop goes on
// after a fault, so one run logs them all; a fault in the placeholder would be logged once for
// each slot that holds it.
u64 check_command_list(const s16* const* list, const u8* words, s32 list_no, s32 character) {
    u64 refused = 0;
    for (s32 s = 0; s < kCommandSlots; ++s) {
        const char* fault = command_fault(list[s], words[s]);
        if (!fault) continue;
        // The 1 is widened to 64 bits before the shift, since a 32-bit value could not reach slots
        // 32 and above.
        refused |= u64{1} << s;
        flLogOut("data error: command list %d of character %d: slot %d refused: %s\n", list_no, character, s, fault);
    }
    return refused;
}

// Assigns every entry of cmd_refused afresh, so a repeated run leaves no old bits. A descriptor
// shared by both lists is checked twice and, if refused, logged under both list numbers.
void check_command_tables() {
    for (s32 list = 0; list < 2; ++list)
        for (s32 ch = 0; ch < kCommandCharacters; ++ch)
            cmd_refused[list][ch] =
                check_command_list(kLists[list].desc[ch].data(), kLists[list].words[ch].data(), list, ch);
}
