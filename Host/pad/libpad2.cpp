#include "Host/pad/libpad2.h"

#include <map>

#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_trace.h"

namespace {

constexpr u64 kNeverSampled = ~0ull;

std::map<int, int> g_sockets;  // socket -> port
int g_next_socket = 0;
bool g_dbc = false;
bool g_pad = false;
HostPadInput g_input[2];
HostPadSource* g_source = nullptr;
u64 g_sampled_frame = kNeverSampled;
// What each port held at the last sample (none before the first), and
// whether a pad in it changed kind at this one.
bool g_seen = false;
HostPadInput g_seen_input[2];
bool g_busy[2] = {};
int g_fail_reads[2] = {};
int g_fail_profiles[2] = {};
std::vector<HostVibCall> g_vib_calls;

// Library bit of each button, in the pad layer's order (up, down, left,
// right, cross, circle, R2, L2, square, triangle, R1, L1, L3, R3, select,
// start).
constexpr u16 kSticksBits[16] = {0x1000, 0x4000, 0x8000, 0x2000, 0x40, 0x20,  0x2,   0x1,
                                 0x80,   0x10,   0x8,    0x4,    0x200, 0x400, 0x100, 0x800};
constexpr u16 kDigitalBits[16] = {0x400, 0x1000, 0x2000, 0x800, 0x10, 0x8, 0x8000, 0x4000,
                                  0x20,  0x4,    0x2,    0x1,   0,    0,   0x100,  0x200};

// The ports are sampled once per frame, at the first library call that
// looks at them, so every call of a frame sees the same input.
void sampleFrame() {
    u64 frame = eeVSyncCount();
    if (frame == g_sampled_frame) return;
    g_sampled_frame = frame;
    if (g_source) g_source->sample(frame, g_input);
    // A pad swapped for one of another kind without the port going empty
    // in a sample: the driver must read the profiles again, so the socket
    // is busy for this frame.
    for (int port = 0; port < 2; ++port) {
        const HostPadInput& was = g_seen_input[port];
        const HostPadInput& now = g_input[port];
        g_busy[port] = g_seen && was.connected && now.connected && was.kind != now.kind;
        g_seen_input[port] = now;
    }
    g_seen = true;
}

// No pad, or a busy socket: nothing to read.
bool unreadable(int port) { return !g_input[port].connected || g_busy[port]; }

// The port of a socket, or -1 for a socket that is not open.
int portOf(int socket_id) {
    auto it = g_sockets.find(socket_id);
    return it == g_sockets.end() ? -1 : it->second;
}

bool takeFailure(int* counter) {
    if (*counter <= 0) return false;
    --*counter;
    return true;
}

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
    if (!param || param->port > 1) return -1;
    int id = g_next_socket++;
    g_sockets[id] = param->port;
    hostTrace("scePad2CreateSocket(%u, %u)", param->port, param->slot);
    return id;
}
int scePad2DeleteSocket(int socket_id) {
    hostTrace("scePad2DeleteSocket(%d)", socket_id);
    return g_sockets.erase(socket_id) ? 1 : 0;
}

int scePad2GetState(int socket_id) {
    int port = portOf(socket_id);
    if (port < 0) return -1;
    sampleFrame();
    if (!g_input[port].connected) return kPad2StateNoPad;
    return g_busy[port] ? kPad2StateBusy : kPad2StateReady;
}

int scePad2GetButtonProfile(int socket_id, u8* profile) {
    int port = portOf(socket_id);
    if (port < 0 || !profile) return -1;
    sampleFrame();
    if (takeFailure(&g_fail_profiles[port]) || unreadable(port)) return -1;
    u32 p = hostPadButtonProfile(g_input[port].kind);
    for (int i = 0; i < 4; ++i) profile[i] = static_cast<u8>(p >> (8 * i));
    return 4;
}

int scePad2Read(int socket_id, u8* data) {
    int port = portOf(socket_id);
    if (port < 0 || !data) return -1;
    sampleFrame();
    if (takeFailure(&g_fail_reads[port]) || unreadable(port)) return -1;
    return hostPadEncode(g_input[port], data);
}

int sceVibGetProfile(int socket_id, u8* profile) {
    int port = portOf(socket_id);
    if (port < 0 || !profile) return -1;
    sampleFrame();
    if (takeFailure(&g_fail_profiles[port]) || unreadable(port)) return -1;
    *profile = g_input[port].vibration;
    return 1;
}

int sceVibSetActParam(int socket_id, int profile_count, const u8* profile, int data_count, const u8* data) {
    int port = portOf(socket_id);
    if (port < 0 || profile_count < 0 || data_count < 0 || (profile_count > 0 && !profile) ||
        (data_count > 0 && !data))
        return -1;
    sampleFrame();
    HostVibCall call{eeVSyncCount(),
                     socket_id,
                     profile_count,
                     std::vector<u8>(profile, profile + profile_count),
                     data_count,
                     std::vector<u8>(data, data + data_count)};
    if (g_source) g_source->vibrate(call.frame, port, call.profile, call.data);
    g_vib_calls.push_back(std::move(call));
    return 1;
}

u32 hostPadButtonProfile(HostPadKind kind) {
    switch (kind) {
        case HostPadKind::Digital: return kPad2ProfileDigital;
        case HostPadKind::Sticks: return kPad2ProfileSticks;
        default: return kPad2ProfilePressure;
    }
}

int hostPadEncode(const HostPadInput& in, u8* data) {
    const u16* bits = in.kind == HostPadKind::Digital ? kDigitalBits : kSticksBits;
    u16 word = 0;
    for (int n = 0; n < 16; ++n)
        if (in.buttons & (1u << n)) word |= bits[n];
    word = static_cast<u16>(~word);  // 1 = released
    data[0] = static_cast<u8>(word >> 8);
    data[1] = static_cast<u8>(word);
    if (in.kind == HostPadKind::Digital) return 2;
    for (int i = 0; i < 4; ++i) data[2 + i] = in.stick[i];
    if (in.kind == HostPadKind::Sticks) return 6;
    for (int i = 0; i < 12; ++i) {
        u8 p = in.pressure[i];
        // A key has no pressure of its own: pressed means fully pressed.
        if (p == 0 && (in.buttons & kHostPadPressureButtons[i])) p = 255;
        data[6 + i] = p;
    }
    return 18;
}

void hostVibMotors(const std::vector<u8>& profile, const std::vector<u8>& data, bool* small, u8* large) {
    *small = false;
    *large = 0;
    u8 actuators = profile.empty() ? 0 : profile[0];
    // The levels are packed low bit first, actuator by actuator: the small
    // motor takes one bit (on or off), the large one eight (its level).
    size_t bit = 0;
    auto take = [&](int count) {
        u32 v = 0;
        for (int i = 0; i < count; ++i, ++bit)
            if (bit / 8 < data.size() && (data[bit / 8] >> (bit % 8) & 1)) v |= 1u << i;
        return v;
    };
    if (actuators & 1) *small = take(1) != 0;
    if (actuators & 2) *large = static_cast<u8>(take(8));
}

void hostPadSetSource(HostPadSource* source) {
    g_source = source;
    g_sampled_frame = kNeverSampled;
}
void hostPadSetInput(int port, const HostPadInput& input) {
    if (port == 0 || port == 1) g_input[port] = input;
}
const HostPadInput& hostPadInput(int port) { return g_input[port == 1 ? 1 : 0]; }
void hostPadFailReads(int port, int n) {
    if (port == 0 || port == 1) g_fail_reads[port] = n;
}
void hostPadFailProfiles(int port, int n) {
    if (port == 0 || port == 1) g_fail_profiles[port] = n;
}
const std::vector<HostVibCall>& hostPadVibCalls() { return g_vib_calls; }

int hostPadOpenSockets() { return static_cast<int>(g_sockets.size()); }
bool hostPadLibraryStarted() { return g_dbc && g_pad; }
void hostPadReset() {
    g_sockets.clear();
    g_next_socket = 0;
    g_dbc = g_pad = false;
    g_input[0] = g_input[1] = HostPadInput{};
    g_source = nullptr;
    g_sampled_frame = kNeverSampled;
    g_seen = false;
    g_busy[0] = g_busy[1] = false;
    g_fail_reads[0] = g_fail_reads[1] = 0;
    g_fail_profiles[0] = g_fail_profiles[1] = 0;
    g_vib_calls.clear();
}
