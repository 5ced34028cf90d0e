// Drawing allocates nothing once warm: whole frames through the game's
// drawing entry points (textured and solid strips, sprites of 32-bit and
// palette textures, blended or not), the packet lists' DMA, the frame clear
// and the picture copy, counted by the counting operator new.
#include <vector>

#include "Source/Game/resources/UlmUtil.h"
#include "Source/PS2/ps2Draw.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "UlmSDK/ps2/flps2render.h"
#include "UlmSDK/ps2/ps2Quad.h"
#include "benchmarks/alloc_count.h"
#include "tests/console_fixture.h"
#include "tools/imagewriters/image_writers.h"

namespace {

// A w x h texture of filler bytes: 32-bit, or 8-bit indices with a palette.
u32 texture(u16 w, u16 h, bool indexed) {
    imgw::Tim2Picture pic;
    pic.width = w;
    pic.height = h;
    pic.imageType = indexed ? 5 : 3;
    pic.levels.push_back(imgw::pattern(size_t{w} * h * (indexed ? 1 : 4), 3));
    if (indexed) {
        pic.clutType = 3;
        pic.clut = imgw::pattern(256 * 4, 9);
    }
    std::vector<u8> file = imgw::tim2(pic);
    return flCreateTextureFromTim2_mem(file.data(), file.size(), 0);
}

using DrawAllocationTest = ConsoleTest;

TEST_F(DrawAllocationTest, FramesOfDrawingAllocateNothingOnceWarm) {
    ASSERT_EQ(flInitialize(), 1);
    const u32 textures[2] = {texture(32, 32, false), texture(64, 64, true)};
    ASSERT_NE(textures[0], 0u);
    ASSERT_NE(textures[1], 0u);
    VX9toPS2DrawOn();
    auto frame = [&] {
        initRenderState(0);
        for (int i = 0; i < 40; ++i) {
            flSetRenderState(FLRENDER_ALPHABLENDENABLE, i % 2);
            flSetRenderState(FLRENDER_TEXSTAGE0, textures[i % 2]);
            const f32 x = static_cast<f32>((i * 37) % 320), y = static_cast<f32>((i * 53) % 160);
            const f32 z = -1.0f + static_cast<f32>(i) / 40.0f;
            const seqsSprite s{{{x, y, z}, {x + 64, y + 64, z}}, {{0, 0}, {1, 1}}, 0xFFFFFFFF, 0, 0};
            ps2SeqsRenderQuad_Ax(&s);
            seqsQuad q{};
            const f32 corners[4][2] = {{x, y}, {x + 40, y + 3}, {x + 2, y + 40}, {x + 44, y + 42}};
            for (int k = 0; k < 4; ++k) {
                q.v[k] = {corners[k][0], corners[k][1], z};
                q.t[k][0] = static_cast<f32>(k & 1);
                q.t[k][1] = static_cast<f32>(k >> 1);
            }
            if (i % 3 == 0) ps2SeqsRenderQuad_B(&q, 0x80FF8040);
            else ps2SeqsRenderQuad_A(&q, 0xFFFFFFFF);
        }
        VX9toPS2Draw();
        flFlip(0);
    };
    frame();
    frame();
    const std::uint64_t before = benchAllocations();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(benchAllocations() - before, 0u);
}

}  // namespace
