/*
 * Checks the viewport matrix element by element and by pushing corner points through it, which
 * covers both the storage order and the final position. The fixture sets depth range and display
 * size first because the expected numbers rest on them.
 */
#include <gtest/gtest.h>

#include "UlmSDK/common/flmatrix.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2disp.h"

namespace {

class ViewportTest : public ::testing::Test {
protected:
    void SetUp() override {
        flPs2State.ZBuffMax = 65535.0f;
        flWidth = 512;
        flHeight = 448;
    }
};

// Row vector (x, y, z, 1) times the matrix.
void apply(const flMatrix& m, f32 x, f32 y, f32 z, f32* out) {
    for (int c = 0; c < 4; ++c) out[c] = x * m.a[c] + y * m.a[4 + c] + z * m.a[8 + c] + m.a[12 + c];
}

TEST_F(ViewportTest, GameFrameAtFullDisplaySize) {
    flMatrix m;
    flmatMakeViewport(&m, 0, 0, 384, 224, -1.0f, 1.0f);
    const f32 expected[16] = {192, 0, 0, 0, 0, -112, 0, 0, 0, 0, -65535, 0, 1984, 1936, 32767.5f, 1};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.a[i], expected[i]) << "element " << i;
}

TEST_F(ViewportTest, CornersLandOnTheViewportInTheDrawBuffer) {
    flMatrix m;
    flmatMakeViewport(&m, 20, 10, 300, 200, -1.0f, 1.0f);
    f32 p[4];
    apply(m, -1, 1, 0, p);
    // 1792 is 2048 - 512 / 2 and 1824 is 2048 - 448 / 2, so the display is centred on 2048 and the
    // viewport's offset counts from its top left corner.
    EXPECT_EQ(p[0], 1792 + 20);
    EXPECT_EQ(p[1], 1824 + 10);
    EXPECT_EQ(p[2], 32767.5f);
    apply(m, 1, -1, 0, p);
    EXPECT_EQ(p[0], 1792 + 20 + 300);
    EXPECT_EQ(p[1], 1824 + 10 + 200);
}

TEST_F(ViewportTest, OddSizesUseTheSmallerHalf) {
    flMatrix m;
    flmatMakeViewport(&m, 0, 0, 385, 225, -1.0f, 1.0f);
    EXPECT_EQ(m._11, 192.0f);
    EXPECT_EQ(m._22, -112.0f);
}

TEST(MatrixTest, InitGivesTheIdentity) {
    flMatrix m;
    // Filled with 7 first so that an element the init skipped would show.
    for (f32& v : m.a) v = 7;
    flmatInit(&m);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.a[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
}

}  // namespace
