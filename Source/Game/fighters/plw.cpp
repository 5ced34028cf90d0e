#include "Source/Game/fighters/plw.h"

PLW plw[2];
