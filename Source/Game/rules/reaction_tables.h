#pragma once
// The reaction-code tables of a hit: substitutions by attribute, by the
// defender's posture and by the box hit, and the flags of the codes that
// may turn into a head, body or attacker-facing reaction. Each holds the
// codes 32..114 at code - 32; the codes no hit uses (45..63, 71..87) hold 0.
#include <array>
#include <initializer_list>

#include "UlmSDK/common/types.h"

constexpr s32 kReactionFirst = 32;
constexpr s32 kReactionLast = 114;
constexpr s32 kReactionEntries = kReactionLast - kReactionFirst + 1;
using ReactionTable = std::array<u8, kReactionEntries>;

namespace reaction_rules {

constexpr bool used(s32 code) { return (code >= 32 && code <= 44) || (code >= 64 && code <= 70) || code >= 88; }

// Codes lo..hi become `to`.
struct Turn {
    u8 lo, hi, to;
};

// Every used code maps to itself unless a rule turns it.
constexpr ReactionTable substitution(std::initializer_list<Turn> turns) {
    ReactionTable t{};
    for (s32 c = kReactionFirst; c <= kReactionLast; ++c)
        if (used(c)) t[static_cast<u32>(c - kReactionFirst)] = static_cast<u8>(c);
    for (const Turn& r : turns)
        for (s32 c = r.lo; c <= r.hi; ++c) t[static_cast<u32>(c - kReactionFirst)] = r.to;
    return t;
}

// 1 for the codes lo..hi of each pair.
struct Span {
    u8 lo, hi;
};
constexpr ReactionTable flags(std::initializer_list<Span> spans) {
    ReactionTable t{};
    for (const Span& s : spans)
        for (s32 c = s.lo; c <= s.hi; ++c) t[static_cast<u32>(c - kReactionFirst)] = 1;
    return t;
}

}  // namespace reaction_rules

inline constexpr ReactionTable attr_flame_tbl = reaction_rules::substitution({{32, 44, 42}, {64, 70, 67}, {88, 114, 103}});
inline constexpr ReactionTable attr_thunder_tbl =
    reaction_rules::substitution({{32, 44, 43}, {64, 70, 68}, {88, 114, 104}});
inline constexpr ReactionTable attr_freeze_tbl =
    reaction_rules::substitution({{32, 44, 44}, {64, 70, 69}, {88, 114, 105}});
inline constexpr ReactionTable sky_nm_damage_tbl = reaction_rules::substitution({
    {32, 38, 88}, {39, 39, 97}, {40, 40, 98}, {41, 41, 88}, {42, 42, 103}, {43, 43, 104}, {44, 44, 105},
    {64, 64, 88}, {65, 65, 97}, {66, 66, 98}, {67, 67, 103}, {68, 68, 104}, {69, 69, 105}, {70, 70, 98},
    {108, 108, 91},
});
inline constexpr ReactionTable sky_sp_damage_tbl = reaction_rules::substitution({
    {32, 34, 91}, {35, 35, 95},  {36, 37, 91},   {38, 38, 96},   {39, 39, 97},   {40, 40, 98},  {41, 41, 91},
    {42, 42, 103}, {43, 43, 104}, {44, 44, 105}, {64, 64, 91},   {65, 65, 97},   {66, 66, 98},  {67, 67, 103},
    {68, 68, 104}, {69, 69, 105}, {70, 70, 98},  {99, 99, 90},   {108, 108, 91}, {112, 112, 97},
});
inline constexpr ReactionTable kagami_damage_tbl = reaction_rules::substitution({
    {32, 38, 64}, {39, 39, 65}, {40, 40, 66}, {41, 41, 64}, {42, 42, 67}, {43, 43, 68},
    {44, 44, 69}, {97, 97, 65}, {98, 98, 66}, {99, 99, 90}, {108, 108, 65},
});
inline constexpr ReactionTable grd_hand_damage_tbl = reaction_rules::substitution({
    {32, 40, 41}, {64, 66, 41}, {67, 67, 42}, {68, 68, 43},   {69, 69, 44},   {70, 70, 41},
    {92, 92, 91}, {95, 95, 100}, {96, 96, 91}, {97, 97, 39}, {98, 98, 40}, {107, 107, 96}, {109, 110, 91},
});
inline constexpr ReactionTable hddm_damage_tbl = reaction_rules::flags({{32, 32}, {35, 38}, {41, 41}, {64, 64}});
inline constexpr ReactionTable trdm_damage_tbl = reaction_rules::flags({{32, 38}});
inline constexpr ReactionTable ttk_damage_req_tbl = reaction_rules::flags(
    {{39, 40}, {65, 66}, {93, 94}, {97, 98}, {106, 106}, {110, 111}, {114, 114}});

// 1 for the attack directions 10..14.
extern const s16 Dsas_dir_table[16];

// A code through a substitution table; a code outside 32..114 stays.
s16 substitute_reaction(const ReactionTable& t, s16 code);
// A code's flag; 0 outside 32..114.
s32 reaction_flag(const ReactionTable& t, s16 code);

s16 get_sky_nm_damage(s16 code);
s16 get_sky_sp_damage(s16 code);
s16 get_kagami_damage(s16 code);
s16 get_grd_hand_damage(s16 code);
s32 check_head_damage(s16 code);
s32 check_trunk_damage(s16 code);
s32 check_ttk_damage_request(s16 code);
