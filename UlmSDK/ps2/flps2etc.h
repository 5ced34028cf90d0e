#pragma once
// System memory handles, the per-frame temporary buffers and the copy
// routines.
#include "UlmSDK/common/types.h"

constexpr u32 kSystemTmpBuffSize = 0x80000;

extern u32 flDebugSysMem[4096];
extern u32 flDebugSysMemHandleNum;
extern u32 flDebugSysMemEtc;
extern u32 flDebugSysMemTexture;
extern u32 flDebugSysMemClay;
extern u32 flDebugSysMemMotion;

u32 flPS2GetSystemMemoryHandle(s32 len, s32 type);
s32 flPS2ReleaseSystemMemory(u32 handle);
void* flPS2GetSystemBuffAdrs(u32 handle);
void* flCompact();
void flPS2ClayRetouchMaterialTag();

void flPS2SystemTmpBuffInit();
void flPS2SystemTmpBuffFlush();
// Native address of `len` bytes aligned to `align` in this frame's buffer.
void* flPS2GetSystemTmpBuff(s32 len, s32 align);

void flMemset(void* dst, u32 pat, u32 size);
void flMemcpy(void* dst, const void* src, u32 size);
void flPS2_Mem_move16_16A(const void* src, void* dst, u32 n);
void flPS2_Mem_move64(const void* src, void* dst, u32 n);
void flPS2_Clear_Mem16_16A(void* adrs, u32 n);

// Textures from image files (chosen by the extension: apx, tm2, bmp,
// pic). The result word holds the texture number in its low 16 bits and
// the palette number, if any, in its high 16 bits; 0 when refused.
u32 flCreateTextureFromFile(const char* file, u32 flag);
u32 flCreateTextureFromApx(const char* file, u32 flag);
u32 flCreateTextureFromTim2(const char* file, u32 flag);
u32 flCreateTextureFromBMP(const char* file, u32 flag);
u32 flCreateTextureFromPIC(const char* file, u32 flag);
// `len` is the image's length: nothing outside it is read.
u32 flCreateTextureFromApx_mem(void* image, size_t len, u32 flag);
u32 flCreateTextureFromTim2_mem(void* image, size_t len, u32 flag);
u32 flCreateTextureFromBMP_mem(void* image, size_t len, u32 flag);
u32 flCreateTextureFromPIC_mem(void* image, size_t len, u32 flag);
void flPS2ConvertAlpha(void* pixels, s32 width, s32 height);
