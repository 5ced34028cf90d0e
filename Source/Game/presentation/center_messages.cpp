#include "Source/Game/presentation/center_messages.h"

#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/presentation/round_objects.h"

// The messages are not drawn yet: each request ends at once, so a match
// runs to its end.
s16 effect_84_init() { return pull_effect_kind(84) < 0 ? -1 : 0; }
void effect_84_move(WORK* wk) {
    if (Suicide[0]) {
        push_effect_work(wk);
        return;
    }
    // The message ends as soon as it is asked for, and the judges' display
    // is done at once.
    if (request_message) request_message = 0;
    Event_Judge_Gals = 0;
}
void effect_92_init(s16, s16) {}
