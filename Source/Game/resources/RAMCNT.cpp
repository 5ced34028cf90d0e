/*
 * Hands out numbered keys for blocks of a single heap and keeps a record of each block under its
 * key. Free keys sit on a stack: a pull pops one and allocates its block, a push frees the block
 * and returns the key to the top. The other calls reach a block through its key.
 * Init_ram_control_work must run first, since it builds both the heap and the stack.
 */
#include "Source/Game/resources/RAMCNT.h"

#include <cstring>
#include <string>

#include "Host/kernel/ee_memory.h"
#include "Host/kernel/host_fatal.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/resources/texgroup.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2file.h"

RCKEY_WORK rckey_work[kRamcntKeys];
s16 rckeyque[kRamcntKeys];
s16 rckeyctr;
s16 rckeymin;
MEMMAN_OBJ rckey_mmobj;

namespace {

constexpr s32 kKeyUnit = 64;

// The range test comes first, so a bad key never indexes the table.
bool isTaken(s16 key) { return key > 0 && key < kRamcntKeys && rckey_work[key].use; }

// Key 0 stands for none and is never handed out, so a key at or below it,
// above the table or not taken has no block to speak of.
RCKEY_WORK& takenKey(s16 key, const char* line) {
    if (!isTaken(key)) flLogOutStop(line);
    return rckey_work[key];
}

constexpr char kSizeStoreError[] = "未使用のメモリキーへファイルサイズを格納しようとしました。\n";
constexpr char kSizeReadError[] = "未使用のメモリキーからファイルサイズを取得しようとしました。\n";
constexpr char kAddressError[] = "未使用のメモリキーからアドレスを取得しようとしました。\n";

void releaseKey(s16 key) {
    RCKEY_WORK& rk = rckey_work[key];
    mmFree(&rckey_mmobj, eePtr(rk.adr));
    rk.type = 0;
    // Cleared before the group purge below, so that when the group pushes this same key, isTaken
    // fails and the block is not freed twice.
    rk.use = 0;
    if (rk.group_num != 0) {
        // The group releases its own key, which is this one and already free.
        purge_texture_group(rk.group_num);
        rk.group_num = 0;
    }
    // rckeyctr is both the number of free keys and the index of the next empty place, so the key
    // released last goes out first.
    rckeyque[rckeyctr] = key;
    rckeyctr = static_cast<s16>(rckeyctr + 1);
}

}  // namespace

void Init_ram_control_work(void* adrs, s32 size) {
    mmHeapInitialize(&rckey_mmobj, adrs, size, kKeyUnit, "- ramcnt -");
    // 63 at the bottom, 1 on top: keys go out 1, 2, 3 ...
    for (s16 i = 0; i < kRamcntKeys - 1; ++i) rckeyque[i] = static_cast<s16>(kRamcntKeys - 1 - i);
    // Pulls do not reach this entry: with 63 keys free, the first pull reads index 62, which holds
    // key 1.
    rckeyque[kRamcntKeys - 1] = 0;
    rckeyctr = kRamcntKeys - 1;
    rckeymin = rckeyctr;
    std::memset(rckey_work, 0, sizeof rckey_work);
}

s16 Pull_ramcnt_key(u32 memreq, u8 kokey, u8 group, u8 frre) {
    if (rckeyctr <= 0) flLogOutStop("メモリキーの個数が足りなくなりました。\n");
    rckeyctr = static_cast<s16>(rckeyctr - 1);
    s16 key = rckeyque[rckeyctr];
    if (rckeyctr < rckeymin) rckeymin = rckeyctr;

    // A request of 0 bytes counts as a failed allocation. frre 0 and 1 both pass 0, and 2 passes
    // 1.
    void* adrs = memreq == 0 ? nullptr : mmAlloc(&rckey_mmobj, memreq, frre ? frre - 1 : 0);
    if (adrs == nullptr) {
        rckeyctr = static_cast<s16>(rckeyctr + 1);
        flLogOutStop("メモリの確保に失敗しました。\n");
    }
    RCKEY_WORK& rk = rckey_work[key];
    rk.size = memreq;
    rk.adr = eePhys(adrs);
    rk.use = 1;
    rk.type = kokey;
    rk.group_num = group;
    return key;
}

void Push_ramcnt_key(s16 key) {
    if (!isTaken(key)) return;
    u8 type = rckey_work[key].type;
    if (type == 8 || type == 9) flLogOutStop("TEXCASH KEY PUSH ERROR\n");
    releaseKey(key);
}

void Push_ramcnt_key_original(s16 key) {
    if (!isTaken(key)) return;
    u8 type = rckey_work[key].type;
    if (type != 8 && type != 9) flLogOutStop("TEXCASH KEY PUSH ERROR2\n");
    releaseKey(key);
}

// Goes through Push_ramcnt_key, so kind 8 or 9 stops the program if such a key is in use.
void Purge_memory_of_kind_of_key(u8 kokey) {
    for (s16 key = 1; key < kRamcntKeys; ++key)
        if (rckey_work[key].use && rckey_work[key].type == kokey) Push_ramcnt_key(key);
}

void Set_size_data_ramcnt_key(s16 key, u32 size) { takenKey(key, kSizeStoreError).size = size; }

u32 Get_size_data_ramcnt_key(s16 key) { return takenKey(key, kSizeReadError).size; }

void* Get_ramcnt_address(s16 key) { return eePtr(takenKey(key, kAddressError).adr); }

u32 Get_ramcnt_block_size(s16 key) {
    const RCKEY_WORK& rk = takenKey(key, kSizeReadError);
    // The heap's cell header lies ownUnit bytes before the data, and its size includes that
    // header, hence the subtraction below.
    const _MEMMAN_CELL* cell = eePtrT<_MEMMAN_CELL>(rk.adr - rckey_mmobj.ownUnit);
    return static_cast<u32>(cell->size) - rckey_mmobj.ownUnit;
}

s16 Search_ramcnt_type(u8 kokey) {
    for (s16 key = 1; key < kRamcntKeys; ++key)
        if (rckey_work[key].use && rckey_work[key].type == kokey) return key;
    return 0;
}

s32 Test_ramcnt_key(s16 key) {
    if (key == 0) return 1;
    if (!isTaken(key)) return 0;
    return rckey_work[key].group_num == 0 ? 1 : 0;
}

void disp_ramcnt_free_area() {
    if (Debug_w[10] == 0) return;
    flPrintColor(0xFFFFFF8F);
    flPrintL(4, 8, "Ramcnt Status");
    flPrintL(4, 9, "Now %07X", static_cast<u32>(mmGetRemainder(&rckey_mmobj)));
    flPrintL(4, 10, "Min %07X", static_cast<u32>(mmGetRemainderMin(&rckey_mmobj)));
    flPrintL(4, 11, "Key %2d / %2d", rckeymin, rckeyctr);
}

