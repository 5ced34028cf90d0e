/*
 * Stores and loads whole files in the card folder under the save directory, with one helper
 * building each path.
 */
#include "Host/memcard/card_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Host/kernel/ee_file.h"

namespace {
std::filesystem::path cardPath(const std::string& name) { return std::filesystem::path(hostSaveDir()) / "card" / name; }
}  // namespace

bool hostCardWrite(const std::string& name, const std::vector<u8>& bytes) {
    std::error_code ec;
    // The error code is not examined: if the folder cannot be made, opening the file fails and the
    // stream's state gives false.
    std::filesystem::create_directories(cardPath(name).parent_path(), ec);
    std::ofstream out(cardPath(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::optional<std::vector<u8>> hostCardRead(const std::string& name) {
    std::ifstream in(cardPath(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<u8> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool hostCardUsable() {
    std::error_code ec;
    // Appending an empty name leaves a trailing separator, so parent_path gives the card folder
    // itself and its own parent is the save directory.
    const std::filesystem::path folder = cardPath("").parent_path();
    return std::filesystem::is_directory(folder, ec) || std::filesystem::is_directory(folder.parent_path(), ec);
}
