// Writes the demo disc that stands in for the original one, and the C++
// source of the game's built-in tables that name its archive files, both
// from one manifest so they always agree; beside the tables, the attack
// rows that name the fighters' animations (attack_tables.cpp), the damage
// tables that name their patterns (damage_tables.cpp), the built-in
// animation tables (builtin_tables.cpp), the projectile rows
// (projectile_tables.cpp), the car's part pictures (car_tables.cpp), its
// fragment records (debris_tables.cpp), the sound banks' headers and
// request tables (sound_tables.cpp), the soundtrack tables
// (music_tables.cpp) and the offsets of every character set
// (charset_offsets.txt); with SEEDS_DIR, the fuzzers' seeds.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "tools/afs/afs_writer.h"
#include "tools/disc/bonus_car_set.h"
#include "tools/disc/builtin_tables.h"
#include "tools/disc/car_debris_set.h"
#include "tools/disc/manifest.h"
#include "tools/disc/projectile_set.h"
#include "tools/disc/sound_banks.h"
#include "tools/mkdisc/fuzz_seeds.h"

namespace {

using fuzzseeds::writeFile;

// Rewritten only when it changes, so the game is not rebuilt for nothing.
bool writeIfChanged(const std::filesystem::path& p, const std::string& text) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream old;
    old << in.rdbuf();
    if (in && old.str() == text) return true;
    return writeFile(p, text);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: koval_mkdisc MANIFEST DISC_DIR TABLES_CPP [SEEDS_DIR]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "koval_mkdisc: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    disc::Manifest manifest;
    disc::DiscImage image;
    std::string error;
    if (!disc::parseManifest(text.str(), &manifest, &error) || !disc::buildDisc(manifest, &image, &error)) {
        std::fprintf(stderr, "koval_mkdisc: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::filesystem::path root(argv[2]);
    if (!afs::writeArchive(root / "KOVAL" / "TUMVEL.AFS", image.files, &error)) {
        std::fprintf(stderr, "koval_mkdisc: %s\n", error.c_str());
        return 1;
    }
    for (const auto& [path, bytes] : image.loose)
        if (!writeFile(root / path, std::string(bytes.begin(), bytes.end()))) return 1;
    if (!writeIfChanged(argv[3], disc::tablesSource(manifest, image))) return 1;
    // Beside them, the attack rows that name the fighters' animations.
    std::string attacks;
    if (!disc::attackTablesSource(manifest, image, &attacks, &error)) {
        std::fprintf(stderr, "koval_mkdisc: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    if (!writeIfChanged(std::filesystem::path(argv[3]).replace_filename("attack_tables.cpp"), attacks)) return 1;
    std::string damage;
    if (!disc::damageTablesSource(manifest, image, &damage, &error)) {
        std::fprintf(stderr, "koval_mkdisc: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    if (!writeIfChanged(std::filesystem::path(argv[3]).replace_filename("damage_tables.cpp"), damage)) return 1;
    std::string builtins;
    if (!disc::builtinTablesSource(manifest, image, &builtins, &error)) {
        std::fprintf(stderr, "koval_mkdisc: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    if (!writeIfChanged(std::filesystem::path(argv[3]).replace_filename("builtin_tables.cpp"), builtins)) return 1;
    if (!writeIfChanged(std::filesystem::path(argv[3]).replace_filename("projectile_tables.cpp"),
                        disc::projectileTablesSource()))
        return 1;
    if (!writeIfChanged(std::filesystem::path(argv[3]).replace_filename("car_tables.cpp"), disc::carTablesSource()))
        return 1;
    if (!writeIfChanged(std::filesystem::path(argv[3]).replace_filename("debris_tables.cpp"), disc::debrisTablesSource()))
        return 1;
    if (!writeIfChanged(std::filesystem::path(argv[3]).replace_filename("sound_tables.cpp"), disc::soundTablesSource()))
        return 1;
    if (!writeIfChanged(std::filesystem::path(argv[3]).replace_filename("music_tables.cpp"),
                        disc::musicTablesSource(manifest.music)))
        return 1;
    // Beside the tables: every set's offsets, for reading a set by hand.
    std::string report;
    for (const auto& [file, text] : image.charset_report)
        report += "file " + std::to_string(file) + " at " + std::to_string(image.to_chd[file]) + "\n" + text;
    if (!writeIfChanged(std::filesystem::path(argv[3]).replace_filename("charset_offsets.txt"), report)) return 1;
    // The fuzzers' seeds, each fuzzer's in a folder of its own.
    if (argc == 5 && !fuzzseeds::writeAll(manifest, image, argv[4], &error)) {
        std::fprintf(stderr, "koval_mkdisc: seeds: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
