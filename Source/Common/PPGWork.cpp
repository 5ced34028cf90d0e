#include "Source/Common/PPGWork.h"

u8* dctex_linear;

void ppgMakeConvTableTexDC() {}
