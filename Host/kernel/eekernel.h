#pragma once
// Stand-in for the console kernel calls the program makes: remote-call and
// I/O-processor set-up, module loads, interrupt and DMA handler
// registration, cache write-back and running another boot file.
#include <string>
#include <vector>
#include "UlmSDK/common/types.h"

// I/O processor.
void sceSifInitRpc(unsigned int mode);
int sceSifInitIopHeap();
int sceSifRebootIop(const char* image);
int sceSifSyncIop();
int sceSifLoadModule(const char* path, int arg_len, const char* args);
int sceFsReset();

// Remote calls to the I/O processor's servers. A server exists once the
// module that holds it is loaded; a call runs it at once, on this thread,
// so a call is never in progress when the next one starts.
typedef void (*sceSifEndFunc)(void*);
struct sceSifServeData;
struct sceSifRpcData {
    void* paddr;
    u32 pid;
    int tid;
    u32 mode;
};
struct sceSifClientData {
    sceSifRpcData rpcd;
    u32 command;
    void* buff;
    void* cbuff;
    sceSifEndFunc func;
    void* para;
    sceSifServeData* serve;  // non-null once bound
};
// Binds at once to a registered server (0); an id no loaded module serves
// is refused (-1, the record left unbound), so the client never waits.
int sceSifBindRpc(sceSifClientData* cd, u32 request, u32 mode);
// Runs function `fno` of the bound server with the whole send buffer and
// fills the receive buffer; 0. A call on an unbound client is a fatal stop.
int sceSifCallRpc(sceSifClientData* cd, u32 fno, u32 mode, void* send, int ssize, void* recv, int rsize,
                  sceSifEndFunc end, void* para);
// Non-zero while a call is in progress: never.
int sceSifCheckStatRpc(sceSifRpcData* rd);
// The thread delay: returns at once and moves no virtual time.
int DelayThread(u32 usec);

// A server of a loaded module: reads `ssize` bytes, writes `rsize`.
typedef void (*HostRpcServer)(u32 fno, const u8* send, u32 ssize, u8* recv, u32 rsize);
void hostSifRegisterServer(u32 id, HostRpcServer server);
bool hostSifServerRegistered(u32 id);
// Forgets every server (hostKernelReset does it too).
void hostSifReset();

struct IopModuleLoad {
    std::string path;
    std::vector<u8> args;
};
const std::vector<IopModuleLoad>& hostIopModuleLoads();
const std::string& hostIopRebootImage();
// Test hook: the next `n` module loads fail (and are not recorded).
void hostIopFailNextLoads(int n);
int hostIopFailedLoads();

// Interrupts and handlers.
constexpr int INTC_GS = 0;
typedef int (*EeHandler)(int);
int AddDmacHandler(int channel, EeHandler handler, int next);
int RemoveDmacHandler(int channel, int handler_id);
int EnableDmac(int channel);
int DisableDmac(int channel);
int AddIntcHandler(int cause, EeHandler handler, int next);
int RemoveIntcHandler(int cause, int handler_id);
int EnableIntc(int cause);
int DisableIntc(int cause);
int DIntr();
int EIntr();
void FlushCache(int mode);
void iFlushCache(int mode);

int hostDmacHandlerCount(int channel);
bool hostDmacEnabled(int channel);
EeHandler hostDmacHandler(int channel);
int hostIntcHandlerCount(int cause);
bool hostIntcEnabled(int cause);

// Runs another boot file: the program ends here (status 0).
[[noreturn]] void LoadExecPS2(const char* path, int argc, char** argv);
struct LoadExecRecord {
    bool called = false;
    std::string path;
    std::vector<std::string> args;
};
const LoadExecRecord& hostLoadExecRecord();

// Debug output of the console (its printf), sent to standard error.
int scePrintf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Forgets every record and registration of the stand-ins above.
void hostKernelReset();
