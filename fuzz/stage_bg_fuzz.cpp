// A stage background file as a fight reads it: in the memory key of the
// stage file's kind, the stage's background set up (its screens' textures
// from the file by the stage's tables, its animated tiles) and three frames
// of its screens drawn, the tiles stepping. The first byte picks the stage;
// the rest is the file its load set reads, in a memory key of the length
// the program's size table gives that file. The special layer is the demo
// disc's, loaded as the boot loads it.
#include <cstdint>

#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/FileLoad.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_texture.h"
#include "Source/Game/stages/bg_work.h"
#include "fuzz/fuzz_console.h"

namespace {

constexpr u8 kStageFileKind = 18;
constexpr int kFrames = 3;

// The archive file each stage's load set reads into the stage file's key.
u16 stageFile[kStages];

void findStageFiles() {
    for (s8 st = 0; st < kStages; ++st) {
        const LDREQ_SET& s = ldreq_ix[st + 20];
        for (s16 r = s.first; r < s.first + s.count; ++r)
            if (ldreq_tbl[r].type == LDREQ_SCR && ldreq_tbl[r].kokey == kStageFileKind)
                stageFile[st] = color_file[ldreq_tbl[r].ix].apfn;
    }
}

// Every texture chunk a record found in the stage file lies inside it,
// with its cell table.
void checkRecord(const PPG_TEXTURE& t, const u8* file, u32 len) {
    if (!t.be || t.srcAdrs != file) return;
    fuzz::require(t.srcSize == len && t.offset != nullptr);
    for (u32 i = 0; i < t.textures; ++i) {
        fuzz::require(u64{t.offset[i]} + 16 <= len);
        const u8* c = file + t.offset[i];
        const u32 bytes = static_cast<u32>(c[4]) << 24 | c[5] << 16 | c[6] << 8 | c[7];
        fuzz::require(bytes >= 16 + 3u * (c[14] << 8 | c[15]) && u64{t.offset[i]} + bytes <= len);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::bootConsole();
    Init_load_on_memory_data();
    findStageFiles();
    fuzz::dropFrame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > (4u << 20)) return 0;
    const s8 stage = static_cast<s8>(data[0] % kStages);
    const u32 len = fsGetFileSize(stageFile[stage]);
    if (len == 0) return 0;
    const fuzz::Held before = fuzz::Held::now();
    {
        fuzz::KeyFile file(data + 1, size - 1, len, kStageFileKind, 0);
        bg_w.stage = stage;
        bg_w.area = 0;
        fuzz::fatalOrNone([&] {
            bg_initialize();
            for (const PPG_TEXTURE* t : {&ppgBgTex[0], &ppgBgTex[1], &ppgBgTex[2], &ppgRwBgTex, &ppgFloorTex})
                checkRecord(*t, file.bytes(), len);
            for (int f = 0; f < kFrames; ++f) {
                Screen_Switch_Buffer = Screen_Switch;
                BG_Draw_System();
                bgRWWorkUpdate();
            }
        });
        Bg_Close();
        // The records let go of their tables with their handles.
        Bg_TexInit();
        fuzz::dropFrame();
    }
    fuzz::require(fuzz::Held::now() == before);
    return 0;
}
