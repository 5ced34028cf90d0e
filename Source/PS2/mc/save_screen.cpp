#include "Source/PS2/mc/save_screen.h"

#include <vector>

#include "Host/memcard/card_files.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/flow/task.h"

namespace {
const char* const kReplayFile = "replay.bin";
}

void SaveInit(s32, s32) { Forbid_Reset = 1; }

// No card is read yet: the screen ends at once as one with no card data.
s32 SaveMove() {
    task[kSaverSlot].timer = 0;
    return -1;
}

bool save_data_store_replay() {
    Replay_w.game_infor = Rep_Game_Infor[10];
    Copy_Mini_Save(Replay_w.mini_save_w, save_w[Present_Mode]);
    Replay_w.system_dir = system_dir[Present_Mode];
    std::vector<u8> image(kReplayImageSize);
    Write_Replay_Image(Replay_w, image.data());
    return hostCardWrite(kReplayFile, image);
}

bool load_data_replay() {
    // Checked like any replay taken in: a short or corrupt file is refused
    // (the reason goes to the log) and the replay in memory is kept.
    const auto image = hostCardRead(kReplayFile);
    if (!image) return false;
    return Take_In_Replay(image->data(), static_cast<u32>(image->size()), &Replay_w) != 0;
}
