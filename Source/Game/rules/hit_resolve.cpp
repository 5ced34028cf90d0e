#include "Source/Game/rules/hit_resolve.h"

// Nothing acts on a judged hit yet.
void set_caught_status(s16) {}
void set_struck_status(s16) {}
void check_result_extra() {}
