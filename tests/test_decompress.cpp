/*
 * Runs the decompression code on hand-made, encoded and random data and checks both the result and
 * the memory it touches. The LZ77 decoder is called directly through a helper that passes on its 1
 * or 0, while ppgDecompress picks a decoder by method number and answers with a byte count, 0
 * meaning failure. Inflating draws on the heap the fixture hands to zlib_Initialize, so those
 * tests also compare that heap's free space with its idle value. The generators use fixed seeds,
 * which keeps every run the same.
 */
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Source/Compress/Lz77/decLZ77.h"
#include "Source/Compress/ppgDecompress.h"
#include "Source/Compress/zlibApp.h"
#include "console_fixture.h"
#include "tools/compress/compress.h"

namespace {

using Bytes = std::vector<u8>;

constexpr s32 kInflateHeap = 0x10000;
// The free space expected whenever no inflate holds memory: 65536 - 32 = 65504 bytes.
constexpr s32 kInflateFree = kInflateHeap - 2 * 16;

// Decodes into an exact-size buffer; the result and what was written.
std::pair<s32, Bytes> lz77(const Bytes& src, size_t size) {
    // The 0xEE filling appears in none of the hand-made expected outputs, so a byte the decoder
    // skipped shows up as a difference.
    Bytes dst(size, 0xEE);
    s32 r = decLZ77withSizeCheck(src.data(), dst.data(), static_cast<s32>(size), static_cast<s32>(src.size()));
    return {r, dst};
}

Bytes repeat(size_t n, u8 v) { return Bytes(n, v); }

// Text-like data with repeats near and far, runs and noise.
Bytes sample(size_t n) {
    Bytes out;
    // With a fixed seed, and n used only to stop the loop and cut the end, a short sample is the
    // beginning of any longer one.
    std::mt19937 rng(7);
    const std::string words[] = {"fighter ", "stage ", "palette ", "texture ", "round "};
    while (out.size() < n) {
        u32 r = rng();
        switch (r % 4) {
            case 0: out.insert(out.end(), words[(r >> 8) % 5].begin(), words[(r >> 8) % 5].end()); break;
            case 1: out.insert(out.end(), 1 + (r >> 8) % 300, static_cast<u8>(r >> 16)); break;
            case 2: for (u32 i = 0; i < 1 + (r >> 8) % 40; ++i) out.push_back(static_cast<u8>(rng())); break;
            default:
                // Up to 20000 bytes this choice adds nothing and the loop draws again. The start
                // lies 3000 to 14999 bytes back, so it is at least 5002 and the 200 bytes to copy
                // all exist already.
                if (out.size() > 20000) {  // far back, beyond a short match's reach
                    size_t from = out.size() - 3000 - (r >> 8) % 12000;
                    for (size_t i = 0; i < 200; ++i) out.push_back(out[from + i]);
                }
        }
    }
    out.resize(n);
    return out;
}

class DecompressTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        mmSystemInitialize();
        zlib_Initialize(eeMalloc(kInflateHeap), kInflateHeap);
    }
    static s32 inflateInto(const Bytes& src, Bytes& dst) {
        return ppgDecompress(2, src.data(), static_cast<s32>(src.size()), dst.data(), static_cast<s32>(dst.size()));
    }
};

// Codes 0x81 to 0x86 carry a count, one byte for the odd codes and two bytes, high byte first, for
// the even ones; in the fills a count of 0 means 256 or 65536. A short match packs distance and
// length into two bytes: 0x00 0x13 goes back 1 and copies 3, and zero fields mean distance 2048
// and length 16. A long match has its length in the third byte, whose top bit announces one more
// byte to add to each copied value.
TEST_F(DecompressTest, Lz77Operations) {
    struct Case {
        const char* name;
        Bytes src;
        size_t size;
        s32 ok;
        Bytes out;  // checked when ok
    } cases[] = {
        {"literal run", {0x81, 0x03, 0x61, 0x62, 0x63}, 3, 1, {0x61, 0x62, 0x63}},
        {"the next byte is read as an operation", {0x81, 0x03, 0x61, 0x62, 0x63, 0x83, 0x78, 0x01}, 4, 1,
         {0x61, 0x62, 0x63, 0x78}},
        {"stream ends before the size", {0x81, 0x03, 0x61, 0x62, 0x63}, 4, 0, {}},
        {"fill of 256", {0x83, 0x41, 0x00}, 256, 1, repeat(256, 0x41)},
        {"fill with 16-bit count 0", {0x84, 0x09, 0x00, 0x00}, 65536, 1, repeat(65536, 0x09)},
        {"ramp down", {0x85, 0x10, 0xFF, 0x03}, 3, 1, {0x10, 0x0F, 0x0E}},
        {"ramp with 16-bit count", {0x86, 0xFE, 0x01, 0x00, 0x04}, 4, 1, {0xFE, 0xFF, 0x00, 0x01}},
        {"16-bit literal run", {0x82, 0x00, 0x02, 0xAA, 0xBB}, 2, 1, {0xAA, 0xBB}},
        {"short match of distance 1", {0x81, 0x01, 0x78, 0x00, 0x13}, 4, 1, repeat(4, 0x78)},
        {"short match length 0 is 16", {0x81, 0x01, 0x33, 0x00, 0x10}, 17, 1, repeat(17, 0x33)},
        {"long match with add byte", {0x81, 0x02, 0x01, 0x02, 0xC0, 0x02, 0x82, 0xFF}, 4, 1,
         {0x01, 0x02, 0x00, 0x01}},
        {"long match without add", {0x81, 0x02, 0x05, 0x06, 0xC0, 0x02, 0x03}, 5, 1,
         {0x05, 0x06, 0x05, 0x06, 0x05}},
        {"no-operation bytes", {0x80, 0x87, 0xBF, 0x81, 0x01, 0x55}, 1, 1, {0x55}},
        {"nothing to produce", {}, 0, 1, {}},
        {"more bytes than the size", {0x83, 0x41, 0x05}, 4, 0, {}},
        {"literal past the size", {0x81, 0x03, 0x61, 0x62, 0x63}, 2, 0, {}},
        {"match past the size", {0x81, 0x01, 0x78, 0x00, 0x14}, 4, 0, {}},
        {"match before the output", {0x81, 0x01, 0x78, 0x00, 0x23}, 4, 0, {}},
        {"distance 0 is 2048, before the output", {0x00, 0x03}, 3, 0, {}},
        {"long match before the output", {0x81, 0x01, 0x78, 0xC0, 0x02, 0x01}, 2, 0, {}},
        {"literal cut short", {0x81, 0x05, 0x61, 0x62}, 5, 0, {}},
        {"short match cut short", {0x81, 0x01, 0x78, 0x00}, 4, 0, {}},
        {"long match without its add byte", {0x81, 0x01, 0x78, 0xC0, 0x01, 0x81}, 2, 0, {}},
        {"ramp cut short", {0x85, 0x01, 0x02}, 3, 0, {}},
    };
    // Added bytes wrap at 256: copying 0x01 0x02 with 0xFF added gives 0x00 0x01. A match may also
    // read what it has just written, as distance 2 and length 3 after 05 06 give 05 06 05.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [r, out] = lz77(c.src, c.size);
        EXPECT_EQ(r, c.ok);
        // A failed decode may already have written something, so only its result is compared.
        if (c.ok) {
            EXPECT_EQ(out, c.out);
        }
    }
}

TEST_F(DecompressTest, Lz77EncoderRoundTrips) {
    const Bytes inputs[] = {sample(70000), repeat(10000, 0), repeat(1, 9), {}};
    for (const Bytes& in : inputs) {
        SCOPED_TRACE(in.size());
        Bytes packed = pack::encodeLZ77(in);
        auto [r, out] = lz77(packed, in.size());
        EXPECT_EQ(r, 1);
        EXPECT_EQ(out, in);
    }
    // These are upper bounds, not exact sizes, so the encoder may choose differently as long as
    // runs and repeats still shrink.
    EXPECT_LT(pack::encodeLZ77(repeat(10000, 0)).size(), 300u);
    EXPECT_LT(pack::encodeLZ77(sample(70000)).size(), 50000u);
    // Literal runs at the edges of their two count widths.
    for (size_t n : {1u, 256u, 257u, 65536u, 65537u}) {
        SCOPED_TRACE(n);
        // One count byte can reach 256 at most, so 257 needs the wider form or a second run, and
        // 65537 is more than a single 16-bit count can cover.
        Bytes in = sample(n);
        auto [r, out] = lz77(pack::encodeLZ77Literal(in), n);
        EXPECT_EQ(r, 1);
        EXPECT_EQ(out, in);
    }
}

TEST_F(DecompressTest, Lz77TruncatedOrRandomInputStaysInItsBuffers) {
    // Every strict prefix of a whole stream falls short of the size.
    const Bytes in = sample(30000);
    const Bytes packed = pack::encodeLZ77(in);
    // The step grows with the position, 1 for the first 50 cuts and 21 at cut 1000, so the start
    // is tried byte by byte without decoding the whole stream thousands of times.
    for (size_t cut = 0; cut < packed.size(); cut += 1 + cut / 50) {
        Bytes part(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(cut));
        ASSERT_EQ(lz77(part, in.size()).first, 0) << cut;
    }
    // Noise: exact-size buffers, so the sanitizer sees any stray access;
    // guard bytes around a second output check the writes in any build.
    std::mt19937 rng(1234);
    for (int round = 0; round < 2000; ++round) {
        Bytes src(rng() % 64);
        for (u8& b : src) b = static_cast<u8>(rng());
        size_t size = rng() % 600;
        // The result is ignored because noise can happen to be a valid stream; only the memory
        // accesses matter. Both sizes can be 0.
        lz77(src, size);
        Bytes guarded(size + 64, 0xA5);
        decLZ77withSizeCheck(src.data(), guarded.data() + 32, static_cast<s32>(size), static_cast<s32>(src.size()));
        for (size_t i = 0; i < 32; ++i) {
            ASSERT_EQ(guarded[i], 0xA5) << round;
            ASSERT_EQ(guarded[32 + size + i], 0xA5) << round;
        }
    }
}

TEST_F(DecompressTest, LzMethodGivesTheSizeOrZero) {
    Bytes in = sample(5000);
    Bytes packed = pack::encodeLZ77(in);
    Bytes out(in.size());
    EXPECT_EQ(ppgDecompress(1, packed.data(), static_cast<s32>(packed.size()), out.data(), 5000), 5000);
    EXPECT_EQ(out, in);
    // One byte too small for the data: the failure is reported as 0, not as a partial count.
    Bytes small(4999);
    EXPECT_EQ(ppgDecompress(1, packed.data(), static_cast<s32>(packed.size()), small.data(), 4999), 0);
}

TEST_F(DecompressTest, ZlibRoundTripUsesOnlyItsHeap) {
    Bytes in = sample(200000);
    Bytes packed = pack::deflateZlib(in);
    Bytes out(in.size());
    EXPECT_EQ(inflateInto(packed, out), static_cast<s32>(in.size()));
    EXPECT_EQ(out, in);
    EXPECT_EQ(zlib.state, Z_STREAM_END);
    EXPECT_EQ(mmGetRemainder(&zlib.mobj), kInflateFree);
    EXPECT_LT(mmGetRemainderMin(&zlib.mobj), kInflateFree);  // zlib's state and window came from it
    // A shorter stream reports what it produced.
    Bytes roomy(in.size() + 10);
    // Here the expected size is only an upper limit, whereas an LZ77 stream that ends early is a
    // failure.
    EXPECT_EQ(inflateInto(packed, roomy), static_cast<s32>(in.size()));
}

TEST_F(DecompressTest, FailedInflatesGiveTheirMemoryBack) {
    Bytes in = sample(50000);
    Bytes packed = pack::deflateZlib(in);
    Bytes damaged = packed;
    // Bytes 20 to 59 lie past the two-byte zlib header, so the header is still accepted and the
    // failure arises further in.
    for (size_t i = 20; i < 60; ++i) damaged[i] ^= 0x5A;
    Bytes truncated(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packed.size() / 2));
    Bytes badHeader = packed;
    // The low four bits of the first byte name the method, and 0 is not deflate's 8.
    badHeader[0] = 0x00;
    Bytes out(in.size());
    Bytes tooSmall(in.size() - 1);
    struct Case {
        const char* name;
        const Bytes* src;
        Bytes* dst;
    } cases[] = {{"damaged", &damaged, &out},
                 {"truncated", &truncated, &out},
                 {"bad header", &badHeader, &out},
                 {"output one byte short", &packed, &tooSmall}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inflateInto(*c.src, *c.dst), 0);
        EXPECT_EQ(mmGetRemainder(&zlib.mobj), kInflateFree);
    }
    // Many failures in a row do not use the heap up.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(inflateInto(truncated, out), 0) << i;
    // The loop above would also see 0 from an exhausted heap, so it is this good stream that shows
    // the memory came back.
    EXPECT_EQ(inflateInto(packed, out), static_cast<s32>(in.size()));
    EXPECT_EQ(out, in);
}

TEST_F(DecompressTest, StoredDataMustBeExactlyAsLongAsExpected) {
    const Bytes src = sample(100);
    struct Case {
        s32 method;
        s32 srcSize;
        s32 result;
        bool copied;
    } cases[] = {
        {0, 100, 100, true},   // exact: passes
        {3, 100, 100, true},   // method 3 is stored too
        {0, 99, 0, false},     // one short: fails before copying
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method * 1000 + c.srcSize);
        Bytes source(src.begin(), src.begin() + c.srcSize);  // exact size: no read past it
        Bytes dst(100, 0);
        EXPECT_EQ(ppgDecompress(c.method, source.data(), c.srcSize, dst.data(), 100), c.result);
        EXPECT_EQ(dst, c.copied ? src : Bytes(100, 0));
    }
    // A longer source copies the expected size and reports its own length.
    Bytes longer = sample(101);
    Bytes dst(100, 0);
    // The result is larger than the 100 bytes written, so it cannot be read as the amount copied.
    EXPECT_EQ(ppgDecompress(0, longer.data(), 101, dst.data(), 100), 101);
    // In place: nothing to copy.
    Bytes same = src;
    EXPECT_EQ(ppgDecompress(0, same.data(), 100, same.data(), 100), 100);
    EXPECT_EQ(same, src);
    // A chunk claiming more bytes than are there.
    Bytes out(100);
    // The last argument is the number of bytes really present: 99 cannot cover the claimed 100.
    EXPECT_EQ(ppgDecompress(0, src.data(), 100, out.data(), 100, 99), 0);
    EXPECT_EQ(ppgDecompress(0, src.data(), 100, out.data(), 100, 100), 100);
}

TEST_F(DecompressTest, InflateHeapWithoutBufferStops) {
    EXPECT_THROW(zlib_Initialize(nullptr, kInflateHeap), HostFatalError);
}

}  // namespace
