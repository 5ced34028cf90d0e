#include "tools/disc/texgroup_file.h"

namespace disc {

namespace {

void put32(std::vector<u8>& b, u32 at, u32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<u8>(v >> (8 * i));
}
void put16(std::vector<u8>& b, u32 at, u16 v) {
    b[at] = static_cast<u8>(v);
    b[at + 1] = static_cast<u8>(v >> 8);
}
u32 align4(u32 v) { return (v + 3) & ~3u; }

}  // namespace

bool texGroupFile(const TexGroupPlan& plan, TexGroupFile* out, std::string* error) {
    if (plan.patterns == 0) {
        *error = "a texture group needs at least one pattern";
        return false;
    }
    // Chip lists.
    u64 lists_end = static_cast<u64>(plan.patterns) * 4;
    for (u32 p = 0; p < plan.patterns; ++p) {
        auto it = plan.lists.find(p);
        lists_end += 2 + 8 * (it == plan.lists.end() ? 1 : it->second.size());
    }
    u64 to_tex = plan.to_tex ? plan.to_tex : align4(static_cast<u32>(lists_end));
    if (to_tex < lists_end) {
        *error = "the chip lists run past the texture table's offset";
        return false;
    }
    // One 8 x 8 cell: its size byte, then the packed texels.
    constexpr u32 kCellBytes = 1 + 32;
    u64 tex_end = to_tex + 4 + kCellBytes;
    bool header = plan.header || plan.to_chd != 0;
    u64 to_chd = 0;
    u64 end = tex_end;
    if (header) {
        to_chd = plan.to_chd ? plan.to_chd : align4(static_cast<u32>(tex_end));
        if (to_chd < tex_end) {
            *error = "the cells run past the header's offset";
            return false;
        }
        // The header, then one table per word; word 8's table has
        // `cbca_entries` entries, the others one.
        end = to_chd + 25 * 4 + 24 * 4 + static_cast<u64>(plan.cbca_entries) * 4;
    }
    if (end > plan.size) {
        *error = "the group's data (" + std::to_string(end) + " bytes) does not fit " + std::to_string(plan.size) +
                 " bytes";
        return false;
    }
    std::vector<u8> b(plan.size, 0);
    u32 at = plan.patterns * 4;
    for (u32 p = 0; p < plan.patterns; ++p) {
        put32(b, p * 4, at);
        auto it = plan.lists.find(p);
        std::vector<TrsChip> one{{0, 0, 0, 0}};
        const std::vector<TrsChip>& chips = it == plan.lists.end() ? one : it->second;
        put16(b, at, static_cast<u16>(chips.size()));
        at += 2;
        for (const TrsChip& c : chips) {
            put16(b, at, static_cast<u16>(c.x));
            put16(b, at + 2, static_cast<u16>(c.y));
            put16(b, at + 4, c.attr);
            put16(b, at + 6, c.code);
            at += 8;
        }
    }
    u32 tex = static_cast<u32>(to_tex);
    put32(b, tex, 4);
    b[tex + 4] = 1 << 5 | 1 << 2;  // 8 x 8 visible, size code 0
    for (u32 i = 1; i < kCellBytes; ++i) b[tex + 4 + i] = plan.fill;
    if (header) {
        u32 chd = static_cast<u32>(to_chd);
        u32 table = 25 * 4;
        for (u32 w = 0; w < 25; ++w) {
            put32(b, chd + w * 4, table);
            table += w == 8 ? plan.cbca_entries * 4 : 4;
        }
        // Word 8's entries are numbered, so a copied entry shows.
        u32 cbca = chd + 25 * 4 + 8 * 4;
        for (u32 e = 0; e < plan.cbca_entries; ++e) put32(b, cbca + e * 4, 0xCB000000u + e);
    }
    out->bytes = std::move(b);
    out->to_tex = static_cast<u32>(to_tex);
    out->to_chd = static_cast<u32>(to_chd);
    return true;
}

}  // namespace disc
