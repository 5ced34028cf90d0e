#pragma once
// The heap system of the resource code.
#include "UlmSDK/common/types.h"

void mmSystemInitialize();
