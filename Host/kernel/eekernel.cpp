/*
 * Answers the kernel calls mostly by recording them, so that the host accessors can report what
 * the program asked for. Modules, handlers, enable flags and the boot request live in one
 * KernelState, which hostKernelReset replaces as a whole. Registered handlers are stored and
 * handed out but not called here. The processor's interrupt flag belongs to the virtual clock
 * instead, so the reset does not touch it.
 */
#include "Host/kernel/eekernel.h"

#include <cstdarg>
#include <cstdio>
#include <map>

#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_trace.h"
#include "Host/sound_driver/sound_driver.h"

namespace {

struct Registration {
    int id;
    EeHandler handler;
};

struct KernelState {
    std::vector<IopModuleLoad> loads;
    std::string reboot_image;
    // Counts down with each failed load, while `failed` adds up until the reset.
    int fail_next = 0;
    int failed = 0;
    int next_module_id = 1;
    // Shared by the DMA and interrupt tables, so an id is unique across both.
    int next_handler_id = 1;
    std::map<int, std::vector<Registration>> dmac;
    std::map<int, bool> dmac_on;
    std::map<int, std::vector<Registration>> intc;
    std::map<int, bool> intc_on;
    LoadExecRecord load_exec;
};

// Built on first use, so it is ready even for a call made during static initialisation elsewhere.
KernelState& ks() {
    static KernelState s;
    return s;
}

int addHandler(std::map<int, std::vector<Registration>>& table, int key, EeHandler h, int next) {
    int id = ks().next_handler_id++;
    auto& list = table[key];
    // `next` 0 puts the handler in front, as the kernel does.
    if (next == 0)
        list.insert(list.begin(), Registration{id, h});
    else
        list.push_back(Registration{id, h});
    return id;
}

// The id must be given with the key it was registered under; with another key it is not found and
// the result is -1.
int removeHandler(std::map<int, std::vector<Registration>>& table, int key, int id) {
    auto& list = table[key];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->id == id) {
            list.erase(it);
            return id;
        }
    }
    return -1;
}

// Returns whether the source was enabled before.
int setEnabled(std::map<int, bool>& table, int key, bool on) {
    // A key not seen before is created as false, so the first enable of a source returns 0.
    bool was = table[key];
    table[key] = on;
    return was;
}

// "cdrom0:\\DIR\\NAME.IRX;1" -> "NAME.IRX".
std::string moduleName(const char* path) {
    std::string name = path;
    // The colon counts as a separator too, so a name directly after the device is found as well.
    // The directory goes first, then the version is cut from what remains.
    size_t slash = name.find_last_of("\\/:");
    if (slash != std::string::npos) name.erase(0, slash + 1);
    size_t version = name.find(';');
    if (version != std::string::npos) name.erase(version);
    return name;
}

}  // namespace

void sceSifInitRpc(unsigned int mode) { hostTrace("sceSifInitRpc(%u)", mode); }
int sceSifInitIopHeap() {
    hostTrace("sceSifInitIopHeap");
    return 0;
}
int sceSifRebootIop(const char* image) {
    hostTrace("sceSifRebootIop(%s)", image);
    ks().reboot_image = image;
    return 1;
}
int sceSifSyncIop() {
    hostTrace("sceSifSyncIop");
    return 1;
}

int sceSifLoadModule(const char* path, int arg_len, const char* args) {
    KernelState& s = ks();
    // A forced failure returns before anything is recorded and uses up no module id, so the next
    // successful load gets the number this one would have had.
    if (s.fail_next > 0) {
        --s.fail_next;
        ++s.failed;
        return -1;
    }
    IopModuleLoad m;
    m.path = path;
    // Copied by length, not as a C string, because an argument block can hold several strings with
    // zero bytes between them.
    if (arg_len > 0 && args) m.args.assign(args, args + arg_len);
    s.loads.push_back(std::move(m));
    hostTrace("sceSifLoadModule(%s, %d)", path, arg_len);
    // The modules with servers of ours start them as they load.
    if (moduleName(path) == "VSELIB00.IRX") hostSoundDriverModuleLoad();
    // Ids run 1, 2, 3 in order of successful loads.
    return s.next_module_id++;
}

int sceFsReset() {
    hostTrace("sceFsReset");
    return 0;
}

const std::vector<IopModuleLoad>& hostIopModuleLoads() { return ks().loads; }
const std::string& hostIopRebootImage() { return ks().reboot_image; }
// Replaces what is left of an earlier request; the two do not add up.
void hostIopFailNextLoads(int n) { ks().fail_next = n; }
int hostIopFailedLoads() { return ks().failed; }

int AddDmacHandler(int channel, EeHandler handler, int next) {
    hostTrace("AddDmacHandler(%d)", channel);
    return addHandler(ks().dmac, channel, handler, next);
}
int RemoveDmacHandler(int channel, int handler_id) {
    hostTrace("RemoveDmacHandler(%d)", channel);
    return removeHandler(ks().dmac, channel, handler_id);
}
int EnableDmac(int channel) {
    hostTrace("EnableDmac(%d)", channel);
    return setEnabled(ks().dmac_on, channel, true);
}
int DisableDmac(int channel) {
    hostTrace("DisableDmac(%d)", channel);
    return setEnabled(ks().dmac_on, channel, false);
}
int AddIntcHandler(int cause, EeHandler handler, int next) {
    hostTrace("AddIntcHandler(%d)", cause);
    return addHandler(ks().intc, cause, handler, next);
}
int RemoveIntcHandler(int cause, int handler_id) {
    hostTrace("RemoveIntcHandler(%d)", cause);
    return removeHandler(ks().intc, cause, handler_id);
}
int EnableIntc(int cause) {
    hostTrace("EnableIntc(%d)", cause);
    return setEnabled(ks().intc_on, cause, true);
}
int DisableIntc(int cause) {
    hostTrace("DisableIntc(%d)", cause);
    return setEnabled(ks().intc_on, cause, false);
}
// Returns the earlier state, so a caller can tell whether it was the one that disabled interrupts
// and should enable them again. While they are off, eeVSyncWait passes over the VSync handler.
int DIntr() {
    hostTrace("DIntr");
    bool was = eeInterruptsEnabled();
    eeSetInterruptsEnabled(false);
    return was;
}
int EIntr() {
    hostTrace("EIntr");
    bool was = eeInterruptsEnabled();
    eeSetInterruptsEnabled(true);
    return was;
}
// One address space on the host: nothing to write back.
void FlushCache(int) {}
void iFlushCache(int) {}

int hostDmacHandlerCount(int channel) { return static_cast<int>(ks().dmac[channel].size()); }
bool hostDmacEnabled(int channel) { return ks().dmac_on[channel]; }
// Gives the handler at the head of the list: the latest one added with `next` 0 if there is one,
// otherwise the earliest still registered.
EeHandler hostDmacHandler(int channel) {
    auto& list = ks().dmac[channel];
    return list.empty() ? nullptr : list.front().handler;
}
int hostIntcHandlerCount(int cause) { return static_cast<int>(ks().intc[cause].size()); }
bool hostIntcEnabled(int cause) { return ks().intc_on[cause]; }

// The request is recorded before the throw, so it can be read through hostLoadExecRecord once the
// run has ended. The arguments are copied into strings because unwinding may destroy the caller's.
void LoadExecPS2(const char* path, int argc, char** argv) {
    LoadExecRecord& r = ks().load_exec;
    r.called = true;
    r.path = path;
    r.args.clear();
    for (int i = 0; i < argc; ++i) r.args.emplace_back(argv[i]);
    hostTrace("LoadExecPS2(%s)", path);
    // Leaves by exception, so destructors on the way to main run. Code in between that catches
    // everything would keep the program alive.
    throw HostExit{0};
}

const LoadExecRecord& hostLoadExecRecord() { return ks().load_exec; }

int scePrintf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int n = std::vfprintf(stderr, fmt, ap);
    va_end(ap);
    return n;
}

// References from the host accessors still point at the same members afterwards, but their
// contents are emptied.
void hostKernelReset() {
    ks() = KernelState{};
    hostSifReset();
}
