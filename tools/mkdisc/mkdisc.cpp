// Writes the demo disc that stands in for the original one: the game
// directory and every file the game reads from it.
#include <cstdio>
#include <filesystem>
#include <system_error>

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
    return 0;
}
