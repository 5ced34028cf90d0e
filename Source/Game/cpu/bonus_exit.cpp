/*
 * Holds one exit number shared program-wide, zero at start.
 */
#include "Source/Game/cpu/bonus_exit.h"

s16 Exit_No;
