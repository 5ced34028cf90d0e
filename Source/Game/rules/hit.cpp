#include "Source/Game/rules/hit.h"

#include "Host/kernel/host_trace.h"

s8 ca_check_flag;
s8 aiuchi_flag;

// Nothing judges boxes yet, so none are queued.
void hit_push_request(WORK*) {}
void clear_hit_queue() {}
void hit_check_main_process() { hostTrace("hit_check_main_process"); }
