// The client's send, apart from the builders: it needs the kernel's remote
// calls, the builders nothing of the game (the disc builder writes the
// driver fuzzer's seeds with them).
#include <algorithm>
#include <cstring>

#include "tools/sound/sound_commands.h"

namespace sndcmd {

s32 send(sceSifClientData* comm, u32 fno, const std::vector<u8>& cmd) {
    u8 sendbuf[64], recvbuf[64];
    std::memset(sendbuf, 0xFF, sizeof sendbuf);
    std::memset(recvbuf, 0xFF, sizeof recvbuf);
    if (!cmd.empty()) std::memcpy(sendbuf, cmd.data(), std::min(cmd.size(), sizeof sendbuf));
    sceSifCallRpc(comm, fno, 0, sendbuf, sizeof sendbuf, recvbuf, sizeof recvbuf, nullptr, nullptr);
    s32 word;
    std::memcpy(&word, recvbuf, sizeof word);
    return word;
}

}  // namespace sndcmd
