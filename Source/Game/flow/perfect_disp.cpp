/*
 * Defines the perfect-notice flag, which is zero at program start.
 */
#include "Source/Game/flow/perfect_disp.h"

u8 Disp_PERFECT;
