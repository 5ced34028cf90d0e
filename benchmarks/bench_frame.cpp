// Frames of the drawing path through the game's entry points, from the
// sprite packets to the frame clear and the full-screen picture copy.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "Host/gs/libgraph.h"
#include "Host/kernel/ee_file.h"
#include "Host/kernel/ee_memory.h"
#include "Host/kernel/host_fatal.h"
#include "Host/kernel/host_test_options.h"
#include "Host/pad/libpad2.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_work.h"
#include "benchmarks/bench_paths.h"
#include "tests/fresh_boot.h"
#include "Source/PS2/ps2Draw.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2disp.h"
#include "UlmSDK/ps2/flps2render.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "UlmSDK/ps2/ps2Quad.h"
#include "tools/imagewriters/image_writers.h"

namespace {

// A w x h texture of noise, loaded at once: 32-bit (imageType 3), or
// 4- or 8-bit indices (4, 5) with a 32-bit palette. The result is the
// texture word, the palette in its high half.
u32 makeTexture(u16 w, u16 h, u8 imageType = 3) {
    imgw::Tim2Picture pic;
    pic.width = w;
    pic.height = h;
    pic.imageType = imageType;
    const u32 bits = imageType == 4 ? 4 : imageType == 5 ? 8 : 32;
    std::vector<u8> px(size_t{w} * h * bits / 8);
    for (u32 i = 0; i < px.size(); ++i) px[i] = static_cast<u8>(i * 2654435761u >> 24);
    pic.levels.push_back(px);
    if (bits < 32) {
        pic.clutType = 3;
        pic.clut.resize((1u << bits) * 4);
        for (u32 i = 0; i < pic.clut.size(); ++i) pic.clut[i] = static_cast<u8>((i + 7) * 2246822519u >> 24);
    }
    std::vector<u8> file = imgw::tim2(pic);
    return flCreateTextureFromTim2_mem(file.data(), file.size(), 0);
}

// The program addresses texel centres, so its 1:1 sprites sample each
// texel as it is; `between` puts every sprite half a texel off, so each
// pixel blends four texels, as a sprite at a fraction of a pixel does.
void frame(benchmark::State& state, bool between) {
    eeMemoryReset();
    hostSetDiscRoot(kBenchDisc);
    flInitialize();
    const u32 texture = makeTexture(32, 32);
    const f32 t0 = between ? 0.0f : 0.5f / 32;
    VX9toPS2DrawOn();
    for (auto _ : state) {
        initRenderState(0);
        setBlendMode(0, 4, 5);
        flSetRenderState(FLRENDER_TEXSTAGE0, texture);
        for (int i = 0; i < 300; ++i) {
            f32 x = static_cast<f32>((i * 37) % 352), y = static_cast<f32>((i * 53) % 192);
            f32 z = -1.0f + static_cast<f32>(i) / 300.0f;
            seqsSprite s{{{x, y, z}, {x + 32, y + 32, z}}, {{t0, t0}, {1 + t0, 1 + t0}}, 0xFFFFFFFF, 0, 0};
            ps2SeqsRenderQuad_Ax(&s);
        }
        VX9toPS2Draw();
        flFlip(0);
    }
}
void BM_Frame(benchmark::State& state) { frame(state, false); }
void BM_FrameBetweenTexels(benchmark::State& state) { frame(state, true); }
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameBetweenTexels)->Unit(benchmark::kMillisecond);

// A frame that stands for a fight: seven full-screen 384 x 224 layers of
// 4-bit, 8-bit and 32-bit textures scrolled to different places, the back
// three opaque and the front four blended, then 40 fighters' and effects'
// 64 x 64 chips of an 8-bit texture, blended, and the picture copy;
// texel centres or half a texel off, as in `frame`.
void stageFrame(benchmark::State& state, bool between) {
    eeMemoryReset();
    hostSetDiscRoot(kBenchDisc);
    flInitialize();
    const u32 layers[3] = {makeTexture(512, 256, 4), makeTexture(512, 256, 5), makeTexture(512, 256, 3)};
    const u32 chips = makeTexture(64, 64, 5);
    const f32 h = between ? 0.0f : 0.5f;  // texel centres, or half a texel off
    VX9toPS2DrawOn();
    for (auto _ : state) {
        initRenderState(0);
        setBlendMode(0, 4, 5);
        for (int i = 0; i < 7; ++i) {
            flSetRenderState(FLRENDER_ALPHABLENDENABLE, i >= 3 ? 1 : 0);
            flSetRenderState(FLRENDER_TEXSTAGE0, layers[i % 3]);
            const f32 u = (static_cast<f32>(i * 17) + h) / 512.0f, v = h / 256.0f;
            const f32 z = -1.0f + static_cast<f32>(i) / 16.0f;
            seqsSprite s{{{0, 0, z}, {384, 224, z}}, {{u, v}, {u + 384.0f / 512.0f, v + 224.0f / 256.0f}}, 0xFFFFFFFF, 0, 0};
            ps2SeqsRenderQuad_Ax(&s);
        }
        flSetRenderState(FLRENDER_ALPHABLENDENABLE, 1);
        flSetRenderState(FLRENDER_TEXSTAGE0, chips);
        for (int i = 0; i < 40; ++i) {
            const f32 x = static_cast<f32>((i * 37) % 320), y = static_cast<f32>((i * 53) % 160);
            const f32 z = -0.5f + static_cast<f32>(i) / 80.0f;
            seqsSprite s{{{x, y, z}, {x + 64, y + 64, z}}, {{h / 64, h / 64}, {(64 + h) / 64, (64 + h) / 64}}, 0xFFFFFFFF, 0, 0};
            ps2SeqsRenderQuad_Ax(&s);
        }
        VX9toPS2Draw();
        flFlip(0);
    }
}
void BM_StageFrame(benchmark::State& state) { stageFrame(state, false); }
void BM_StageFrameBetweenTexels(benchmark::State& state) { stageFrame(state, true); }
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageFrameBetweenTexels)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

u16 versusButtons(s32 port, u64 n) {
    constexpr u16 kStart = 0x8000;
    return port == 0 && ((n >= 20 && n < 22) || (n >= 80 && n < 82)) ? kStart : 0;
}

std::filesystem::path stageSaveFolder() {
    return std::filesystem::temp_directory_path() / ("koval-bench-stage-" + std::to_string(::getpid()));
}

}  // namespace

// A real fight frame on stage 2 of the demo disc: its three screens drawn
// to pixels from the stage's own textures (the drawing pass through the
// frame's end), warm, with the fight standing at its start.
void BM_StageTwoFrame(benchmark::State& state) {
    resetStandIns();
    hostSetFatalMode(HostFatalMode::Headless);
    resetGameRecords();
    hostSetDiscRoot(kBenchDisc);
    std::filesystem::remove_all(stageSaveFolder());
    std::filesystem::create_directories(stageSaveFolder());
    hostSetSaveDir(stageSaveFolder().string());
    hostSetTestOptions({{"mode-menu", "versus"}, {"stage", "2"}});
    hostPadSetSource(nullptr);
    UlmStartUp();
    for (u64 frame = 0; frame < 420; ++frame) {
        for (s32 port = 0; port < 2; ++port) {
            HostPadInput in;
            in.buttons = versusButtons(port, frame);
            hostPadSetInput(port, in);
        }
        UlmFrame();
    }
    hostSetTestOptions({});
    if (bg_w.stage != 2 || (Screen_Switch_Buffer & 7) != 7) {
        state.SkipWithError("the fight does not show stage 2's three screens");
        return;
    }
    for (auto _ : state) {
        initRenderState(0);
        render_start();
        seqsBeforeProcess();
        BG_Draw_System();
        njdp2d_draw();
        seqsAfterProcess();
        VX9toPS2Draw();
        render_end();
        flFlip(0);
    }
    std::filesystem::remove_all(stageSaveFolder());
}
BENCHMARK(BM_StageTwoFrame)->Unit(benchmark::kMillisecond);
