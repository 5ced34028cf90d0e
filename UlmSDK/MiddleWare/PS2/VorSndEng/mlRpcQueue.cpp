/*
 * Holds driver commands in a fixed ring until mlRpcQueueSend passes them on, oldest first. `num`
 * tells a full ring from an empty one, as the two indices are equal in both cases. The transfer
 * count moves with the entries because the busy test in vseCheckVTransStatus relies on it.
 */
#include "UlmSDK/MiddleWare/PS2/VorSndEng/mlRpcQueue.h"

#include <algorithm>
#include <cstring>

#include "Host/sound_driver/sound_driver.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/eflSifRpc.h"
#include "UlmSDK/common/plcommon.h"

RPC_QUEUE mlRpcQueue;

s32 mlRpcQueueInit() {
    RPC_QUEUE& q = mlRpcQueue;
    q.ixTop = q.ixEnd = q.num = q.numVTransReq = 0;
    return 0;
}

s32 mlRpcQueueSetData(u32 type, const void* data, u32 size) {
    RPC_QUEUE& q = mlRpcQueue;
    if (q.num >= kRpcQueueSize) {
        vsePrint("(ERR)", "mlRpcQueueSetData : Queue is full!\n");
        return -1;
    }
    RPC_QUEUE_ENTRY& e = q.RpcQueue[q.ixTop];
    size = std::min<u32>(size, sizeof e.Data);
    e.Type = type;
    e.Size = size;
    std::memset(e.Data, 0, sizeof e.Data);
    if (data != nullptr) std::memcpy(e.Data, data, size);
    // The mask wraps slot 31 to 0 and needs a ring size that is a power of two.
    q.ixTop = (q.ixTop + 1) & (kRpcQueueSize - 1);
    ++q.num;
    if (type == kSndFuncTransfer) ++q.numVTransReq;
    return q.num;
}

s32 mlRpcQueueSend() {
    RPC_QUEUE& q = mlRpcQueue;
    // The count is taken once, so an entry refused in this pass is not tried again until the next;
    // otherwise a driver that keeps refusing would hold the loop for ever.
    for (s32 n = q.num; n > 0; --n) {
        RPC_QUEUE_ENTRY& e = q.RpcQueue[q.ixEnd];
        const bool done = static_cast<s32>(plReadLE32(flSifRpcSend(e.Type, e.Data, e.Size))) >= 0;
        // A refused entry moves to the back; in a full ring its own slot
        // becomes the newest.
        if (done || mlRpcQueueSetData(e.Type, e.Data, e.Size) >= 0) {
            // A requeued entry was counted again by mlRpcQueueSetData, so this brings 6 back to 5.
            --q.num;
            if (e.Type == kSndFuncTransfer) --q.numVTransReq;
        } else {
            q.ixTop = (q.ixTop + 1) & (kRpcQueueSize - 1);
        }
        q.ixEnd = (q.ixEnd + 1) & (kRpcQueueSize - 1);
    }
    return q.num;
}

s32 mlRpcQueueGetNumVtransReq() { return mlRpcQueue.numVTransReq; }
