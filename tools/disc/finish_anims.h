#pragma once
// The special knockout finishes' pictures (_etc2_char_table): the dawn
// finish's spark (17), and the black finish's sign (49), which plays once
// and ends on a held type 255 that tells the finish to bring the stage
// back, over its two pictures (48 behind, 53 in front). Patterns
// 30265-30299 of the resident group.
#include <utility>
#include <vector>

#include "tools/disc/builtin_tables.h"

namespace disc {

constexpr u32 kFinishFirstPattern = 30265, kFinishLastPattern = 30299;
enum FinishPattern : u32 {
    kFinishSpark = kFinishFirstPattern,  // a four-pointed spark, then turned
    kFinishSparkTurned,
    kFinishSignSmall,  // the sign growing, then framed
    kFinishSignLarge,
    kFinishSignFramed,
    kFinishBackdrop,     // picture 0: the frame the sign stands in
    kFinishFigure,       // picture 1: the winner's figure beside it
    kFinishPatternsEnd,  // one past the last
};

std::vector<DrawnAnimation> finishAnimations();
const std::vector<std::pair<u32, std::vector<TrsChip>>>& finishPictures();

}  // namespace disc
