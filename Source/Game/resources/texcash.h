#pragma once
// Sprite-cell texture cache: 24 slots of 256 x 256 pages kept in main
// memory, filled cell by cell as objects are drawn and aged per logic step.
#include "Source/Common/PPGFile.h"
#include "UlmSDK/common/types.h"

constexpr u32 kTexcashSlots = 24;
// A cell code no cell holds.
constexpr u32 kTexcashFreeCell = 0xFFFFFFFFu;
constexpr s32 kPatcashEntries = 64;
// Cells a pattern-cache slot can hold (the size of its maps and lists).
constexpr s32 kTpuCells16 = 1024;
constexpr s32 kTpuCells32 = 640;

struct MTS_CELL {
    s16 time;   // plain slot: steps left (0 never ages); pattern slot: users
    s16 state;  // colour state: 0, or the palette of a direct-colour cell
    u32 cs;     // group << 16 | cell index; kTexcashFreeCell when free
};

struct PATCASH_MAP {
    u16 x16_map[4][16];
    u8 x32_map[10][8];
};

struct PATCASH {
    s16 curr_disp;
    s16 time;  // steps left; 0 = entry free
    u32 cg;    // pattern number, direct-colour slots the colour code high
    s16 x16;
    s16 x32;
    PATCASH_MAP map;
};
static_assert(sizeof(PATCASH) == 220);

struct PATCASH_LIST {
    s16 kazu;
    // Physical addresses of the entries in use (the list lies in console
    // memory, so the game's 32-bit words hold physical addresses).
    u32 adr[kPatcashEntries];
    PATCASH patt[kPatcashEntries];
};
static_assert(sizeof(PATCASH_LIST) == 14340);

// TPU_FREE and TPU_USED share the layout: the _free lists of the one, the
// _used lists of the other.
struct TPU_FREE {
    s32 x16;
    s32 x32;
    u16 x16_free[kTpuCells16];
    u16 x32_free[kTpuCells32];
};
struct TPU_USED {
    s32 x16;
    s32 x32;
    u16 x16_used[kTpuCells16];
    u16 x32_used[kTpuCells32];
};
static_assert(sizeof(TPU_FREE) == 3336 && sizeof(TPU_USED) == 3336);

struct MTS_WORK {
    s32 mltnum16;
    s32 mltnum32;
    s32 mltnum;
    s32 mltgidx16;
    s32 mltgidx32;
    s32 mltcshtime16;
    s32 mltcshtime32;
    MTS_CELL* mltcsh16;
    MTS_CELL* mltcsh32;
    u8* mltbuf;
    PPG_TEXTURE tex;
    PPG_LIST texList;
    u32 attribute;
    PATCASH_LIST* cpat;
    TPU_FREE* tpf;
    TPU_USED* tpu;
    u8 id;
    u8 ext;
    s16 mode;
};

struct MTS_OK {
    s16 be;
    s16 mincg;
    s16 min16;
    s16 min32;
    s16 key0;
    s16 key1;
};

struct MTS_BASE {
    s32 p16;
    s32 p32;
    s32 gix;
    s16 life16;
    s16 life32;
    s16 type;
    u16 mode;
    u32 attribute;
};

extern MTS_WORK mts[kTexcashSlots];
extern MTS_OK mts_ok[kTexcashSlots];
extern const MTS_BASE mts_base[kTexcashSlots];
extern const u8 mts_OB_page[22][2];
extern s16 mts_ob_curr_stage;

// Scratch-pad work areas: the cell unpack buffer (4 KiB) and the cell list
// of the pattern being drawn or expiring (a TPU_USED; see tpuFreeTable).
extern u8* texcash_melt_buffer;
extern u8* tpu_free;
inline TPU_USED* tpuFreeTable() { return reinterpret_cast<TPU_USED*>(tpu_free); }

// The entry at position j of a pattern list's `adr` (null outside kazu).
PATCASH* patcash_adr(PATCASH_LIST* padr, s32 j);
// Appends entry `cp` of `padr->patt` to `adr`.
void patcash_append(PATCASH_LIST* padr, PATCASH* cp);

// Slot life.
void init_texcash_1st();
void make_texcash_work(s16 ix);
void purge_texcash_work(s16 ix);
void clear_texcash_work(s16 ix);
void Clear_texcash_work();
// The slot's drawing kind (17, 18, 20, 33), -1 when not made.
s16 get_my_trans_mode(s16 ix);

// Per logic step.
void init_texcash_before_process();
void init_texcash_2nd(s16 ix);
void texture_cash_update();
void search_texcash_free_area(s16 ix);

// Cell lookups: 0 the cell is cached, 1 newly placed (unpack it). `ret`
// receives the cell number.
s32 get_mltbuf16(MTS_WORK* mt, u32 code, s16 palt, s32* ret);
s32 get_mltbuf32(MTS_WORK* mt, u32 code, s16 palt, s32* ret);
s32 get_mltbuf16_ext_2(MTS_WORK* mt, u32 code, s16 palt, s32* ret, PATCASH* cp);
s32 get_mltbuf32_ext_2(MTS_WORK* mt, u32 code, s16 palt, s32* ret, PATCASH* cp);
// A cell of the cached pattern whose cells makeup_tpu_free listed.
s32 get_mltbuf16_ext(MTS_WORK* mt, u32 code, s16 palt);
s32 get_mltbuf32_ext(MTS_WORK* mt, u32 code, s16 palt);
// Index in `adr` of the cached pattern cg, or -1.
s16 check_patcash_ex_trans(PATCASH_LIST* padr, u32 cg);
// Index in `patt` of the first free entry; all in use stops.
s16 get_free_patcash_index(PATCASH_LIST* padr);
s32 x16_mapping_set(PATCASH_MAP* map, s32 n);
s32 x32_mapping_set(PATCASH_MAP* map, s32 n);
void makeup_tpu_free(s32 rows16, s32 rows32, const PATCASH_MAP* map);

// Cell tables.
void mlt_obj_trans_init(MTS_WORK* mt, s32 mode, u8* adrs);
void mlt_obj_trans_update(MTS_WORK* mt);
void update_with_tpu_free(MTS_CELL* mc16, MTS_CELL* mc32);
