#pragma once
// The ring of driver commands a frame collects, sent once a frame with one
// blocking call each.
#include "UlmSDK/common/types.h"

struct RPC_QUEUE_ENTRY {
    u32 Type;  // the remote function: 1 a command, 3 a wave transfer
    u8 Data[64];  // the command, zero-filled beyond its size
    u32 Size;
};
constexpr s32 kRpcQueueSize = 32;
struct RPC_QUEUE {
    RPC_QUEUE_ENTRY RpcQueue[kRpcQueueSize];
    s32 ixTop;  // next slot to write
    s32 ixEnd;  // next slot to send
    s32 num;  // entries held
    s32 numVTransReq;  // transfers held
};
extern RPC_QUEUE mlRpcQueue;

s32 mlRpcQueueInit();
// The entries held after the call; -1 when full (the command is lost).
s32 mlRpcQueueSetData(u32 type, const void* data, u32 size);
// Sends the entries held at the call; those the driver refuses go to the
// back for the next flush. The entries still held.
s32 mlRpcQueueSend();
s32 mlRpcQueueGetNumVtransReq();
