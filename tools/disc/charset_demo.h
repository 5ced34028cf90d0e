#pragma once
// The character-set descriptions of the demo disc, by name.
#include <string>

namespace disc {

// The description text, or null for an unknown name.
const char* demoCharset(const std::string& name);

}  // namespace disc
