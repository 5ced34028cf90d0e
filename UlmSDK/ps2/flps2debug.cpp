/*
 * Queues debug text as character cells and, once per flip, turns them into one packet of textured
 * sprites; it also prints system figures, draws the load meter and runs the fatal error screen.
 * flPrintL appends cells, flPS2DispSystemInfo adds its own through it, and flPS2DebugStrDisp draws
 * and empties the queue, so text has to be printed again for each frame. Packets come from the
 * frame's temporary buffer, and each drawing routine measures the room first and gives up its
 * output when there is too little. flPS2DebugInit must have loaded the font before text can
 * appear.
 */
#include "UlmSDK/ps2/flps2debug.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Host/gs/libgraph.h"
#include "Host/kernel/ee_memory.h"
#include "Host/kernel/ee_time.h"
#include "Host/kernel/host_fatal.h"
#include "UlmSDK/common/memfound.h"
#include "UlmSDK/common/memmgr.h"
#include "UlmSDK/common/mlPAD.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2disp.h"
#include "UlmSDK/ps2/flps2dma.h"
#include "UlmSDK/ps2/flps2packet.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "UlmSDK/ps2/flps2render.h"
#include "UlmSDK/ps2/flps2vram.h"

u32 flDebugTrueTime[4];
// Bit 0 turns on the system figures, bit 1 the load meter; flPS2DebugInit sets both.
u32 flDebugFlag;
u32 flDebugStrHan;
u32 flDebugStrCtr;
u32 flDebugStrCol;
u32 flDebugStrX;
u32 flDebugStrY;
u32 flhDebugStr;

namespace {

flDebugStrCell* cells() { return static_cast<flDebugStrCell*>(flPS2GetSystemBuffAdrs(flDebugStrHan)); }

// The register holds inclusive edges, hence the minus 1: 512 by 448 gives right edge 511 at bit 16
// and lower edge 447 at bit 48, with left and top 0.
u64 fullScissor() { return static_cast<u64>(flWidth - 1) << 16 | static_cast<u64>(flHeight - 1) << 48; }

u32 timer0() { return eeTimerReadCount(0); }

// Bytes of the frame's temporary buffer left from the next 16-byte boundary.
u32 tmpBuffRoom() {
    const FL_PS2_STATE& st = flPs2State;
    // With the next free byte at 0x1004 and the end at 0x1100, the start moves to 0x1010 and 0xF0
    // bytes remain. A start at or past the end gives 0, where the unsigned difference could wrap
    // to a huge room.
    const u32 start = (st.SystemTmpBuffNow + 15) & ~15u;
    return st.SystemTmpBuffEndAdrs > start ? st.SystemTmpBuffEndAdrs - start : 0;
}

constexpr u32 kTex1PacketBytes = 3 * 16;   // one context register
constexpr u32 kOverlayHeadBytes = 9 * 16;  // DMA tag, register tag and six registers, the list's tag
// Six 64-bit words per character: colour, two pairs of texture and screen corner, and a filler.
constexpr u32 kOverlayCellBytes = 3 * 16;
// Chain tag, register tag, two registers, sprite tag, and four quadwords for two bars of four
// words each.
constexpr u32 kProbarBytes = 9 * 16;

}  // namespace

void flPS2DebugInit() {
    flSetDebugMode(3);
    std::memset(flDebugSysMem, 0, sizeof flDebugSysMem);
    flDebugSysMemHandleNum = 0;
    flDebugSysMemEtc = flDebugSysMemTexture = flDebugSysMemClay = flDebugSysMemMotion = 0;
    flDebugStrHan = flPS2GetSystemMemoryHandle(static_cast<s32>(kDebugStrCells * sizeof(flDebugStrCell)), 1);
    flhDebugStr = flCreateTextureFromFile("IOP\\FONT8_8.TM2", 4);
    if (flhDebugStr == 0) hostFatalStop("flPS2DebugInit: the debug font IOP\\FONT8_8.TM2 cannot be read");
    flPrintColor(0xFFFFFFFF);
    flPS2DebugStrClear();
}

// Positions are in characters of 8 by 8 pixels. Text beyond 512 characters is cut, and cells
// beyond kDebugStrCells are dropped while the result stays 1.
s32 flPrintL(s32 posi_x, s32 posi_y, const char* format, ...) {
    char text[513];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    flDebugStrCell* c = cells();
    // Before the debug text is set up there is nowhere to queue it.
    if (c == nullptr) return 0;
    for (s32 i = 0; text[i] != '\0' && flDebugStrCtr < kDebugStrCells; ++i) {
        u8 ch = static_cast<u8>(text[i]);
        // Spaces and codes below 16 take up a column but no cell. A line feed is one of them, so
        // it does not start a new line.
        if (ch < 16 || ch == ' ') continue;
        c[flDebugStrCtr++] = flDebugStrCell{static_cast<u16>((posi_x + i) * 8), static_cast<u16>(posi_y * 8), ch,
                                            flDebugStrCol};
    }
    return 1;
}

s32 flPrintColor(u32 col) {
    u32 a = col >> 24;
    // Full alpha maps to 128, the chip's value for 1.0, where plain halving would give 127. The
    // mask below removes bits that the shift carries into the neighbouring channel, so 0xFFFFFFFF
    // becomes 0x807F7F7F.
    a = a == 255 ? 128 : a / 2;
    flDebugStrCol = a << 24 | ((col >> 1) & 0x7F7F7F);
    return 1;
}

s32 flSetDebugMode(u32 flag) {
    flDebugFlag = flag;
    return 1;
}

// Only the counters go back to 0; old cells stay in memory until new text overwrites them.
void flPS2DebugStrClear() { flDebugStrCtr = flDebugStrX = flDebugStrY = 0; }

s32 flPS2DebugStrDisp() {
    const FL_PS2_STATE& st = flPs2State;
    s32 result = 0;
    if (flhDebugStr == 0) {  // only while a test has taken the font away
        flPS2DebugStrClear();
        return 0;
    }
    // Too little room for the filter's packet and the overlay's head: the
    // overlay is dropped, as it is when the cells do not fit. Asking for the
    // room anyway would stop the program from inside its own error screen.
    if (tmpBuffRoom() < kTex1PacketBytes + kOverlayHeadBytes) {
        flPS2DebugStrClear();
        return 0;
    }
    flReloadTexture(1, &flhDebugStr);
    flPS2SendRenderState_TEX1(0x10000, 1);
    // Measured a second time because the filter packet sent above has taken its share of the
    // buffer.
    const u32 room = tmpBuffRoom();
    u64 texA, tex1, tex0, clamp, mip1, mip2;
    if (room >= kOverlayHeadBytes && flPS2SetTextureRegister(flhDebugStr, &texA, &tex1, &tex0, &clamp, &mip1, &mip2, 0x20000)) {
        // A room of 1000 bytes holds (1000 - 144) / 48 = 17 cells. They need 8 + 17 * 3 = 59
        // quadwords after the chain tag, 960 bytes in all; later cells are left out.
        u32 n = (room - kOverlayHeadBytes) / kOverlayCellBytes;
        if (n > flDebugStrCtr) n = flDebugStrCtr;
        u32 qwc = 7 + 1 + n * 3;
        auto* q = static_cast<u128*>(flPS2GetSystemTmpBuff(static_cast<s32>((qwc + 1) * 16), 16));
        flPS2DmaAddEndTag(q, static_cast<s32>(qwc), 1);
        flPS2DmaSetVifCodes(q, kVifFlushA, kVifDirectHL | qwc);
        q[1].lo = gsGifTagLo(6, 1, 0, 0, kGifPacked, 1);
        q[1].hi = GIF_AD;
        flPS2PacketAD(&q[2], 0, GS_TEX1_2);
        flPS2PacketAD(&q[3], 0x3000F, GS_TEST_2);
        flPS2PacketAD(&q[4], fullScissor(), GS_SCISSOR_2);
        flPS2PacketAD(&q[5], tex0, GS_TEX0_2);
        flPS2PacketAD(&q[6], clamp, GS_CLAMP_2);
        flPS2PacketAD(&q[7], 0x316, GS_PRIM);
        // In register list mode two 64-bit words share a quadword, so six registers per loop make
        // each cell exactly three quadwords. The sixth register is a filler that sets nothing.
        q[8].lo = gsGifTagLo(n, 1, 0, 0, kGifReglist, 6);
        q[8].hi = GS_RGBAQ | GS_UV << 4 | GS_XYZ2 << 8 | GS_UV << 12 | GS_XYZ2 << 16 | 0xEull << 20;
        auto* w = reinterpret_cast<u64*>(q + 9);
        const flDebugStrCell* c = cells();
        u32 z = static_cast<u32>(st.ZBuffMax);
        for (u32 i = 0; i < n; ++i) {
            // The font texture has 16 glyphs of 8 by 8 texels in a row: code 65 lies at u = 8, v =
            // 32. Texture coordinates go out in sixteenths of a texel, hence the factor 16 below.
            u32 u = (c[i].code % 16) * 8, v = (c[i].code / 16) * 8;
            *w++ = flPS2PacketRGBA(c[i].col);
            *w++ = static_cast<u64>(u * 16) | static_cast<u64>(v * 16) << 16;
            *w++ = flPS2PacketXYZ(st.D2dOffsetX + c[i].x, st.D2dOffsetY + c[i].y, z);
            *w++ = static_cast<u64>((u + 8) * 16) | static_cast<u64>((v + 8) * 16) << 16;
            *w++ = flPS2PacketXYZ(st.D2dOffsetX + c[i].x + 8, st.D2dOffsetY + c[i].y + 8, z);
            *w++ = 0;
        }
        result = flPS2DmaQueuePacket(4, q, q);
    }
    flPS2DebugStrClear();
    return result;
}

void flPS2DispSystemInfo(s32 x, s32 y) {
    const FL_PS2_STATE& st = flPs2State;
    if (flDebugFlag & 1) {
        const f64 mib = 1024.0 * 1024.0;
        // The stored colour is already halved, so it is saved raw and put back directly; passing
        // it through flPrintColor would halve it again.
        u32 col = flDebugStrCol;
        flPrintColor(0xFFFFFFFF);
        flPrintL(x, y++, "USR MEM = %fMB", flGetSpace() / mib);
        flPrintL(x, y++, "SYS MEM = %fMB / %fMB / %08x", mflGetFreeSpace() / mib, mflGetSpace() / mib,
                 flDebugSysMemHandleNum);
        flPrintL(x, y++, "0x%08x, 0x%08x, 0x%08x, 0x%08x", flDebugSysMemEtc, flDebugSysMemTexture,
                 flDebugSysMemClay, flDebugSysMemMotion);
        flPrintL(x, y++, "VRAM = %d / %d, DMA = %d/%d, FPS = %d", flPS2GetVramSize(),
                 static_cast<s32>(0x4000 - st.TextureStartAdrs), flDebugDINum, flDebugAQNum, st.FrameCount);
        flPrintL(x, y++, "TH = %d, %d", flCTNum, flVramNum);
        flPrintL(x, y++, "PH = %d", flPTNum);
        flPrintL(x, y++, "CLAY = %d", flClayNum);
        flPrintL(x, y++, "EC = %d, %d", 0, 0);
        flPrintL(x, y++, "RT = %d", flDebugRTNum);
        flPrintL(x, y++, "UT = %d", 0);
        flPrintL(x, y++, "MC = %d", 0);
        flPrintL(x, y++, "VERT = %d", 0);
        flPrintL(x, y++, "POLY = %d", 0);
        flPrintL(x, y++, "MATERIAL = %d", 0);
        flPrintL(x, y++, "MICRO CODE = %d SIZE = %d", st.NowVu1Code, st.NowVu1Size);
        flPrintL(x, y++, "TIME = %d, %d, %d, %d, %d", flDebugTrueTime[0], flDebugTrueTime[1], flDebugTrueTime[2],
                 flDebugTrueTime[3], flDebugEndRenderTime);
        flPrintL(x, y++, "FREE TIME = %d, %d, %d, %d", 0, 0, 0, 0);
        flPrintL(x, y++, "RENDER SIZE = 0x%08x", st.SystemTmpBuffNow - st.SystemTmpBuffStartAdrs);
        flDebugStrCol = col;
    }
    if (flDebugFlag & 2) flPS2DrawProbar();
    // Cleared even when both displays are off. flFlip calls this routine only for flag 0, so after
    // other flips the counts keep adding up.
    flDebugAQNum = flDebugDINum = flDebugRTNum = 0;
}

void flPS2DrawProbar() {
    const FL_PS2_STATE& st = flPs2State;
    if (tmpBuffRoom() < kProbarBytes) return;
    auto* q = static_cast<u128*>(flPS2GetSystemTmpBuff(static_cast<s32>(kProbarBytes), 16));
    flPS2DmaAddEndTag(q, 8, 1);
    flPS2DmaSetVifCodes(q, kVifFlushA, kVifDirectHL | 8);
    q[1].lo = gsGifTagLo(2, 1, 0, 0, kGifPacked, 1);
    q[1].hi = GIF_AD;
    flPS2PacketAD(&q[2], 0x3000F, GS_TEST_2);
    flPS2PacketAD(&q[3], fullScissor(), GS_SCISSOR_2);
    // Two blended, untextured sprites in context 2: main processor time
    // (red) and the time the chip finished its last list (blue).
    q[4].lo = gsGifTagLo(2, 1, 1, 0x246, kGifReglist, 4);
    q[4].hi = GS_RGBAQ | GS_XYZ2 << 4 | GS_XYZ2 << 8 | GS_NOP << 12;
    auto* w = reinterpret_cast<u64*>(q + 5);
    struct Bar {
        u32 rgba;
        s32 x;
        u32 time;
    };
    // Bars are 8 pixels wide and two lines high per timer tick, so 100 ticks reach 200 lines down;
    // the scissor cuts what goes below the screen.
    const Bar bars[2] = {{0xFF0000FFu, 0, flDebugTrueTime[2]}, {0xFFFF0000u, 8, flDebugEndRenderTime}};
    for (const Bar& b : bars) {
        *w++ = b.rgba;
        *w++ = flPS2PacketXYZ(st.D2dOffsetX + b.x, st.D2dOffsetY, 0);
        *w++ = flPS2PacketXYZ(st.D2dOffsetX + b.x + 8, st.D2dOffsetY + static_cast<s32>(b.time) * 2, 0);
        *w++ = 0;
    }
    flPS2DmaQueuePacket(4, q, q);
}

// No load checks are recorded, so the meter has no extra entries to clear.
void flPS2LoadCheckFlush() {}

// Counts 240 timer ticks to a sixtieth of a second, so 120 ticks give about 8.33 milliseconds.
// flFlip restarts the timer, which makes this the time since the last flip, not since start-up.
f64 flGetSystemTime() { return timer0() * 1000.0 / 60.0 / 240.0; }

// flBeginRender and flEndRender fill the first two time stamps of a frame, flFlip the other two.
s32 flBeginRender() {
    flDebugTrueTime[0] = timer0();
    flPs2State.SystemStatus = 1;
    return 1;
}

s32 flEndRender() {
    flDebugTrueTime[1] = timer0();
    flPs2State.SystemStatus = 2;
    return 1;
}

void flPS2SystemError(s32, const char* format, ...) {
    char message[512];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(message, sizeof message, format, ap);
    va_end(ap);
    // The host hears of the stop first: a test ends here, a run ends after
    // the screen has been shown.
    hostFatal(message);
    flFlip(0);
    for (;;) {
        // Printed anew on each pass because a flip empties the text queue. The message goes
        // through "%s" so that a percent sign in it is not taken as a format.
        flPrintL(10, 20, "%s", message);
        flSetRenderState(FLRENDER_BACKCOLOR, 0x00FF0000);
        flFlip(0);
        flPADGetALL();
    }
}
