#include "Source/Game/rules/hit.h"

#include "Host/kernel/host_trace.h"

s8 ca_check_flag;

// Nothing queues boxes yet.
void clear_hit_queue() {}
void hit_check_main_process() { hostTrace("hit_check_main_process"); }
