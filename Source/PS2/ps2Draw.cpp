/*
 * Builds one GS packet that redraws the 384 x 224 game picture at display size, when the flag is
 * on. The picture is first copied into the depth buffer's memory, then the frame is cleared to
 * black, and last the copy is drawn back as a textured sprite. That order matters, since source
 * and target are the same frame buffer.
 */
#include "Source/PS2/ps2Draw.h"

#include "Host/gs/libgraph.h"
#include "Source/Game/flow/UlmMain.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2disp.h"
#include "UlmSDK/ps2/flps2dma.h"
#include "UlmSDK/ps2/flps2packet.h"
#include "UlmSDK/ps2/flps2etc.h"

s32 VX9toPS2DrawFlag;
s32 FilterMode;

void VX9toPS2DrawOn() { VX9toPS2DrawFlag = 1; }
void VX9toPS2DrawOff() { VX9toPS2DrawFlag = 0; }
s32 getVX9toFullScreenDrawFlag() { return VX9toPS2DrawFlag; }

void VX9toPS2Draw() {
    // Read before the flag is tested, so FilterMode follows screen_mode even on frames that draw
    // nothing.
    FilterMode = sys_w.screen_mode;
    if (!VX9toPS2DrawFlag) return;
    const FL_PS2_STATE& s = flPs2State;
    // 336 bytes are 21 quadwords: q[0] for the tag and its VIF codes, then the 20 that both counts
    // below announce. Adding a register means changing all three.
    auto* q = static_cast<u128*>(flPS2GetSystemTmpBuff(336, 16));
    flPS2DmaAddEndTag(q, 20, 1);
    flPS2DmaSetVifCodes(q, 0, kVifDirectHL | 20);
    // The game picture goes aside into the depth buffer's memory.
    q[1].lo = gsGifTagLo(6, 0, 0, 0, kGifPacked, 1);
    q[1].hi = GIF_AD;
    // The low bit of the sum picks the buffer: Dbi 1 with a cancel flag of 0 reads FrameBuffAdrs1,
    // with 1 FrameBuffAdrs0.
    u32 src = ((s.Dbi + flPS2FlipCancelFlag) & 1) ? s.FrameBuffAdrs1 : s.FrameBuffAdrs0;
    flPS2PacketAD(&q[2], 0, GS_TEXFLUSH);
    flPS2PacketAD(&q[3],
       static_cast<u64>(src) | static_cast<u64>(s.DispWidth / 64) << 16 | static_cast<u64>(s.FrameBuffForm) << 24 |
           static_cast<u64>(s.ZBuffAdrs) << 32 | static_cast<u64>(384 / 64) << 48 |
           static_cast<u64>(s.FrameBuffForm) << 56,
       GS_BITBLTBUF);
    flPS2PacketAD(&q[4], 0, GS_TRXPOS);
    flPS2PacketAD(&q[5], 384 | static_cast<u64>(224) << 32, GS_TRXREG);
    flPS2PacketAD(&q[6], 2, GS_TRXDIR);
    // Colour only from here on: the alpha test always fails into the frame.
    flPS2PacketAD(&q[7], 0x31001, GS_TEST_1);
    // The whole buffer black.
    q[8].lo = gsGifTagLo(1, 0, 0, 0, kGifReglist, 4);
    q[8].hi = GS_PRIM | GS_RGBAQ << 4 | GS_XYZ2 << 8 | GS_XYZ2 << 12;
    // A plain sprite; a depth write here would land on the copy.
    q[9].lo = 6;
    q[9].hi = 0;
    q[10].lo = flPS2PacketXYZ(s.D2dOffsetX, s.D2dOffsetY, 0);
    q[10].hi = flPS2PacketXYZ(s.D2dOffsetX + s.DispWidth, s.D2dOffsetY + s.DispHeight, 0);
    // The copy as a texture, drawn over the buffer scaled by the display size.
    q[11].lo = gsGifTagLo(5, 0, 0, 0, kGifPacked, 1);
    q[11].hi = GIF_AD;
    flPS2PacketAD(&q[12], 0, GS_TEXFLUSH);
    flPS2PacketAD(&q[13],
       static_cast<u64>(s.ZBuffAdrs) | static_cast<u64>(6) << 14 | static_cast<u64>(s.FrameBuffForm) << 20 |
           static_cast<u64>(9) << 26 | static_cast<u64>(8) << 30,
       GS_TEX0_1);
    // FilterMode 1 gives 0x60, linear both ways; 0 gives nearest.
    flPS2PacketAD(&q[14], static_cast<u64>(FilterMode * 0x20 + FilterMode * 0x40), GS_TEX1_1);
    flPS2PacketAD(&q[15], 0x80 | static_cast<u64>(0x80) << 32, GS_TEXA);
    flPS2PacketAD(&q[16], 2 | 2 << 2 | static_cast<u64>(383) << 14 | static_cast<u64>(223) << 34, GS_CLAMP_1);
    q[17].lo = gsGifTagLo(1, 1, 0, 0, kGifReglist, 6);
    q[17].hi = GS_PRIM | GS_RGBAQ << 4 | GS_UV << 8 | GS_XYZ2 << 12 | GS_UV << 16 | GS_XYZ2 << 20;
    // A width of 512 at 90 per cent gives sw 460 and ox 26, leaving black borders.
    s32 sw = s.DispWidth * Disp_Size_H / 100, sh = s.DispHeight * Disp_Size_V / 100;
    s32 ox = (s.DispWidth - sw) / 2, oy = (s.DispHeight - sh) / 2;
    q[18].lo = 0x156;
    q[18].hi = 0x80808080;
    // UVs are in sixteenths of a texel, so 8 is half a texel and 6152 is 384 * 16 + 8.
    q[19].lo = 8 | static_cast<u64>(8) << 16;
    q[19].hi = flPS2PacketXYZ(1792 + ox, 1824 + oy, 0);
    q[20].lo = 6152 | static_cast<u64>(3592) << 16;
    q[20].hi = flPS2PacketXYZ(1792 + ox + sw, 1824 + oy + sh, 0);
    flPS2DmaQueuePacket(4, q, q);
}
