#include "tools/disc/special_extras.h"

#include <cstring>

namespace disc {

namespace {

// Entries every set holds for the handlers that play them by number: the
// rebirth (1), character 19's rush against a high hit (55), character 0's
// resurrection pose the position correction looks for (59), the flight's
// resurrection (60, from its 8th record), character 18's personal-action
// variants (62-64) and its air dash's bounce (65).
constexpr int kFixedExtras[] = {1, 55, 59, 60, 62, 63, 64, 65};

}  // namespace

std::set<int> reservedEntries(int) { return {std::begin(kFixedExtras), std::end(kFixedExtras)}; }

int fallbacksAfter(const char* handler) {
    if (!handler) return 0;
    // The copying super art plays char_ix + 2 when the controller is refused.
    if (std::strcmp(handler, "METAMORPHOSE") == 0) return 2;
    // Character 12's ball throw plays char_ix + 1 when the ball is refused.
    if (std::strcmp(handler, "PL12_TOKUSHUKOUDOU") == 0) return 1;
    return 0;
}

std::map<int, std::string> specialExtras(int, MorePictures*, MotionRows*) { return {}; }

std::map<int, std::string> specialTable8(int, MorePictures*) { return {}; }

}  // namespace disc
