#pragma once
// The disc archive, mounted as partition 0, read by file number in whole
// 2048-byte sectors into memory keys.
#include "Host/middleware/adx.h"
#include "UlmSDK/common/types.h"

struct LDREQ_WORK;

constexpr u32 kArchiveFiles = 1535;
constexpr u32 kSectorSize = 2048;

// Byte length of every archive file; 0 for none.
extern const s32 appFileSizes[kArchiveFiles];
extern u8 kb7ptinfo[3352];
extern ADXF adxf;

s32 Setup_Directory_Record_Data();
s32 fsOpen(LDREQ_WORK* req);
void fsClose();
u32 fsGetFileSize(u16 fnum);
u32 fsCalSectorSize(u32 size);
s32 fsRequestFileRead(LDREQ_WORK* req, u32 sectors, void* buffer);
s32 fsCheckFileReaded();
s32 fsCheckCommandExecuting();
s32 fsCansel();
s32 fsFileReadSync(LDREQ_WORK* req, u32 sectors, void* buffer);
void waitVsyncDummy();
s32 load_it_use_this_key(u16 fnum, s16 key);
u32 load_it_use_any_key2(u16 fnum, void** adrs, s16* key, u8 kokey, u8 group);
// The archive holds file fnum with some data. A synchronous load of a file
// it lacks, or cannot read, stops with the file's number.
bool fileInArchive(u16 fnum);
s16 load_it_use_any_key(u16 fnum, u8 kokey, u8 group);
