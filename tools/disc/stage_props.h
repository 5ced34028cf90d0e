#pragma once
// The generic stage props' record lists (effects 05, 06, 12 and 44) and
// the animation set each background's props play (`char_add`): the counts
// and rows the game pins, every other record from one rule of ours.
#include <string>

#include "tools/disc/builtin_tables.h"
#include "tools/disc/manifest.h"

namespace disc {

// The C++ source of the lists and of `char_add`, from the built-in tables
// that name backgrounds. False with `error` when a background has no set
// or a record's animation is not below its set's count.
bool stagePropListsSource(const Manifest& m, std::string* source, std::string* error);

// The animations the props with steps of their own play from the sets of
// backgrounds 0, 1 and 6: the lamps' loops, background 1's stage objects,
// and the hoppers' jumps (their falling part from step 13, held) and
// tumbles (rolling again from step 7), on each animation's numbered box.
std::vector<DrawnAnimation> stagePropAnimations();

}  // namespace disc
