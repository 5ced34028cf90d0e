#pragma once
// The check of a character set before it is installed: a pure function of
// the set's bytes, its length and its slot. An accepted set comes with a
// summary that later code bounds its indices by; a refused one with one
// message naming the place.
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"

constexpr u32 kCharsetWords = 25;
constexpr u32 kAnimTables = 10;  // tables 0..9 come from the header

// Header word of each animation table (table 6 is word 2).
constexpr u8 kAnimTableWord[kAnimTables] = {0, 1, 3, 4, 5, 6, 2, 7, 8, 9};
// Animation table of each of the header words 0..9.
constexpr u8 kWordAnimTable[kAnimTables] = {0, 1, 6, 2, 3, 4, 5, 7, 8, 9};

struct CharsetSummary {
    bool accepted = false;
    // Per header word: offset from the header and extent in bytes (0, 0 = no table).
    u32 offset[kCharsetWords] = {};
    u32 extent[kCharsetWords] = {};
    // Per header word: rows of the table (entries of an animation or sound
    // table, elements of the step table, blocks of the knock-back rows).
    u32 rows[kCharsetWords] = {};
    // Per animation table (by table number): offsets of the animations'
    // first records and their record counts.
    std::vector<u32> start[kAnimTables];
    std::vector<u32> records[kAnimTables];
    std::vector<u8> record_words[kAnimTables];
};

struct CharsetCheck {
    CharsetSummary summary;
    std::string message;  // empty when accepted
};

// Fighter slots: every slot but 0, 11 and 17.
bool charset_slot_is_fighter(u32 slot);

// `data` starts with the header, whose words are offsets from its first
// byte; `len` is the length of the set. With `boxes`, the frames' box-set
// and attack rows are bounded by that set's tables (a table played by works
// that install another set for their boxes).
CharsetCheck charset_check(const u8* data, u32 len, u32 slot, const CharsetSummary* boxes = nullptr);
