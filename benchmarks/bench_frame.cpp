// One frame of the drawing path: 300 textured, blended, depth-tested
// 32 x 32 sprites, the frame clear and the full-screen picture copy.
#include <benchmark/benchmark.h>

#include "Host/gs/gs.h"
#include "Host/gs/libgraph.h"
#include "Host/kernel/ee_memory.h"
#include "Source/Game/UlmUtil.h"
#include "Source/PS2/ps2Draw.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2disp.h"
#include "UlmSDK/ps2/flps2render.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "UlmSDK/ps2/ps2Quad.h"

namespace {

// A resident 32 x 32 PSMCT32 texture in texture record 1.
void makeTexture() {
    const u32 tbp = flPs2State.TextureStartAdrs;
    auto* px = static_cast<u128*>(eeMemalign(16, 32 * 32 * 4));
    auto* w = reinterpret_cast<u32*>(px);
    for (u32 i = 0; i < 32 * 32; ++i) w[i] = (i * 2654435761u) | 0x40000000u;
    sceGsLoadImage li;
    sceGsSetDefLoadImage(&li, static_cast<short>(tbp), 1, 0, 0, 0, 32, 32);
    sceGsExecLoadImage(&li, px);
    flTextureRec& t = flTexture[0];
    t = flTextureRec{};
    t.be_flag = 1;
    t.vram_on_flag = 1;
    t.tbp = static_cast<s16>(tbp);
    t.width = t.height = 32;
    t.tw = t.th = 5;
    t.format = 0;
    t.bitdepth = 4;
    t.tex_num = 1;
}

void BM_Frame(benchmark::State& state) {
    eeMemoryReset();
    flInitialize();
    makeTexture();
    VX9toPS2DrawOn();
    for (auto _ : state) {
        initRenderState(0);
        setBlendMode(0, 4, 5);
        flSetRenderState(FLRENDER_TEXSTAGE0, 1);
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
