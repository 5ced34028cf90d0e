// The character-set check on arbitrary bytes: it never reads outside the
// input, and every row an accepted set's summary counts lies inside it.
#include <cstdint>
#include <cstdlib>

#include "Source/Game/anim/charset_check.h"

namespace {

// Bytes per row of the tables that are not offset tables.
constexpr u32 kRowBytes[kCharsetWords] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 12, 0, 16, 8, 8, 16, 32, 32, 8, 8, 32, 8, 16, 48};

void inside(u64 end, u64 len) {
    if (end > len) std::abort();
}

void checkSummary(const CharsetSummary& s, u32 len) {
    for (u32 w = 0; w < kCharsetWords; ++w) {
        inside(u64{s.offset[w]} + s.extent[w], len);
        if (kRowBytes[w]) inside(u64{s.offset[w]} + u64{s.rows[w]} * kRowBytes[w], len);
        else inside(u64{s.offset[w]} + 4 * u64{s.rows[w]}, len);
    }
    for (u32 t = 0; t < kAnimTables; ++t) {
        if (s.start[t].size() != s.rows[kAnimTableWord[t]]) std::abort();
        for (size_t a = 0; a < s.start[t].size(); ++a) {
            if (s.start[t][a] < 8 || s.records[t][a] == 0) std::abort();
            inside(u64{s.start[t][a]} + 4 * u64{s.records[t][a]} * s.record_words[t][a], len);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    const u32 len = static_cast<u32>(size);
    // A fighter's slot, the fix-up slot and a built-in set's slot.
    for (u32 slot : {1u, 20u, 11u}) {
        CharsetCheck c = charset_check(data, len, slot);
        if (c.summary.accepted) checkSummary(c.summary, len);
        else if (c.message.rfind("data error: charset ", 0) != 0) std::abort();
    }
    return 0;
}
