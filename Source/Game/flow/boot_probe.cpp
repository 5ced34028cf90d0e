#include "Source/Game/flow/boot_probe.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "Host/kernel/host_test_options.h"
#include "Source/Common/PPGWork.h"
#include "Source/Game/resources/FileLoad.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/boot_anim.h"
#include "Source/Game/flow/boot_charsets.h"
#include "Source/Game/flow/boot_hud.h"
#include "Source/Game/flow/boot_sound.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/settings.h"
#include "Source/PS2/ps2Draw.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "UlmSDK/ps2/ps2Quad.h"

namespace {
// The test options the probe answers; any one of them asks for it.
constexpr const char* kClearColour = "clear-colour";
constexpr const char* kPrintText = "print-text";
constexpr const char* kSystemError = "system-error";
constexpr const char* kInputDigest = "input-digest";
constexpr const char* kShowPicture = "show-picture";
constexpr const char* kHud = "hud";
constexpr const char* kCharsets = "charsets";
constexpr const char* kAnim = "anim";
constexpr const char* kSoundProbe = "sound-probe";
constexpr const char* kTsbRequest = "tsb-request";
constexpr const char* kProbeOptions[] = {kClearColour, kPrintText, kSystemError, kInputDigest, kShowPicture,
                                         kHud,         kCharsets,  kAnim,        kSoundProbe,  kTsbRequest};

// Frames the probe has counted while the game was not paused.
u32 bootCounter;
std::optional<u32> g_clear;
std::optional<std::string> g_text;
std::optional<std::string> g_stop;
bool g_digest;
u64 g_words_hash;
// The picture of the show-picture test option: file 78's first texture.
PPG_TEXTURE g_picture;
PPG_LIST g_picture_list{&g_picture, nullptr};
bool g_show_picture;

void loadPicture() {
    void* adrs = nullptr;
    s16 key = 0;
    u32 size = load_it_use_any_key2(78, &adrs, &key, 2, 0);
    ppgSetupTexChunk_1st(&g_picture, adrs, size, 0, 1, 0, 0);
    ppgSetupTexChunk_2nd(&g_picture, 0);
    ppgSetupTexChunk_3rd(&g_picture, 0, 1);
}

void drawPicture() {
    const f32 z = PrioBase[20];
    const VERTEX_ST v[4] = {{0, 0, z, 0, 0}, {384, 0, z, 1, 0}, {0, 224, z, 0, 1}, {384, 224, z, 1, 1}};
    ppgWriteQuadWithST_B(v, 0xFFFFFFFF, &g_picture_list, 0, -1);
}

// The fatal stop of the system-error option: a plain one; one raised by the
// frame's packet buffer running out with less than a register's packet
// left; or one whose error screen cannot draw its text and stops again.
void stopTheProgram(const std::string& how) {
    if (how == "full-buffer") {
        const FL_PS2_STATE& st = flPs2State;
        const u32 left = st.SystemTmpBuffEndAdrs - st.SystemTmpBuffNow;
        flPS2GetSystemTmpBuff(static_cast<s32>(left - 32), 1);
        flPS2GetSystemTmpBuff(64, 16);
    }
    if (how == "twice") flhDebugStr = kTextureHandles + 1;
    flPS2SystemError(0, "ERROR test stop flps2etc");
}

// FNV-1a over each frame's pad and latched words.
void digestWords() {
    const u16 words[4] = {p1sw_buff, p2sw_buff, p1sw_0, p2sw_0};
    for (u16 w : words) hostFnvStep(g_words_hash, w, 2);
    char line[80];
    std::snprintf(line, sizeof line, "input-digest %016llx boot %u", static_cast<unsigned long long>(g_words_hash),
                  bootCounter);
    hostTestResult(kInputDigest, line);
}
}  // namespace

bool Probe_Wanted() {
    for (const char* name : kProbeOptions)
        if (hostTestOption(name)) return true;
    return false;
}

// The scaled picture with a counter that stands still whenever the game is
// paused, so every frame differs.
void Probe_Task(_TASK* task_ptr) {
    if (task_ptr->r_no[0] == 0) {
        task_ptr->r_no[0] = 1;
        bootCounter = 0;
        Game_Data_Init();
        cpReadyTask(kDebugSlot, Debug_Task);
        VX9toPS2DrawOn();
        g_clear.reset();
        if (auto v = hostTestOption(kClearColour)) g_clear = static_cast<u32>(std::strtoul(v->c_str(), nullptr, 0));
        g_text = hostTestOption(kPrintText);
        g_stop = hostTestOption(kSystemError);
        g_digest = hostTestOption(kInputDigest).has_value();
        g_show_picture = hostTestOption(kShowPicture).has_value();
        if (g_show_picture) loadPicture();
        if (hostTestOption(kHud)) {
            Scrscreen_Init();
            cpReadyTask(kGameSlot, Hud_Test_Task);
        }
        if (hostTestOption(kCharsets)) cpReadyTask(kGameSlot, Charsets_Test_Task);
        if (hostTestOption(kAnim)) cpReadyTask(kGameSlot, Anim_Test_Task);
        if (hostTestOption(kSoundProbe)) cpReadyTask(kGameSlot, Sound_Test_Task);
        if (hostTestOption(kTsbRequest)) cpReadyTask(kGameSlot, Tsb_Test_Task);
        g_words_hash = hostFnvStart;
    }
    if (g_clear) setBackGroundColor(*g_clear);
    if (g_stop && bootCounter == 3) stopTheProgram(*g_stop);
    if (g_text) flPrintL(4, 25, "%s", g_text->c_str());
    if (g_show_picture) drawPicture();
    flPrintL(2, 2, "BOOT %6u  FRAME %6u", bootCounter, Interrupt_Timer);

    f32 x = static_cast<f32>(bootCounter % 353);
    seqsQuad q{};
    q.v[0] = {x, 150.0f, PrioBase[10]};
    q.v[1] = {x + 32.0f, 150.0f, PrioBase[10]};
    q.v[2] = {x, 182.0f, PrioBase[10]};
    q.v[3] = {x + 32.0f, 182.0f, PrioBase[10]};
    ps2SeqsRenderQuadInit_B();
    ps2SeqsRenderQuad_B(&q, 0xFFE0B020);
    ps2SeqsRenderQuadEnd();
    if (Game_pause == 0) ++bootCounter;
    if (g_digest) digestWords();
}
