#include "tools/disc/crowd_props.h"

namespace disc {

// Forty steps of running, the run's 40 steps of motion, then the stop.
std::vector<DrawnAnimation> crowdAnimations() {
    std::vector<BuiltinFrame> run(8, BuiltinFrame{0, 5});
    run.push_back({255, 1});
    return {{"_bg06_char_table", 13, run}, {"_bg06_char_table", 14, run}};
}

}  // namespace disc
