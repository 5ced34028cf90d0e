#pragma once
// Stand-in for the memory card's file store: whole files kept in the
// "card" folder of the save directory, until the card library exists.
#include <optional>
#include <string>
#include <vector>

#include "UlmSDK/common/types.h"

// False when the file cannot be written.
bool hostCardWrite(const std::string& name, const std::vector<u8>& bytes);
// Nothing when there is no such file or it cannot be read.
std::optional<std::vector<u8>> hostCardRead(const std::string& name);
// True while the card folder exists or its save directory does, so that
// it can be made.
bool hostCardUsable();
