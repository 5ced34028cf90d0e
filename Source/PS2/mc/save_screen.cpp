#include "Source/PS2/mc/save_screen.h"

#include <vector>

#include "Host/kernel/host_test_options.h"
#include "Host/memcard/card_files.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/reset.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/flow/task.h"
#include "Source/PS2/mc/vm_work.h"
#include "UlmSDK/ps2/flps2file.h"

namespace {
const char* const kReplayFile = "replay.bin";

// The screen SaveInit opened, for SaveMove.
struct SaveScreen {
    bool open;
    s32 kind;
    s32 mode;
};
SaveScreen screen;

// The card is in port 0 while its folder can be used.
void checkCard() { vm_w.Connect[0] = hostCardUsable() ? 1 : 0; }

s32 screenFrame(const SaveScreen& s) {
    // The replay's load takes the card's file at once, with no choice
    // shown. The other screens have no card files yet.
    if (s.kind == 2 && s.mode == 0) return load_data_replay() ? 0 : -1;
    // The replay's save stores the match's replay at once, likewise.
    if (s.kind == 2 && s.mode == 1) {
        if (!save_data_store_replay()) {
            flLogOut("card: the replay file could not be written\n");
            return -1;
        }
        if (hostTestOption("fight-digest")) hostTestOutput("replay saved");
        return 0;
    }
    return -1;
}

}  // namespace

void SaveInit(s32 kind, s32 mode) {
    checkCard();
    screen = {true, kind, mode};
    Forbid_Reset = 1;
}

s32 SaveMove() {
    task[kSaverSlot].timer = 0;
    if (!screen.open) return -1;
    checkCard();
    const s32 result = screenFrame(screen);
    if (result > 0) return result;
    // Closing: the working copy's automatic save follows set 1 again, as
    // the screen may have loaded or stored it.
    screen.open = false;
    Convert_Buff[3][0][2] = static_cast<s8>(save_w[1].Auto_Save);
    Forbid_Reset = 0;
    return result;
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
    if (!image) {
        flLogOut("card: no replay file to load\n");
        return false;
    }
    return Take_In_Replay(image->data(), static_cast<u32>(image->size()), &Replay_w) != 0;
}
