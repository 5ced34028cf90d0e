#pragma once
// A console through the game's start-up on the build's demo disc, for the
// fuzzers whose readers need the boot's memory, heaps and tables, and the
// input put into a memory key as a load leaves a file there.
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Host/kernel/ee_file.h"
#include "Host/kernel/ee_memory.h"
#include "Host/kernel/host_fatal.h"
#include "Source/Common/MemMan.h"
#include "Source/Common/PPGFile.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/resources/RAMCNT.h"
#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2dma.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

// Start-up as the program runs it; a stop there is the build's fault.
inline void bootConsole() {
    quietLog();
    hostSetDiscRoot(kDemoDisc);
    if (!fatalOrNone([] { UlmStartUp(); }).empty()) std::abort();
}

// The packets an input queued are dropped unsent, as if its frame had
// been shown, so the lists never fill over a run.
inline void dropFrame() {
    FLPS2DmaControl& d = flPs2VIF1Control;
    const int k = flPs2State.SystemIndex;
    d.queue_ctr[k] = 0;
    d.queue_ptr1[k] = d.queue_ptr0[k];
    d.old_queue_data = d.old_endtag = 0;
    flPS2SystemTmpBuffFlush();
}

// A file as a load leaves it in a memory key: `len` bytes, the length the
// program's size table gives the file (a load reads that many whatever the
// disc holds), taken from the input and cut or filled with zeros to it. The
// rest of the key's block is poisoned, so a read past the file's end is
// caught as it would be past an exact heap copy; a load rounds the key to
// whole sectors, the guard stands for that room.
class KeyFile {
public:
    KeyFile(const u8* data, size_t size, u32 len, u8 kind, u8 group) {
        key_ = Pull_ramcnt_key(len + kGuard, kind, group, 0);
        bytes_ = static_cast<u8*>(Get_ramcnt_address(key_));
        block_ = Get_ramcnt_block_size(key_);
        const u32 taken = static_cast<u32>(std::min<size_t>(size, len));
        std::memcpy(bytes_, data, taken);
        std::memset(bytes_ + taken, 0, len - taken);
        Set_size_data_ramcnt_key(key_, len);
        ASAN_POISON_MEMORY_REGION(bytes_ + len, block_ - len);
    }
    ~KeyFile() {
        ASAN_UNPOISON_MEMORY_REGION(bytes_, block_);
        Push_ramcnt_key(key_);
    }
    KeyFile(const KeyFile&) = delete;
    KeyFile& operator=(const KeyFile&) = delete;
    s16 key() const { return key_; }
    u8* bytes() const { return bytes_; }

private:
    static constexpr u32 kGuard = 64;
    s16 key_;
    u8* bytes_;
    u32 block_;
};

// What an input may not leave behind: memory keys, key heap, picture
// heap and texture and palette handles.
struct Held {
    s16 keys = 0;
    s32 ramcnt = 0;
    s32 ppg = 0;
    u32 textures = 0;
    u32 palettes = 0;

    static Held now() {
        Held h;
        h.keys = rckeyctr;
        h.ramcnt = mmGetRemainder(&rckey_mmobj);
        h.ppg = mmGetRemainder(&ppg_w.mm);
        for (const flTextureRec& t : flTexture) h.textures += t.be_flag ? 1 : 0;
        for (const flTextureRec& p : flPalette) h.palettes += p.be_flag ? 1 : 0;
        return h;
    }
    bool operator==(const Held&) const = default;
};

}  // namespace fuzz
