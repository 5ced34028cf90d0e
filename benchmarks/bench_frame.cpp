// One frame of the drawing path: 300 textured, blended, depth-tested
// 32 x 32 sprites, the frame clear and the full-screen picture copy.
#include <benchmark/benchmark.h>

#include "Host/gs/libgraph.h"
#include "Host/kernel/ee_file.h"
#include "Host/kernel/ee_memory.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/PS2/ps2Draw.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2disp.h"
#include "UlmSDK/ps2/flps2render.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "UlmSDK/ps2/ps2Quad.h"
#include "tools/imagewriters/image_writers.h"

namespace {

// A 32 x 32 32-bit texture, loaded at once.
u32 makeTexture() {
    imgw::Tim2Picture pic;
    pic.width = pic.height = 32;
    std::vector<u8> px(32 * 32 * 4);
    for (u32 i = 0; i < px.size(); ++i) px[i] = static_cast<u8>(i * 2654435761u >> 24);
    pic.levels.push_back(px);
    std::vector<u8> file = imgw::tim2(pic);
    return flCreateTextureFromTim2_mem(file.data(), file.size(), 0);
}

void BM_Frame(benchmark::State& state) {
    eeMemoryReset();
    hostSetDiscRoot(KOVAL_BENCH_DISC);
    flInitialize();
    const u32 texture = makeTexture();
    VX9toPS2DrawOn();
    for (auto _ : state) {
        initRenderState(0);
        setBlendMode(0, 4, 5);
        flSetRenderState(FLRENDER_TEXSTAGE0, texture);
        for (int i = 0; i < 300; ++i) {
            f32 x = static_cast<f32>((i * 37) % 352), y = static_cast<f32>((i * 53) % 192);
            f32 z = -1.0f + static_cast<f32>(i) / 300.0f;
            seqsSprite s{{{x, y, z}, {x + 32, y + 32, z}}, {{0, 0}, {1, 1}}, 0xFFFFFFFF, 0, 0};
            ps2SeqsRenderQuad_Ax(&s);
        }
        VX9toPS2Draw();
        flFlip(0);
    }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

}  // namespace
