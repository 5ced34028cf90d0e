/*
 * Defines one mark byte per side, both zero at program start.
 */
#include "Source/Game/fighters/challenger_fighter.h"

u8 Fighter_SA_Healing[2];
