/*
 * Copies each pad's driver state into flpad_root and derives button edges, hold counters and
 * repeat flags from it. flPADInitialize comes first; then flPADGetALL runs once per frame, because
 * each call advances the counters, and flPADSetRepeatSw follows it to add repeats to that frame's
 * fresh presses.
 */
#include "UlmSDK/common/mlPAD.h"

#include <cstring>

#include "UlmSDK/ps2/ps2PAD.h"

flPad flpad_root[2];
flPad* flpad_adr[1];
flPadConfig flpad_config[2];

namespace {
constexpr flPadConfig makeBasicConfig() {
    flPadConfig c{};
    // Inputs 0 to 23 map to themselves; the rest get 24, the index of the zero mask in
    // flpad_io_map.
    for (int i = 0; i < 32; ++i) c.conf_sw[i] = static_cast<u8>(i < 24 ? i : 24);
    c.abut_on = 8;
    c.ast1_on = 48;
    c.ast2_on = 48;
    return c;
}

constexpr u32 kInputs = 24;

void flupdate_pad_button_data(flPad* pad, u32 sw) {
    pad->sw_old = pad->sw;
    pad->sw = sw;
    // With the old state 0011 and the new one 0110, sw_new is 0100, sw_off 0001 and sw_chg 0101.
    pad->sw_new = pad->sw & ~pad->sw_old;
    pad->sw_off = pad->sw_old & ~pad->sw;
    pad->sw_chg = pad->sw_new | pad->sw_off;
}

void flupdate_pad_on_cnt(flPad* pad) {
    for (u32 n = 0; n < kInputs; ++n) {
        flPadRepeat& r = pad->rpsw[n];
        if (pad->sw & flpad_io_map[n]) {
            if (r.press < 255) ++r.press;
        } else {
            r.press = 0;
            r.sw_up = 0;
        }
    }
}
}  // namespace

const flPadConfig fltpad_config_basic = makeBasicConfig();
const u32 flpad_io_map[25] = {
    1u << 0,  1u << 1,  1u << 2,  1u << 3,  1u << 4,  1u << 5,  1u << 6,  1u << 7,  1u << 8,
    1u << 9,  1u << 10, 1u << 11, 1u << 12, 1u << 13, 1u << 14, 1u << 15, 1u << 16, 1u << 17,
    1u << 18, 1u << 19, 1u << 20, 1u << 21, 1u << 22, 1u << 23, 0,
};

// adrs must be aligned for u32. A size of 10 clears two words, then two single bytes.
void flpad_ram_clear(void* adrs, u32 size) {
    auto* words = static_cast<u32*>(adrs);
    u32 n = size / 4;
    for (u32 i = 0; i < n; ++i) words[i] = 0;
    auto* bytes = static_cast<u8*>(adrs) + n * 4;
    for (u32 i = 0; i < size % 4; ++i) bytes[i] = 0;
}

void flPADWorkClear() { flpad_ram_clear(flpad_root, sizeof flpad_root); }

void flPADConfigSet(const flPadConfig* config, s32 pad) {
    flpad_config[pad] = *config;
    flPADConfigSetULMtoXX(pad, config->abut_on, config->ast1_on, config->ast2_on);
}

s32 flPADInitialize() {
    s32 result = tarPADInit();
    flPADWorkClear();
    flpad_adr[0] = flpad_root;
    flPADConfigSet(&fltpad_config_basic, 0);
    flPADConfigSet(&fltpad_config_basic, 1);
    return result;
}

void flPADDestroy() { tarPADDestroy(); }

void flPADGetALL() {
    tarPADRead();
    for (int i = 0; i < 2; ++i) {
        flPad* pad = &flpad_root[i];
        const tarPad& t = tarpad_root[i];
        pad->state = t.state;
        pad->anstate = t.anstate;
        pad->kind = t.kind;
        pad->conn = t.conn;
        pad->stick[0] = t.stick[0];
        pad->stick[1] = t.stick[1];
        std::memcpy(pad->anshot, t.anshot, sizeof pad->anshot);
        flupdate_pad_button_data(pad, t.sw);
        // Reads pad->sw, so the button update has to come first.
        flupdate_pad_on_cnt(pad);
        pad->sw_repeat = pad->sw_new;
    }
}

// ctr and times must be at least 1: times is a divisor, and a ctr of 0 would be met even by an
// input that is not held.
void flPADSetRepeatSw(flPad* pad, u32 mask, u8 ctr, u8 times) {
    for (u32 n = 0; n < kInputs; ++n) {
        if (!(mask & flpad_io_map[n])) continue;
        flPadRepeat& r = pad->rpsw[n];
        if (r.sw_up >= times) r.sw_up = static_cast<u8>(times - 1);
        // The wait shrinks with each repeat: ctr 20 and times 4 give 20, 15, 10 and 5 frames, then
        // 5 for the rest of the hold because sw_up is capped at times - 1.
        u8 threshold = static_cast<u8>(ctr - (ctr / times) * r.sw_up);
        if (r.press >= threshold) {
            r.press = 0;
            r.sw_up = static_cast<u8>(r.sw_up + 1);
            pad->sw_repeat |= flpad_io_map[n];
        }
    }
}
