/*
 * Checks how DMA packets are built, joined into chains and sent. A packet is laid out in the
 * frame's temporary buffer and added to the VIF1 queue, which may rewrite the closing tag of the
 * previous packet so that it leads on to the new one instead of taking another entry. The tests
 * therefore look at both the entry count and the tags left in memory. A flip or a send moves on to
 * the other of two lists.
 */
#include <cstring>
#include <fstream>
#include <iterator>

#include "started_console.h"

namespace {

using PacketListTest = StartedConsoleTest;

// Tag ids that occur here: 0 REFE, 1 CNT, 2 NEXT, 3 REF, 7 END. REFE and END close a chain; the
// others carry on.
u32 tagId(const u128& t) { return (static_cast<u32>(t.lo) >> 28) & 7; }
u32 tagQwc(const u128& t) { return static_cast<u32>(t.lo) & 0xFFFF; }
bool tagIrq(const u128& t) { return (static_cast<u32>(t.lo) >> 31) != 0; }
u32 tagAddr(const u128& t) { return static_cast<u32>(t.lo >> 32); }

// A one-register primitive-style packet in this frame's buffer.
u128* smallPacket() {
    // Three quadwords: the tag, a GIF tag and one register write. The tag's count of 2 leaves out
    // the tag itself.
    auto* q = static_cast<u128*>(flPS2GetSystemTmpBuff(48, 16));
    flPS2DmaAddEndTag(q, 2, 1);
    flPS2DmaSetVifCodes(q, 0x13000000, 0x51000002);
    q[1].lo = gsGifTagLo(1, 1, 0, 0, kGifPacked, 1);
    q[1].hi = GIF_AD;
    q[2].lo = 0;
    q[2].hi = GS_TEXFLUSH;
    return q;
}

TEST_F(PacketListTest, TagBuildersWriteTheirWords) {
    u128 t;
    EXPECT_EQ(flPS2DmaAddCntTag(&t, 6, 0), &t + 1);
    EXPECT_EQ(static_cast<u32>(t.lo), 0x10000006u);
    flPS2DmaAddEndTag(&t, 19, 1);
    EXPECT_EQ(static_cast<u32>(t.lo), 0xF0000013u);
    // The upper half, where the VIF codes go, is expected to be zero, so the codes are set after
    // the tag, as smallPacket does.
    EXPECT_EQ(t.hi, 0u);
    flPS2DmaAddRefTag(&t, 28672, 0x00123450, 0);
    EXPECT_EQ(static_cast<u32>(t.lo), 0x30007000u);
    EXPECT_EQ(tagAddr(t), 0x00123450u);
    flPS2DmaAddRefeTag(&t, 4, 0x70000100, 1);
    EXPECT_EQ(static_cast<u32>(t.lo), 0x80000004u);
    EXPECT_EQ(tagAddr(t), 0x80000100u);  // scratch-pad bit
    // Writes the whole quadword: the REFE tag built just above is gone from the low half, and only
    // the DIRECTHL code remains, in the top word.
    flPS2VIF1CodeAddDirectHL(&t, 7);
    EXPECT_EQ(t.lo, 0u);
    EXPECT_EQ(t.hi, 0x5100000700000000ull);
}

TEST_F(PacketListTest, ConsecutivePacketsJoinIntoOneEntry) {
    flFlip(0);
    u32 before = queuedEntries();
    u128* a = smallPacket();
    u128* b = smallPacket();
    // The two pointers are the packet's first tag and its closing tag, the one a later join
    // rewrites. In a packet with a single tag they are the same.
    ASSERT_EQ(flPS2DmaQueuePacket(4, a, a), 0);
    ASSERT_EQ(flPS2DmaQueuePacket(4, b, b), 0);
    // The frame-start packet was queued first; the first small packet
    // joined it, and the second joined the first.
    EXPECT_EQ(queuedEntries(), before);
    // The END of the first packet is now a NEXT to the second. Its count is kept, but its
    // interrupt bit is cleared, so only the end of the joined chain raises one.
    EXPECT_EQ(tagId(a[0]), 2u);
    EXPECT_FALSE(tagIrq(a[0]));
    EXPECT_EQ(tagAddr(a[0]), eePhys(b));
    EXPECT_EQ(tagQwc(a[0]), 2u);
    EXPECT_EQ(tagId(b[0]), 7u);
    EXPECT_TRUE(tagIrq(b[0]));
}

TEST_F(PacketListTest, ImageLoadJoinsItsEndPacketAsRefThenEnd) {
    flFlip(0);
    u32 before = queuedEntries();
    ASSERT_EQ(before, 1u);  // the frame-start packet
    auto* pixels = static_cast<u8*>(eeMemalign(16, 64 * 4 * 4));
    s32 bytes = flPS2VIF1CalcLoadImageSize(64 * 4 * 4) + flPS2VIF1CalcEndLoadImageSize();
    EXPECT_EQ(bytes, 128 + 64);
    auto* q = static_cast<u128*>(flPS2GetSystemTmpBuff(bytes, 16));
    u128* last = flPS2VIF1MakeLoadImage(q, 1, pixels, 64 * 4 * 4, 8960, 1, 0, 0, 0, 64, 4);
    ASSERT_EQ(last, q + 7);
    // The load fills 8 quadwords, so the end packet starts at q + 8, right behind the closing tag
    // at q + 7. That place is required: after a REF's data the DMA goes on with the quadword
    // following the tag.
    flPS2VIF1MakeEndLoadImage(q + 8, 1);
    // The frame-start packet's END becomes NEXT to the load, the load's
    // REFE becomes REF into the end packet: no new entry.
    flPS2DmaAddQueue2(0, (1u << 28) | eePhys(q), eePhys(last), &flPs2VIF1Control);
    flPS2DmaAddQueue2(0, eePhys(q + 8), eePhys(q + 8), &flPs2VIF1Control);
    EXPECT_EQ(queuedEntries(), before);
    const u128& start = packetOf(entry(0))[0];
    EXPECT_EQ(tagId(start), 2u);
    EXPECT_FALSE(tagIrq(start));
    EXPECT_EQ(tagAddr(start), eePhys(q));
    EXPECT_EQ(tagId(*last), 3u);  // REFE became REF, flag dropped
    EXPECT_FALSE(tagIrq(*last));
    EXPECT_EQ(tagQwc(*last), 64u);
    EXPECT_EQ(tagId(q[8]), 7u);
    eeFree(pixels);
}

TEST_F(PacketListTest, TypeOneJoinsButIsNotJoined) {
    flFlip(0);
    u32 before = queuedEntries();
    u128* a = smallPacket();
    u128* b = smallPacket();
    flPS2DmaAddQueue2(1, (4u << 28) | eePhys(a), eePhys(a), &flPs2VIF1Control);
    EXPECT_EQ(queuedEntries(), before);
    // The type 1 packet joined the entry before it, yet this one has to open a new entry, and the
    // first packet keeps its END tag.
    flPS2DmaAddQueue2(0, (4u << 28) | eePhys(b), eePhys(b), &flPs2VIF1Control);
    EXPECT_EQ(queuedEntries(), before + 1);
    EXPECT_EQ(tagId(a[0]), 7u);
}

TEST_F(PacketListTest, FullListDropsAndTheFlipLogsTheCount) {
    FLPS2DmaControl& d = flPs2VIF1Control;
    u32 k = static_cast<u32>(flPs2State.SystemIndex);
    u128* p = smallPacket();
    d.queue_ctr[k] = d.queue_size;  // as if 4096 entries were waiting
    // With no previous packet to join, both adds need an entry of their own, and the full list has
    // none.
    d.old_queue_data = d.old_endtag = 0;
    EXPECT_EQ(flPS2DmaAddQueue2(2, (4u << 28) | eePhys(p), eePhys(p), &d), -1);
    EXPECT_EQ(flPS2DmaAddQueue2(2, (4u << 28) | eePhys(p), eePhys(p), &d), -1);
    // Empties the list again before the flip, which would otherwise try to send the pretended 4096
    // entries.
    d.queue_ctr[k] = 0;
    d.queue_ptr0[k] = d.queue_ptr1[k] = 0;
    flFlip(0);
    std::ifstream log(save() / "ulmout.txt");
    std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("2 packets dropped\r\n"), std::string::npos) << all;
}

TEST_F(PacketListTest, ZeroPacketWordIsFatal) {
    try {
        flPS2DmaAddQueue2(0, 0, 0, &flPs2VIF1Control);
        // Reached only if the call returns; the zero word has to raise the fatal error instead.
        FAIL();
    } catch (const HostFatalError& e) {
        EXPECT_STREQ(e.what(), "ERROR flPS2DmaAddQueue2 flps2dma");
    }
}

TEST_F(PacketListTest, EmptyListIsNotStarted) {
    flFlip(0);
    flFlip(0);
    FLPS2DmaControl& d = flPs2VIF1Control;
    sceDmaChan* c = flPs2State.DmaChan[1];
    const u32 sends = c->sends;
    const u64 gif = hostDmaGifQuadwords();
    const s32 k = flPs2State.SystemIndex;
    // Take this frame's list away: the send has nothing to start.
    d.queue_ctr[k] = 0;
    // Equal pointers and a zero count make the list empty. flPS2DmaSend is then called directly,
    // not through flFlip, so no frame-start packet gets in.
    d.queue_ptr0[k] = d.queue_ptr1[k];
    flPS2DmaSend();
    EXPECT_EQ(c->sends, sends);
    EXPECT_EQ(hostDmaGifQuadwords(), gif);
    // It still hands over to the other list, with nothing left to join.
    EXPECT_EQ(flPs2State.SystemIndex, k ^ 1);
    // Clearing these keeps the next packet from being chained to one in the list just left; it
    // opens an entry of its own below.
    EXPECT_EQ(d.old_queue_data, 0u);
    EXPECT_EQ(d.old_endtag, 0u);
    // The wait returns at once, without a VSync, and leaves the list now
    // being filled alone.
    u128* p = smallPacket();
    ASSERT_EQ(flPS2DmaQueuePacket(4, p, p), 0);
    ASSERT_EQ(queuedEntries(), 1u);
    const u64 vsyncs = eeVSyncCount();
    flPS2DmaWait();
    EXPECT_EQ(eeVSyncCount(), vsyncs);
    EXPECT_EQ(c->sends, sends);
    EXPECT_EQ(queuedEntries(), 1u);
    EXPECT_EQ(d.queue_ctr[k], 0u);
}

TEST_F(PacketListTest, LargeImageLoadsInTwoSlices) {
    auto* q = static_cast<u128*>(flPS2GetSystemTmpBuff(flPS2VIF1CalcLoadImageSize(0x80000), 16));
    // Two slices of 8 quadwords each, 2 x 8 x 16 = 256 bytes. The pixels are referred to by
    // address and take no room here.
    EXPECT_EQ(flPS2VIF1CalcLoadImageSize(0x80000), 256);
    auto* data = static_cast<u8*>(eeMemalign(16, 0x80000));
    u128* last = flPS2VIF1MakeLoadImage(q, 1, data, 0x80000, 8960, 8, 0, 0, 0, 512, 256);
    EXPECT_EQ(last, q + 15);
    struct Slice {
        int at;
        u32 row, rows, tag_id, qwc;
        bool irq;
        u32 data_offset;
    };
    // 0x80000 bytes are 32768 quadwords, one more than the 15-bit loop count of a GIF tag can
    // hold. A row is 512 x 4 = 2048 bytes, so 224 rows make 0x70000 bytes or 28672 quadwords, and
    // the other 32 rows make 4096. The first slice ends in REF to run on into the second, which
    // closes with REFE and the interrupt bit.
    const Slice slices[] = {{0, 0, 224, 3, 28672, false, 0}, {8, 224, 32, 0, 4096, true, 0x70000}};
    for (const Slice& s : slices) {
        const u128* p = q + s.at;
        EXPECT_EQ(static_cast<u32>(p[0].lo), 0x10000006u);
        EXPECT_EQ(p[0].hi, 0x5100000613000000ull);
        EXPECT_EQ(p[3].hi, GS_TRXPOS);
        // The destination row is in bits 48 to 58 of TRXPOS; the second slice starts where the
        // first stopped, at row 224.
        EXPECT_EQ(static_cast<u32>(p[3].lo >> 48) & 0x7FF, s.row);
        EXPECT_EQ(p[4].lo, 512u | static_cast<u64>(s.rows) << 32);
        EXPECT_EQ(static_cast<u32>(p[6].lo) & 0x7FFF, s.qwc);  // IMAGE loops
        EXPECT_EQ(tagId(p[7]), s.tag_id);
        EXPECT_EQ(tagQwc(p[7]), s.qwc);
        EXPECT_EQ(tagIrq(p[7]), s.irq);
        EXPECT_EQ(tagAddr(p[7]), eePhys(data) + s.data_offset);
        EXPECT_EQ(static_cast<u32>(p[7].hi >> 32), 0x51000000u | s.qwc);
    }
    eeFree(data);
}

}  // namespace
