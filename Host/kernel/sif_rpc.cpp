// The remote-call services. The I/O processor's servers are host functions
// that a module load registers; a call runs its server before it returns,
// so nothing is ever in flight and no wait of a client can hang.

#include "Host/kernel/eekernel.h"
#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_trace.h"

struct sceSifServeData {
    u32 id = 0;
    HostRpcServer server = nullptr;
};

namespace {

// Few modules serve anything; the records stay put, so a bound client's
// pointer to its server outlives every registration after it.
constexpr int kMaxServers = 8;
sceSifServeData servers[kMaxServers];

sceSifServeData* findServer(u32 id) {
    for (sceSifServeData& s : servers)
        if (s.server != nullptr && s.id == id) return &s;
    return nullptr;
}

}  // namespace

void hostSifRegisterServer(u32 id, HostRpcServer server) {
    sceSifServeData* s = findServer(id);
    if (s == nullptr) {
        for (sceSifServeData& free : servers)
            if (free.server == nullptr) {
                s = &free;
                break;
            }
        if (s == nullptr) hostFatalStop("sceSifRegisterRpc: too many servers");
    }
    s->id = id;
    s->server = server;
}

bool hostSifServerRegistered(u32 id) { return findServer(id) != nullptr; }

void hostSifReset() {
    for (sceSifServeData& s : servers) s = sceSifServeData{};
}

int sceSifBindRpc(sceSifClientData* cd, u32 request, u32 mode) {
    hostTrace("sceSifBindRpc(0x%08X, %u)", request, mode);
    sceSifServeData* s = findServer(request);
    // Refused, not left to wait: the client stops on a negative result,
    // while a bind left unbound would have it wait for ever.
    if (s == nullptr) {
        cd->serve = nullptr;
        return -1;
    }
    cd->command = request;
    cd->serve = s;
    return 0;
}

int sceSifCallRpc(sceSifClientData* cd, u32 fno, u32, void* send, int ssize, void* recv, int rsize, sceSifEndFunc end,
                  void* para) {
    if (cd == nullptr || cd->serve == nullptr || cd->serve->server == nullptr)
        hostFatalStop("sceSifCallRpc: the client is not bound");
    if (ssize < 0 || rsize < 0 || (ssize > 0 && send == nullptr) || (rsize > 0 && recv == nullptr))
        hostFatalStop("sceSifCallRpc: bad buffers");
    cd->serve->server(fno, static_cast<const u8*>(send), static_cast<u32>(ssize), static_cast<u8*>(recv),
                      static_cast<u32>(rsize));
    if (end != nullptr) end(para);
    return 0;
}

int sceSifCheckStatRpc(sceSifRpcData*) { return 0; }

int DelayThread(u32) { return 0; }
