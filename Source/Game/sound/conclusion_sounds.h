#pragma once
// The finishing sound at the deciding blow of a round.
#include "UlmSDK/common/types.h"

void Finish_SE();
