/*
 * Defines the gauge and stun records, one per side, zeroed at start.
 */
#include "Source/Game/fighters/plw_records.h"

PLW_SUPER_ARTS super_arts[2];
PLW_PIYORI piyori_type[2];
