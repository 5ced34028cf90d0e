// Colour files as the game installs one (`init_trans_color_ram`, from the
// load queue or `load_any_color`) on the console as start-up leaves it,
// and the ghost palettes they reach. An input is six bytes of selection
// (the colour-file row, the side, both sides' colour choices and
// characters) and the file. The file lies in a memory key as a load puts
// it there (a block of whole sectors, the file's size stored), with the
// block past the file poisoned, so any read past the file is caught. The
// install releases the key, and every ghost palette it uploaded mirrors
// its colour-RAM palette in CLUT order; colour RAM, ghosts and the copying
// fighter's palettes are put back after each input.
#include <sanitizer/asan_interface.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/FileLoad.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/meta_col.h"
#include "UlmSDK/ps2/flps2etc.h"
#include "UlmSDK/ps2/flps2vram.h"
#include "fuzz/console_support.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr size_t kSelection = 6;
constexpr size_t kMaxFile = 1u << 16;
constexpr u32 kGhostBytes = 256 * 2;  // a ghost handle's 256 entries

// The copy of VX9 ghost palette `p` the chip's uploads are made from.
u16* ghost(u32 p) {
    const flTextureRec& r = flPalette[colQon_w.palVX9.handle[p] - 1];
    return static_cast<u16*>(flPS2GetSystemBuffAdrs(r.mem_handle));
}

// As start-up leaves them.
u16 boot_ram[512][64];
std::vector<u16> boot_ghosts;
u16 boot_meta[2][2][64];
u16 boot_original[2][5][64];
s16 boot_keys;

void keepBoot() {
    std::memcpy(boot_ram, ColorRAM, sizeof ColorRAM);
    std::memcpy(boot_meta, hi_meta, sizeof hi_meta);
    std::memcpy(boot_original, metamor_original, sizeof metamor_original);
    fuzz::require(colQon_w.palVX9.handle != nullptr && colQon_w.palVX9.total == 512);
    for (u32 p = 0; p < 512; ++p) boot_ghosts.insert(boot_ghosts.end(), ghost(p), ghost(p) + 256);
    boot_keys = rckeyctr;
}

bool ghostChanged(u32 p) { return std::memcmp(ghost(p), &boot_ghosts[p * 256], kGhostBytes) != 0; }

// An upload writes the palette's 64 colours in CLUT order and nothing else.
void checkGhost(u32 p) {
    u16 want[256];
    std::memcpy(want, &boot_ghosts[p * 256], kGhostBytes);
    palConvRowTim2CI8Clut(ColorRAM[p], want, 64);
    fuzz::require(std::memcmp(ghost(p), want, kGhostBytes) == 0);
}

void restore(s8 colour0, s8 colour1, u8 char0, u8 char1) {
    for (u32 p = 0; p < 512; ++p)
        if (ghostChanged(p)) std::memcpy(ghost(p), &boot_ghosts[p * 256], kGhostBytes);
    std::memcpy(ColorRAM, boot_ram, sizeof ColorRAM);
    std::memcpy(hi_meta, boot_meta, sizeof hi_meta);
    std::memcpy(metamor_original, boot_original, sizeof metamor_original);
    Player_Color[0] = colour0;
    Player_Color[1] = colour1;
    My_char[0] = char0;
    My_char[1] = char1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::useDemoDisc();
    hostSetFatalMode(HostFatalMode::Throw);
    UlmStartUp();
    keepBoot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The game loads no empty file.
    if (size <= kSelection || size > kSelection + kMaxFile) return 0;
    const u32 row = data[0];
    if (row >= kColorFiles || color_file[row].type < 1 || color_file[row].type > 7) return 0;
    const s16 id = static_cast<s16>(data[1] % 3);
    const s8 colours[2] = {Player_Color[0], Player_Color[1]};
    const u8 chars[2] = {My_char[0], My_char[1]};
    Player_Color[0] = static_cast<s8>(data[2]);
    Player_Color[1] = static_cast<s8>(data[3]);
    My_char[0] = data[4];
    My_char[1] = data[5];

    const u32 len = static_cast<u32>(size - kSelection);
    const s16 key = Pull_ramcnt_key(fsCalSectorSize(len) * kSectorSize, 2, 0, 0);
    u8* block = static_cast<u8*>(Get_ramcnt_address(key));
    const u32 room = Get_ramcnt_block_size(key);
    std::memcpy(block, data + kSelection, len);
    Set_size_data_ramcnt_key(key, len);
    ASAN_POISON_MEMORY_REGION(block + len, room - len);
    const std::string stop = fuzz::fatalOrNone(
        [&] { init_trans_color_ram(id, key, color_file[row].type, color_file[row].data); });
    ASAN_UNPOISON_MEMORY_REGION(block + len, room - len);
    // Types 1 to 7 release the key; a fatal stop may not have.
    if (!stop.empty()) Push_ramcnt_key(key);
    fuzz::require(rckey_work[key].use == 0 && rckeyctr == boot_keys);
    if (stop.empty())
        for (u32 p = 0; p < 512; ++p)
            if (ghostChanged(p)) checkGhost(p);
    restore(colours[0], colours[1], chars[0], chars[1]);
    return 0;
}
