#pragma once
// Stand-in for the controller libraries: library start and end, one socket
// per opened port and slot.
#include "UlmSDK/common/types.h"

struct scePad2SocketParam {
    u8 option;
    u8 port;
    u8 slot;
    u8 number;
};

int sceDbcInit();
int sceDbcEnd();
int scePad2Init(int mode);
int scePad2End();
int scePad2CreateSocket(scePad2SocketParam* param, void* dma_buff);
int scePad2DeleteSocket(int socket_id);

int hostPadOpenSockets();
bool hostPadLibraryStarted();
void hostPadReset();
