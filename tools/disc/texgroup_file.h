#pragma once
// Texture-group files: the cell-list (trans) table with one chip list per
// pattern, the texture table with its packed cells, and for a fighter's
// main group the character-set header, padded to an exact size.
#include <map>
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"

namespace disc {

struct TrsChip {
    s16 x, y;
    u16 attr, code;
};

struct TexGroupPlan {
    u32 size = 0;      // the file's exact length
    u32 patterns = 1;  // chip lists, one per pattern of the group
    u32 to_tex = 0;    // 0: right after the chip lists
    u32 to_chd = 0;    // 0: no header unless `header` (then right after the cells)
    bool header = false;
    u32 cbca_entries = 4;  // entries of the table of header word 8
    // Chip lists other than the default one-chip list, by pattern index.
    std::map<u32, std::vector<TrsChip>> lists;
    u8 fill = 0;  // a byte that tells copies of one group's data apart
};

struct TexGroupFile {
    std::vector<u8> bytes;
    u32 to_tex = 0;
    u32 to_chd = 0;
};

// False with `error` set when the parts do not fit the size or the pinned
// offsets.
bool texGroupFile(const TexGroupPlan& plan, TexGroupFile* out, std::string* error);

}  // namespace disc
