#pragma once
// 4 x 4 matrices of the platform layer (row vectors, translation in row 4).
#include "UlmSDK/common/types.h"

union alignas(16) flMatrix {
    struct {
        f32 _11, _12, _13, _14;
        f32 _21, _22, _23, _24;
        f32 _31, _32, _33, _34;
        f32 _41, _42, _43, _44;
    };
    f32 a[16];
};

extern flMatrix flPS2INITMATRIX;

void flmatInit(flMatrix* lpmat);
void flmatMakeViewport(flMatrix* lpmat, s32 dwx, s32 dwy, s32 dwWidth, s32 dwHeight, f32 dvMinz, f32 dvMaxz);
