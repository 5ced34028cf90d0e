/*
 * Supplies the identity matrix and a viewport matrix that scales x and y from -1..1 to pixels
 * around the centre 2048, with y flipped.
 */
#include "UlmSDK/common/flmatrix.h"

#include <cstring>

#include "UlmSDK/ps2/flps2.h"
#include "UlmSDK/ps2/flps2disp.h"

flMatrix flPS2INITMATRIX = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

void flmatInit(flMatrix* lpmat) { std::memcpy(lpmat, &flPS2INITMATRIX, sizeof(flMatrix)); }

void flmatMakeViewport(flMatrix* lpmat, s32 dwx, s32 dwy, s32 dwWidth, s32 dwHeight, f32 dvMinz, f32 dvMaxz) {
    // The display is interlaced, so y and height are used as given.
    f32 hw = static_cast<f32>(dwWidth / 2);
    f32 hh = static_cast<f32>(dwHeight / 2);
    f32 zmax = flPs2State.ZBuffMax;
    flmatInit(lpmat);
    lpmat->_11 = hw;
    lpmat->_22 = -hh;
    // Depth runs backwards: with dvMinz 0 and dvMaxz 1, z = 1 maps to 0 and z = -1 to zmax.
    lpmat->_33 = (dvMaxz - dvMinz) * (-0.5f * zmax);
    // A full-width viewport at dwx 0 with flWidth 640 takes x = -1 to 1728 and x = 1 to 2368.
    lpmat->_41 = static_cast<f32>(dwx) + hw + static_cast<f32>(2048 - flWidth / 2);
    lpmat->_42 = static_cast<f32>(dwy) + hh + static_cast<f32>(2048 - flHeight / 2);
    lpmat->_43 = 0.5f * zmax;
    lpmat->_44 = 1.0f;
}
