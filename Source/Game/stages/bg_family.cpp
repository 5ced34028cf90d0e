#include "Source/Game/stages/bg_family.h"

namespace {

// Object space has y up: screen = (x, 224 - y), no zoom, camera at 0.
MTX neutralMatrix() {
    MTX m{};
    m.m[0][0] = 1.0f;
    m.m[1][1] = -1.0f;
    m.m[2][2] = 1.0f;
    m.m[3][1] = 224.0f;
    m.m[3][3] = 1.0f;
    return m;
}

}  // namespace

MTX BgMATRIX[kBgFamilies] = {neutralMatrix(), neutralMatrix(), neutralMatrix(), neutralMatrix(), neutralMatrix(),
                             neutralMatrix(), neutralMatrix(), neutralMatrix(), neutralMatrix()};
s16 base_y_pos;

void bg_family_neutral() {
    for (MTX& m : BgMATRIX) m = neutralMatrix();
}
