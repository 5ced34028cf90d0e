#pragma once
// The demo disc's manifest: every archive file by number with the
// generator that makes it, the texture-group and colour-file rows that name
// them, and the loose files of the disc. The disc and the game's built-in
// tables that name archive files are both generated from it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"
#include "tools/disc/music_set.h"

namespace disc {

constexpr u32 kArchiveFiles = 1535;
constexpr u32 kTexGroupRows = 100;
constexpr u32 kColorFileRows = 161;
constexpr u32 kSpritePatterns = 37664;

struct FileEntry {
    std::string kind;  // blob, colours, texgroup, ppg, sheet
    std::map<std::string, std::string> args;
    int line = 0;
};

struct GroupRow {
    enum Kind { Missing, Empty, Owner, Copy } kind = Missing;
    u32 first = 0;  // owners
    u32 of = 0;     // copies: the group whose data the file holds
    u32 file = 0;
    s32 ix1st = 0;
};

struct ColorRow {
    bool present = false;
    u16 type = 0, data = 0;
    std::optional<u32> file;
};

struct Loose {
    std::string path;  // relative to the disc root
    std::string kind;
};

// A built-in animation table of the program and its animation count. A
// stage props' set names the texture-group row its pictures come from
// (animation a shows the group's first pattern + a) and the backgrounds
// whose props play it.
struct BuiltinTableRow {
    std::string name;
    u32 animations = 0;
    s32 group = -1;  // -1: numbered boxes of the resident group
    std::vector<u32> backgrounds;
    int line = 0;
};
constexpr u32 kStageBackgrounds = 22;

struct Manifest {
    std::map<u32, FileEntry> files;
    GroupRow groups[kTexGroupRows];
    ColorRow colors[kColorFileRows];
    std::vector<Loose> loose;
    std::vector<BuiltinTableRow> builtins;
    MusicManifest music;
};

// False with `error` = "line N: problem" for a malformed or inconsistent
// manifest.
bool parseManifest(const std::string& text, Manifest* out, std::string* error);

// What a fighter's set holds that the attack rows may name.
struct CharsetShape {
    std::string name;
    u32 entries[10] = {};  // by animation table
    u32 motion_rows = 0;
    std::map<u32, u32> first_pattern[10];  // by table and entry: its first frame's pattern
};

// What the generators made: the archive's files (empty where none) and the
// facts the tables need.
struct DiscImage {
    std::vector<std::vector<u8>> files;  // by number
    std::map<u32, u32> to_tex, to_chd;   // texture-group files
    // Where each character set's tables and animations lie (from its header).
    std::map<u32, std::string> charset_report;
    std::map<u32, CharsetShape> charset_shape;  // by file
    std::vector<std::pair<std::string, std::vector<u8>>> loose;
};
bool buildDisc(const Manifest& m, DiscImage* out, std::string* error);

// The C++ source of the built-in tables that name archive files.
std::string tablesSource(const Manifest& m, const DiscImage& image);

// The C++ source of the attack rows that name animations and motion rows of
// each character's set (the set its main group's file holds). False with
// `error` when a row names one the set lacks.
bool attackTablesSource(const Manifest& m, const DiscImage& image, std::string* source, std::string* error);

// The C++ source of the damage tables that name each character's patterns:
// the held pose shows the first pattern of table 6 animation 8 of the set
// its main group's file holds. False with `error` when a set has none.
bool damageTablesSource(const Manifest& m, const DiscImage& image, std::string* source, std::string* error);

// The patterns each owning group holds, from its first to the next owner's.
u32 groupPatterns(const Manifest& m, u32 group);

}  // namespace disc
