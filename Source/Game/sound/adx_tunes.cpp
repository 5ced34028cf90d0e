/*
 * Keeps two tune buffers matched to the chosen soundtrack set, loading one file and unpacking its
 * two chunks when the set has changed.
 */
#include "Source/Game/sound/adx_tunes.h"

#include <cstring>

#include "Source/Common/PPGFile.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/resources/FileLoad.h"
#include "Source/Game/resources/RAMCNT.h"
#include "UlmSDK/ps2/flps2file.h"

alignas(64) u8 adx_VS[kAdxVsBytes];
alignas(64) u8 adx_EmSel[kAdxEmSelBytes];
u8 adx_NowOnMemoryType = 255;

namespace {

constexpr u8 kTuneFileKind = 21;

}  // namespace

// One load: the synchronous loader stops on a file it cannot read, so there
// is nothing to try again.
void checkAdxFileLoaded() {
    if (adx_NowOnMemoryType == sys_w.bgm_type) return;
    const u16 file = sys_w.bgm_type != 0 ? 90 : 89;
    void* adrs = nullptr;
    s16 key = 0;
    const u32 size = load_it_use_any_key2(file, &adrs, &key, kTuneFileKind, 0);
    // The held set is not updated here, so the next call tries again.
    if (size == 0) return;
    u8* const buffers[2] = {adx_VS, adx_EmSel};
    const u32 rooms[2] = {kAdxVsBytes, kAdxEmSelBytes};
    for (s32 chunk = 0; chunk < 2; ++chunk) {
        if (ppgSetupCmpChunk(adrs, chunk, buffers[chunk], size, rooms[chunk]) == 1) continue;
        flLogOut("data error: in-memory tune file %d has no chunk %d; its tune ends at once\n", file, chunk);
        // Clears what the previous set left in the buffer.
        std::memset(buffers[chunk], 0, rooms[chunk]);
    }
    // Released only now, because both chunks are read from the loaded file. The set is then
    // recorded even if a chunk was missing.
    Push_ramcnt_key(key);
    adx_NowOnMemoryType = sys_w.bgm_type;
}
