#pragma once
// The centre messages' and victory marks' pictures.
#include <utility>
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

std::vector<DrawnAnimation> messageAnimations();
// Every pattern with its picture.
std::vector<std::pair<u32, std::vector<TrsChip>>> messagePictures();

}  // namespace disc
