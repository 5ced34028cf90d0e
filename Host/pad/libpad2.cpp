#include "Host/pad/libpad2.h"

#include <set>

#include "Host/kernel/host_trace.h"

namespace {
std::set<int> g_sockets;
int g_next_socket = 0;
bool g_dbc = false;
bool g_pad = false;
}  // namespace

int sceDbcInit() {
    hostTrace("sceDbcInit");
    g_dbc = true;
    return 1;
}
int sceDbcEnd() {
    hostTrace("sceDbcEnd");
    g_dbc = false;
    return 1;
}
int scePad2Init(int mode) {
    hostTrace("scePad2Init(%d)", mode);
    g_pad = true;
    return 1;
}
int scePad2End() {
    hostTrace("scePad2End");
    g_pad = false;
    return 1;
}
int scePad2CreateSocket(scePad2SocketParam* param, void*) {
    int id = g_next_socket++;
    g_sockets.insert(id);
    hostTrace("scePad2CreateSocket(%u, %u)", param->port, param->slot);
    return id;
}
int scePad2DeleteSocket(int socket_id) {
    hostTrace("scePad2DeleteSocket(%d)", socket_id);
    return g_sockets.erase(socket_id) ? 1 : 0;
}

int hostPadOpenSockets() { return static_cast<int>(g_sockets.size()); }
bool hostPadLibraryStarted() { return g_dbc && g_pad; }
void hostPadReset() {
    g_sockets.clear();
    g_next_socket = 0;
    g_dbc = g_pad = false;
}
