/*
 * Stores values byte by byte, low byte first, so an image does not depend on the machine's byte
 * order or struct padding. Writer and reader advance a bare pointer, so the caller must supply a
 * large enough buffer.
 */
#pragma once
// Little-endian field-by-field writing and reading of the stored images
// (settings sets, replays), and the pad record both of them hold.
#include <cstddef>
#include <cstring>

#include "Source/Game/flow/settings.h"
#include "UlmSDK/common/types.h"

struct LeWriter {
    u8* p;
    void u8_(u8 v) { *p++ = v; }
    void s8_(s8 v) { *p++ = static_cast<u8>(v); }
    void u16_(u16 v) {
        u8_(static_cast<u8>(v));
        u8_(static_cast<u8>(v >> 8));
    }
    void s16_(s16 v) { u16_(static_cast<u16>(v)); }
    // 0x12345678 goes out as 78 56 34 12.
    void u32_(u32 v) {
        u16_(static_cast<u16>(v));
        u16_(static_cast<u16>(v >> 16));
    }
    void zero(u32 n) {
        while (n--) u8_(0);
    }
    template <size_t N>
    void bytes(const u8 (&a)[N]) {
        std::memcpy(p, a, N);
        p += N;
    }
};

struct LeReader {
    const u8* p;
    u8 u8_() { return *p++; }
    s8 s8_() { return static_cast<s8>(*p++); }
    u16 u16_() {
        // The low half is read in its own statement because C++ leaves the operand order of |
        // open.
        u16 lo = u8_();
        return static_cast<u16>(lo | (u8_() << 8));
    }
    s16 s16_() { return static_cast<s16>(u16_()); }
    u32 u32_() {
        u32 lo = u16_();
        return lo | (static_cast<u32>(u16_()) << 16);
    }
    void skip(u32 n) { p += n; }
    template <size_t N>
    void bytes(u8 (&a)[N]) {
        std::memcpy(a, p, N);
        p += N;
    }
};

inline void write_pad(LeWriter& w, const PAD_INFOR& pad) {
    for (u8 s : pad.Shot) w.u8_(s);
    w.u8_(pad.Vibration);
    w.bytes(pad.free);
}

// Must read the fields in the order write_pad stores them.
inline void read_pad(LeReader& r, PAD_INFOR& pad) {
    for (u8& s : pad.Shot) s = r.u8_();
    pad.Vibration = r.u8_();
    r.bytes(pad.free);
}
