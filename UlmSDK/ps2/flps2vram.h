#pragma once
// Video memory bookkeeping.
void flPS2VramInit();
