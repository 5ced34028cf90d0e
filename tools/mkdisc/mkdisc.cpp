// Writes the demo disc that stands in for the original one: the game
// directory and every file the game reads from it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "tools/imagewriters/debug_font.h"

namespace {

bool writeFile(const std::filesystem::path& p, const std::vector<u8>& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) std::fprintf(stderr, "koval_mkdisc: cannot write %s\n", p.c_str());
    return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: koval_mkdisc OUTDIR\n");
        return 2;
    }
    std::filesystem::path root(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(root / "KOVAL" / "IOP", ec);
    if (ec) {
        std::fprintf(stderr, "koval_mkdisc: cannot create %s: %s\n", root.c_str(), ec.message().c_str());
        return 1;
    }
    if (!writeFile(root / "KOVAL" / "IOP" / "FONT8_8.TM2", debugFontTim2())) return 1;
    return 0;
}
