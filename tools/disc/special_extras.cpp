#include "tools/disc/special_extras.h"

namespace disc {

std::set<int> reservedEntries(int) { return {}; }

int fallbacksAfter(const char*) { return 0; }

std::map<int, std::string> specialExtras(int, MorePictures*, MotionRows*) { return {}; }

std::map<int, std::string> specialTable8(int, MorePictures*) { return {}; }

}  // namespace disc
