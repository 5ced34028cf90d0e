/*
 * Records both disc calls in the trace and reports 1.
 */
#include "Host/kernel/libcdvd.h"

#include "Host/kernel/host_trace.h"

int sceCdInit(int mode) {
    hostTrace("sceCdInit(%d)", mode);
    return 1;
}
int sceCdMmode(int media) {
    hostTrace("sceCdMmode(%d)", media);
    return 1;
}
