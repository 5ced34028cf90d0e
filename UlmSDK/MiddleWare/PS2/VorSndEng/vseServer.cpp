#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"

// The engine comes with the sound system; until then it has nothing to send.
s32 vseExecServer() { return 0; }
