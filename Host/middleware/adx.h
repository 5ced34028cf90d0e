#pragma once
// Stand-in for the streaming middleware: console set-up, main service,
// lock and the archive file system. The set-up calls record what they were
// given; streaming comes later.
#include <string>
#include <vector>
#include "UlmSDK/common/types.h"

struct ADXPS2_SPRM_HOST {
    const char* rtdir;
    s32 rdmode, fsmode, lkmode;
};
struct ADXPS2_SPRM_DVD {
    const char* rtdir;
    s32 rdmode, nrtry, speed, dtype;
};
struct ADXPS2_FCPRM {
    const char* flist;
    s32 maxflen;
    void* fcbuf;
    s32 fcsize;
};
struct ADXPS2_TPRM;

void ADXPS2_SetupVoice(s32 max_voices, s32 stereo);
void ADXPS2_SetupHostFs(ADXPS2_SPRM_HOST* sprm);
void ADXPS2_LoadFcacheHost(ADXPS2_FCPRM* fcprm);
void ADXPS2_SetupDvdFs(ADXPS2_SPRM_DVD* sprm);
void ADXPS2_LoadFcacheDvd(ADXPS2_FCPRM* fcprm);
void ADXPS2_SetupThrd(ADXPS2_TPRM* tprm);
void ADXPS2_ExecVint(s32 mode);
// The archive side (AFS partitions). A handle is 0 when none.
struct HostAdxFile;
typedef HostAdxFile* ADXF;
constexpr s32 ADXF_STAT_STOP = 1;
constexpr s32 ADXF_STAT_READING = 2;
constexpr s32 ADXF_STAT_READEND = 3;
constexpr s32 ADXF_STAT_ERROR = 4;
constexpr s32 ADXF_PT_STAT_READING = 2;
constexpr s32 ADXF_PT_STAT_LOADED = 3;
// Starts loading the directory of archive `fname` (in the disc root) as
// partition `ptid`; it is loaded after the next ADXM_ExecMain.
s32 ADXF_LoadPartitionNw(s32 ptid, const char* fname, void* dir, void* ptinfo);
s32 ADXF_GetPtStat(s32 ptid);
ADXF ADXF_OpenAfs(s32 ptid, s32 flid);
// The open file's length in 2048-byte sectors.
s32 ADXF_GetFsizeSct(ADXF adxf);
// Starts reading `nsct` sectors from the file's start into `buf`; past the
// file's end the sectors are zero. Returns the sectors asked for, or 0 and
// starts nothing while the handle's last read still runs. The read moves on
// only in ADXM_ExecMain.
s32 ADXF_ReadNw(ADXF adxf, s32 nsct, void* buf);
// 1 (stopped, also handle 0), 2, 3 or 4.
s32 ADXF_GetStat(ADXF adxf);
// A running read stops (status 1); an ended one keeps its status.
void ADXF_StopNw(ADXF adxf);
// Closing 0 does nothing; a pointer that is not an open handle is a fatal
// stop, for this and every other handle call.
void ADXF_Close(ADXF adxf);

void ADXM_Lock();
void ADXM_Unlock();
void ADXM_ExecMain();
void ADXM_ShutdownThrd();

// The music player. Streams are files of ours ("KSTR", tools/sound): a
// start gives status 1, the next ADXM_ExecMain reads the stream (2), the
// next VSync's mix plays it (3); a stream that does not loop gives 4 in the
// block that plays its last frame and 5 at the next VSync. A missing file
// or a stream not ours logs a line and gives 5 at the read. Beyond a
// start's 1 and a stop's 0 statuses change only there. A handle is 0 when
// none; a pointer that is not a live player is a fatal stop.
struct HostAdxPlayer;
typedef HostAdxPlayer* ADXT;
constexpr s32 ADXT_STAT_STOP = 0;
constexpr s32 ADXT_STAT_DECINFO = 1;
constexpr s32 ADXT_STAT_PREP = 2;
constexpr s32 ADXT_STAT_PLAYING = 3;
constexpr s32 ADXT_STAT_DECEND = 4;
constexpr s32 ADXT_STAT_PLAYEND = 5;
// The least work area a player takes.
constexpr s32 kAdxtWorkBytes = 252388;
constexpr s32 kHostAdxPlayers = 4;

void ADXT_Init();
// Stops and forgets every player left.
void ADXT_Finish();
// 0 for a channel count other than 1 or 2, a work area below
// kAdxtWorkBytes, or no free player.
ADXT ADXT_Create(s32 maxnch, void* work, s32 worksize);
void ADXT_Destroy(ADXT adxt);
// Status 0; the files entered stay entered.
void ADXT_Stop(ADXT adxt);
void ADXT_StartAfs(ADXT adxt, s32 ptid, s32 flid);
// Seamless play: files entered queue up; StartSeamless plays the first,
// and each plays on from the last frame of the one before. An entered file
// is read at the next ADXM_ExecMain (its error line then), so the switch
// plays what was read even if the partition has changed since; one that
// could not be read ends the play at the switch (4, then 5).
void ADXT_EntryAfs(ADXT adxt, s32 ptid, s32 flid);
void ADXT_StartSeamless(ADXT adxt);
void ADXT_ResetEntry(ADXT adxt);
// The files entered and not started.
s32 ADXT_GetNumFiles(ADXT adxt);
// Plays the `bytes` bytes at `data`, copied at the read.
void ADXT_StartMem(ADXT adxt, const void* data, s32 bytes);
// While paused nothing is consumed and no status moves; a start keeps it.
void ADXT_Pause(ADXT adxt, s32 sw);
s32 ADXT_GetStatPause(ADXT adxt);
s32 ADXT_GetStat(ADXT adxt);
// In 0.1 dB, -999 (silence) to 0; the change ramps over the next block.
void ADXT_SetOutVol(ADXT adxt, s32 vol);
// For every player.
void ADXT_SetOutputMono(s32 flag);

struct HostAdxState {
    std::string dvd_root;
    std::string host_root;
    std::string fcache_list;
    s32 fcache_maxflen = 0;
    s32 fcache_size = 0;
    bool threads = false;
    int lock_depth = 0;
    u64 exec_main = 0;
    u64 exec_vint = 0;
};
const HostAdxState& hostAdx();
// Back to the start: set-up forgotten, partitions unloaded, handles closed,
// reads forgotten, test hooks off, players forgotten, output stereo.
void hostAdxReset();

// Archive partitions 0..kHostAdxPartitions - 1; at most kHostAdxHandles
// files open at once.
constexpr s32 kHostAdxPartitions = 8;
constexpr s32 kHostAdxHandles = 16;
// Test hooks: each ADXM_ExecMain moves every running read on by k sectors
// (0: the whole read at once, the default); the n-th read started from now
// (1 the next; 0 none) fails at its first step.
void hostAdxSetSectorsPerExec(s32 k);
void hostAdxFailRead(s32 n);
struct HostAdxRead {
    s32 ptid, flid, sectors;
    bool operator==(const HostAdxRead&) const = default;
};
// Every read started, in order.
const std::vector<HostAdxRead>& hostAdxReads();
