#pragma once
// Stand-in for the controller libraries (pads, their profiles and
// vibration) and the host's side of the two controller ports: what each
// port holds is set by a source (keyboard, game controller, script) or
// directly by a test.
#include <vector>

#include "UlmSDK/common/types.h"

struct scePad2SocketParam {
    u8 option;
    u8 port;
    u8 slot;
    u8 number;
};

// Library state of a socket.
constexpr int kPad2StateNoPad = 0;
constexpr int kPad2StateReady = 1;
constexpr int kPad2StateBusy = 2;

// Button profiles (4 bytes, little-endian as one word): a digital pad
// reports bits 0-15, a pad with sticks also 16-19, a pad with sticks and
// pressure-sensitive buttons also 20-31.
constexpr u32 kPad2ProfileDigital = 0x0000FFFF;
constexpr u32 kPad2ProfileSticks = 0x000FFFFF;
constexpr u32 kPad2ProfilePressure = 0xFFFFFFFF;

int sceDbcInit();
int sceDbcEnd();
int scePad2Init(int mode);
int scePad2End();
int scePad2CreateSocket(scePad2SocketParam* param, void* dma_buff);
int scePad2DeleteSocket(int socket_id);
// kPad2StateNoPad, kPad2StateReady, or kPad2StateBusy; negative for an
// unknown socket. Busy for the one sampled frame in which a pad that stays
// connected turns into one of another kind (its profile changes), so that
// the driver reads the profiles again; reads and profile reads fail in it.
// The first sample after a reset has nothing to compare with.
int scePad2GetState(int socket_id);
// Writes the 4-byte button profile; returns 4, or negative on failure.
int scePad2GetButtonProfile(int socket_id, u8* profile);
// Writes the pad's data: two button bytes, active low, high byte first
// (bit layout by the pad's kind: see below), then for a pad with sticks
// the stick bytes r_ax, r_ay, l_ax, l_ay (128 = centre), then for a pad
// with pressure twelve pressures 0..255 in the order right, left, up, down,
// triangle, circle, cross, square, L1, R1, L2, R2. Returns the number of
// bytes written (2, 6 or 18), or negative on failure.
int scePad2Read(int socket_id, u8* data);
// Writes the 1-byte vibration profile (bit 0 small motor, bit 1 large);
// returns 1, or negative on failure.
int sceVibGetProfile(int socket_id, u8* profile);
// Starts the motors: `profile` names the actuators (`profile_count`
// bytes), `data` their levels (`data_count` bytes). Returns 1, or
// negative for an unknown socket or bad counts.
int sceVibSetActParam(int socket_id, int profile_count, const u8* profile, int data_count, const u8* data);

// Button bits of the library's two-byte word (as the first byte x 256 +
// the second, 1 = pressed before the inversion to active low).
// A pad with sticks: up 0x1000, down 0x4000, left 0x8000, right 0x2000,
// cross 0x40, circle 0x20, square 0x80, triangle 0x10, R1 0x8, L1 0x4,
// R2 0x2, L2 0x1, L3 0x200, R3 0x400, select 0x100, start 0x800.
// A digital pad: up 0x400, down 0x1000, left 0x2000, right 0x800,
// cross 0x10, circle 0x8, square 0x20, triangle 0x4, R1 0x2, L1 0x1,
// R2 0x8000, L2 0x4000, select 0x100, start 0x200 (no L3, R3).

// ---- The host side of the ports ----

enum class HostPadKind : u8 { Digital, Sticks, Pressure };

// Buttons of `HostPadInput::buttons` (the pad layer's order).
constexpr u16 kHostPadUp = 0x1;
constexpr u16 kHostPadDown = 0x2;
constexpr u16 kHostPadLeft = 0x4;
constexpr u16 kHostPadRight = 0x8;
constexpr u16 kHostPadCross = 0x10;
constexpr u16 kHostPadCircle = 0x20;
constexpr u16 kHostPadR2 = 0x40;
constexpr u16 kHostPadL2 = 0x80;
constexpr u16 kHostPadSquare = 0x100;
constexpr u16 kHostPadTriangle = 0x200;
constexpr u16 kHostPadR1 = 0x400;
constexpr u16 kHostPadL1 = 0x800;
constexpr u16 kHostPadL3 = 0x1000;
constexpr u16 kHostPadR3 = 0x2000;
constexpr u16 kHostPadSelect = 0x4000;
constexpr u16 kHostPadStart = 0x8000;
// The button of each entry of `HostPadInput::pressure`.
constexpr u16 kHostPadPressureButtons[12] = {kHostPadRight,  kHostPadLeft,   kHostPadUp,    kHostPadDown,
                                             kHostPadTriangle, kHostPadCircle, kHostPadCross, kHostPadSquare,
                                             kHostPadL1,     kHostPadR1,     kHostPadL2,    kHostPadR2};

// What a port holds in one frame.
struct HostPadInput {
    bool connected = true;
    HostPadKind kind = HostPadKind::Pressure;
    u8 vibration = 3;  // vibration profile: bit 0 small motor, bit 1 large
    // Pressed buttons in the pad layer's order: 0x1 up, 0x2 down, 0x4 left,
    // 0x8 right, 0x10 cross, 0x20 circle, 0x40 R2, 0x80 L2, 0x100 square,
    // 0x200 triangle, 0x400 R1, 0x800 L1, 0x1000 L3, 0x2000 R3,
    // 0x4000 select, 0x8000 start.
    u16 buttons = 0;
    u8 stick[4] = {128, 128, 128, 128};  // r_ax, r_ay, l_ax, l_ay
    // right, left, up, down, triangle, circle, cross, square, L1, R1, L2, R2
    u8 pressure[12] = {};

    bool operator==(const HostPadInput&) const = default;
};

// A source gives both ports' input once per frame, before the game reads
// the pads in that frame, and receives the vibration commands.
class HostPadSource {
public:
    virtual ~HostPadSource() = default;
    // `frame` counts from 0: the frame between VSync `frame` and the next.
    virtual void sample(u64 frame, HostPadInput ports[2]) = 0;
    virtual void vibrate(u64 frame, int port, const std::vector<u8>& profile, const std::vector<u8>& data) {
        (void)frame, (void)port, (void)profile, (void)data;
    }
};

// Null: the ports keep what `hostPadSetInput` last gave (at reset: both
// connected, idle, sticks and pressure, both motors).
void hostPadSetSource(HostPadSource* source);
void hostPadSetInput(int port, const HostPadInput& input);
const HostPadInput& hostPadInput(int port);
// Test hooks: the next `n` calls of the named kind on that port fail
// (negative result). Profiles: button and vibration profile calls alike.
void hostPadFailReads(int port, int n);
void hostPadFailProfiles(int port, int n);

// What the library reports for a pad: the button profile of a kind, and
// the bytes `scePad2Read` writes for an input (returns their number). A
// pressed pressure button whose pressure is 0 reads as 255 (fully pressed),
// so a source without pressures (a key) gives full presses.
u32 hostPadButtonProfile(HostPadKind kind);
int hostPadEncode(const HostPadInput& input, u8* data);
// The motor settings of one `sceVibSetActParam` call: profile bit 0 the
// small motor (one data bit, on or off), bit 1 the large one (eight bits,
// its level), packed low bit first in that order.
void hostVibMotors(const std::vector<u8>& profile, const std::vector<u8>& data, bool* small, u8* large);

struct HostVibCall {
    u64 frame;
    int socket;
    int profile_count;
    std::vector<u8> profile;
    int data_count;
    std::vector<u8> data;
};
const std::vector<HostVibCall>& hostPadVibCalls();

int hostPadOpenSockets();
bool hostPadLibraryStarted();
void hostPadReset();
