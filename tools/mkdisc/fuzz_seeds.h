#pragma once
// The fuzzers' seeds: for each fuzzer NAME, SEEDS_DIR/NAME holds one file
// or record of each kind the demo disc has for its reader, and the tests'
// small fixtures of it.
#include <filesystem>
#include <string>

#include "tools/disc/manifest.h"

namespace fuzzseeds {

// Writes a file, making its folders; false (with the error printed) when
// it cannot. The disc builder writes its own files with it too.
bool writeFile(const std::filesystem::path& p, const std::string& bytes);

// Every fuzzer's seeds, each into its own folder under `root`.
bool writeAll(const disc::Manifest& manifest, const disc::DiscImage& image, const std::filesystem::path& root,
              std::string* error);

}  // namespace fuzzseeds
