/*
 * Polls two controller ports and turns each one's raw bytes into a common record of button bits,
 * per-button pressure and two sticks with angle and strength. tarPADInit has to run first, since
 * it fills the neutral record and opens the sockets. After that, each tarPADRead call takes a port
 * through PADReadSub, which tracks the connection and fills the raw record, then PADRead_for_PS2,
 * which converts it, then the stick and direction steps. The backup record carries the last
 * converted raw frame from one call to the next.
 */
#include "UlmSDK/ps2/ps2PAD.h"

#include <cmath>
#include <cstring>

#include "Host/pad/libpad2.h"
#include "UlmSDK/ps2/flps2.h"

ps2PadSlot ps2slot[2];
tarPad tarpad_root[2];
ps2PadRaw ps2pad_state[2];
ps2PadRaw ps2pad_backup[2];
ps2PadRaw ps2pad_clear;
ps2PadShotConf ps2pad_config[2];

namespace {

// One row per port, handed to the pad library when the socket is created. A row's 256 bytes are a
// multiple of 64, so the second row keeps the alignment too.
alignas(64) u8 pad_dma_buf[2][256];

// One entry per output bit: entry n tells which raw switch bit sets bit n of rec.sw. A zero mask
// never matches, so that output bit stays clear.
struct HardToSoft {
    u16 mask;
    u8 group;  // pressure group: 0 none, 1 direction, 2 face, 3 shoulder
};
HardToSoft ps2pad_hard_to_soft[2][16];

const HardToSoft ps2pad_hard_to_soft_ds2[16] = {
    {0x1000, 1}, {0x4000, 1}, {0x8000, 1}, {0x2000, 1}, {0x40, 2}, {0x20, 2}, {0x2, 3},   {0x1, 3},
    {0x80, 2},   {0x10, 2},   {0x8, 3},    {0x4, 3},    {0x200, 0}, {0x400, 0}, {0x100, 0}, {0x800, 0},
};
const HardToSoft ps2pad_hard_to_soft_dg[16] = {
    {0x400, 0}, {0x1000, 0}, {0x2000, 0}, {0x800, 0}, {0x10, 0}, {0x8, 0}, {0x8000, 0}, {0x4000, 0},
    {0x20, 0},  {0x4, 0},    {0x2, 0},    {0x1, 0},   {0, 0},    {0, 0},   {0x100, 0},  {0x200, 0},
};
// Output button number to index in the raw pressure bytes. Twelve entries are enough because
// outputs 12 to 15 have group 0 in both tables and never reach this lookup.
const u8 ps2pad_an_rm_map[12] = {2, 3, 1, 0, 6, 5, 11, 10, 7, 4, 9, 8};
// Indexed by the four direction bits (1 up, 2 down, 4 left, 8 right); opposite pairs cancel. For
// example 7, up+down+left, gives 4, left alone.
const u8 etclever_wrong_data[16] = {0, 1, 2, 0, 4, 5, 6, 4, 8, 9, 10, 8, 0, 1, 2, 0};
// One entry per 22.5 degree sector, counterclockwise from right, in the same direction bits.
// Diagonals and straight directions each span two neighbouring sectors, right being split between
// entries 0 and 15.
const u8 ps2lever_analog_to_digital[16] = {8, 9, 9, 1, 1, 5, 5, 4, 4, 6, 6, 2, 2, 10, 10, 8};
const ps2PadShotConf ps2PadShotConf_Basic = {1, 1, 1, 0};

// The port has lost its pad. The last good frame goes too, so a pad that
// comes back does not replay the buttons held when it was pulled out.
void clearSlotPad(s32 port) {
    ps2PadSlot& ps = ps2slot[port];
    ps.kind = 0;
    ps.vib = 0;
    ps.bprofile = 0;
    ps.vprofile = 0;
    ps2pad_state[port] = ps2pad_clear;
    ps2pad_backup[port] = ps2pad_clear;
    tarpad_root[port].kind = 0;
    tarpad_root[port].anstate = 0;
}

// Connection step: the library's report decides what the raw record holds.
void PADReadSub(s32 port) {
    ps2PadSlot& ps = ps2slot[port];
    tarPad& rec = tarpad_root[port];
    ps2PadRaw& raw = ps2pad_state[port];
    // Start from the last good frame, so a failed read further down repeats it instead of dropping
    // held buttons.
    raw = ps2pad_backup[port];
    int st = scePad2GetState(ps.socket_id);
    if (st == kPad2StateNoPad) {
        ps.state = 1;
        ps.phase = 0;
        clearSlotPad(port);
    } else if (st == kPad2StateReady && ps.phase == 0) {
        ps.state = 2;
        u8 profile[4];
        // Leaving here keeps phase at 0, so the profile is asked for again on the next call.
        // rec.kind is still 0, which makes the conversion report no input.
        if (scePad2GetButtonProfile(ps.socket_id, profile) < 0) return;
        ps.bprofile = static_cast<u32>(profile[0]) | static_cast<u32>(profile[1]) << 8 |
                      static_cast<u32>(profile[2]) << 16 | static_cast<u32>(profile[3]) << 24;
        u8 vprofile = 0;
        // A failed vibration query does not stop the connection; vprofile just keeps its earlier
        // value.
        if (sceVibGetProfile(ps.socket_id, &vprofile) >= 0) ps.vprofile = vprofile;
        if ((ps.bprofile & 0xFFFF0000u) == 0) {
            ps.pad_id = 0;
        } else if (ps.bprofile & 0xFFF00000u) {
            ps.pad_id = 2;
        } else {
            ps.pad_id = 1;
        }
        rec.kind = 1;
        // These bits steer the conversion: 0x40 and 0x20 enable the sticks, 0x10, 0x02 and 0x01
        // the pressure of groups 1, 3 and 2. So 0x73 is sticks plus pressure, 0x60 sticks only.
        rec.anstate = ps.pad_id == 2 ? 0x73 : ps.pad_id == 1 ? 0x60 : 0;
        std::memcpy(ps2pad_hard_to_soft[port], ps.pad_id == 0 ? ps2pad_hard_to_soft_dg : ps2pad_hard_to_soft_ds2,
                    sizeof ps2pad_hard_to_soft[port]);
        ps.vib = (ps.vprofile & 3) ? 1 : 0;
        // Only now do later calls read input; the mapping table and anstate must be in place
        // first.
        ps.phase = static_cast<u8>(ps.phase + 1);
    } else if (st == kPad2StateReady) {
        ps.state = 2;
        // Cleared: bytes the pad did not send must not carry stack leftovers.
        u8 data[32] = {};
        if (scePad2Read(ps.socket_id, data) < 0) {
            rec.state = ps.state;
            return;
        }
        // State 1 stands for both a good read and an empty port; rec.kind tells them apart.
        ps.state = 1;
        raw.ng = 0;
        raw.kind = 0;
        // High byte first, and active low: a 0 bit is a pressed button, which is why the neutral
        // record holds 0xFFFF.
        raw.sw = static_cast<u16>(data[0] * 256 + data[1]);
        if (ps.pad_id == 2) {
            std::memcpy(raw.pos, data + 2, 4);
            std::memcpy(raw.depth, data + 6, 12);
        } else if (ps.pad_id == 1) {
            std::memcpy(raw.pos, data + 2, 4);
        } else if (ps.pad_id != 0) {
            raw = ps2pad_clear;
        }
    } else {
        // Busy or in error (the stand-in's report of a pad of another kind):
        // the profiles are read again when the port is ready.
        ps.state = 2;
        ps.phase = 0;
        clearSlotPad(port);
    }
    rec.state = ps.state;
}

// Centres the byte on 0 and folds -128 into -127, so both directions have the same reach.
s16 stickAxis(u8 b) {
    s16 v = static_cast<s16>(b - 128);
    return v == -128 ? -127 : v;
}

void PADRead_for_PS2(s32 port) {
    tarPad& rec = tarpad_root[port];
    ps2PadRaw& raw = ps2pad_state[port];
    const ps2PadShotConf& conf = ps2pad_config[port];
    std::memset(rec.anshot, 0, sizeof rec.anshot);
    u8 depth[12];
    // Halved to 0..127, the same scale as the 127 given to plain digital presses.
    for (int i = 0; i < 12; ++i) depth[i] = static_cast<u8>(raw.depth[i] >> 1);
    u16 pressed = static_cast<u16>(~raw.sw);
    if (rec.kind == 1) {
        u32 sw = 0;
        for (int n = 0; n < 16; ++n) {
            const HardToSoft& m = ps2pad_hard_to_soft[port][n];
            if (pressed & m.mask) {
                sw |= 1u << n;
                rec.anshot[n] = 127;
            }
            bool enabled = (m.group == 3 && (rec.anstate & 0x02)) || (m.group == 2 && (rec.anstate & 0x01)) ||
                           (m.group == 1 && (rec.anstate & 0x10));
            // Pressure replaces the digital 127, even when the switch bit is clear. With abut_on
            // 30, a raw byte of 200 gives 100, while 50 becomes 25 and so 0; the bit in sw is
            // unaffected.
            if (enabled) {
                u8 p = depth[ps2pad_an_rm_map[n]];
                rec.anshot[n] = p < conf.abut_on ? 0 : p;
            }
        }
        rec.sw = sw;
        if (rec.anstate & 0x20) {
            rec.stick[0].x = stickAxis(raw.pos[2]);
            rec.stick[0].y = stickAxis(raw.pos[3]);
        }
        if (rec.anstate & 0x40) {
            rec.stick[1].x = stickAxis(raw.pos[0]);
            rec.stick[1].y = stickAxis(raw.pos[1]);
        }
        ps2pad_backup[port] = raw;
    } else {
        rec.sw = 0;
        for (flPadStick& s : rec.stick) s.x = s.y = 0;
    }
}

}  // namespace

s32 flPS2PADModuleInit() {
    flPS2IopModuleLoad("cdrom0:\\KOVAL\\IOP\\MODULES\\DBCMAN.IRX;1", 0, nullptr, 0);
    flPS2IopModuleLoad("cdrom0:\\KOVAL\\IOP\\MODULES\\SIO2D.IRX;1", 0, nullptr, 0);
    flPS2IopModuleLoad("cdrom0:\\KOVAL\\IOP\\MODULES\\PAD2\\DS2U_D.IRX;1", 0, nullptr, 0);
    return 1;
}

void PADPortOpen(u8 port, u8 slot, ps2PadSlot* ps) {
    scePad2SocketParam p{2, port, slot, 0};
    ps->socket_id = static_cast<u8>(scePad2CreateSocket(&p, ps->buff));
    ps->state = 1;
    ps->phase = 0;
    ps->port = port;
    ps->slot = slot;
}

s32 tarPADInit() {
    if (sceDbcInit() <= 0 || scePad2Init(0) != 1) return 0;
    std::memset(tarpad_root, 0, sizeof tarpad_root);
    std::memset(ps2pad_state, 0, sizeof ps2pad_state);
    std::memset(&ps2pad_clear, 0, sizeof ps2pad_clear);
    ps2pad_clear.ng = 255;
    ps2pad_clear.kind = 0;
    ps2pad_clear.sw = 0xFFFF;
    // Centred sticks: the frame in which a new pad's profiles are read
    // converts this record, and zero bytes would push both sticks up-left.
    std::memset(ps2pad_clear.pos, 128, sizeof ps2pad_clear.pos);
    // Needs the finished neutral record, as the first poll copies the backup into the working
    // state.
    ps2pad_backup[0] = ps2pad_backup[1] = ps2pad_clear;
    for (int i = 0; i < 2; ++i) {
        ps2PadSlot& ps = ps2slot[i];
        ps.state = ps.phase = ps.port = ps.slot = ps.vib = 0;
        ps.buff = pad_dma_buf[i];
    }
    PADPortOpen(0, 0, &ps2slot[0]);
    PADPortOpen(1, 0, &ps2slot[1]);
    ps2pad_config[0] = ps2pad_config[1] = ps2PadShotConf_Basic;
    for (int i = 0; i < 2; ++i) {
        tarpad_root[i].conn.ps.port = ps2slot[i].port;
        tarpad_root[i].conn.ps.slot = ps2slot[i].slot;
    }
    return 1;
}

void tarPADDestroy() {
    std::memset(tarpad_root, 0, sizeof tarpad_root);
    // Sockets are closed before the libraries shut down, in reverse order of tarPADInit. State 0
    // then makes tarPADRead skip the port.
    for (ps2PadSlot& ps : ps2slot) {
        if (ps.state != 0) scePad2DeleteSocket(ps.socket_id);
        ps.state = 0;
    }
    scePad2End();
    sceDbcEnd();
}

// Thresholds are on the 0..127 scale. tarPADInit overwrites them with the defaults, so call this
// afterwards; pad must be 0 or 1.
void flPADConfigSetULMtoXX(s32 pad, s16 abut_on, s16 ast1_on, s16 ast2_on) {
    ps2pad_config[pad].abut_on = abut_on;
    ps2pad_config[pad].ast1_on = ast1_on;
    ps2pad_config[pad].ast2_on = ast2_on;
}

void update_pad_stick_dir(flPadStick* st, s16 dead_zone) {
    if (st->x == 0 && st->y == 0) {
        st->rad = 0.0f;
    } else {
        // y is negated because raw values grow downwards. The angle runs counterclockwise from
        // right, so up is 90 degrees.
        f32 r = std::atan2(static_cast<f32>(-st->y), static_cast<f32>(st->x));
        if (r < 0.0f) r += 2.0f * static_cast<f32>(M_PI);
        st->rad = r;
    }
    st->ang = static_cast<s16>(360.0f * st->rad / (2.0f * static_cast<f32>(M_PI)));
    s32 pow = static_cast<s32>(std::sqrt(static_cast<f32>(st->x * st->x + st->y * st->y)));
    // A corner such as (127, 127) has length 179 and is capped at 127.
    st->pow = static_cast<s16>(pow > 127 ? 127 : pow);
    if (st->pow < dead_zone) {
        st->x = st->y = st->ang = st->pow = 0;
        st->rad = 0.0f;
    }
}

u32 lever_analog_to_digital(const flPadStick* st) {
    // Half deflection is needed before a stick counts as a direction. At 45 degrees the index is
    // 2, giving 9, up+right.
    if (st->pow < 64) return 0;
    return ps2lever_analog_to_digital[static_cast<s32>(static_cast<f32>(st->ang) / 22.5f) & 15];
}

void tarPADRead() {
    for (s32 port = 0; port < 2; ++port) {
        ps2PadSlot& ps = ps2slot[port];
        if (ps.state == 0) continue;
        PADReadSub(port);
        PADRead_for_PS2(port);
        tarPad& rec = tarpad_root[port];
        rec.conn.ps.vib = ps.vib;
        // Masking to 16 bits leaves room for the stick directions: bits 16-19 for stick 0, 20-23
        // for stick 1.
        rec.sw = etclever_wrong_data[rec.sw & 0xF] | (rec.sw & 0xFFF0);
        // Must precede the direction lookup, which relies on the ang and pow computed here.
        update_pad_stick_dir(&rec.stick[0], ps2pad_config[port].ast1_on);
        update_pad_stick_dir(&rec.stick[1], ps2pad_config[port].ast2_on);
        rec.sw |= lever_analog_to_digital(&rec.stick[0]) << 16;
        rec.sw |= lever_analog_to_digital(&rec.stick[1]) << 20;
    }
}
