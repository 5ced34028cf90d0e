// koval_game_seeds SEEDS_DIR: the seeds whose writer is the game's own, a
// replay as the card saves it. Three matches are recorded the way the
// frame loop records them, from the boot's settings, and each is saved to
// a card; the files saved go to SEEDS_DIR/replay, with an empty file, an
// image one byte short and the image of all zeros (every field at its
// lowest value).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "Host/kernel/ee_file.h"
#include "Host/memcard/card_files.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/PS2/mc/save_screen.h"

namespace {

namespace fs = std::filesystem;

bool writeSeed(const fs::path& p, const std::vector<u8>& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) std::fprintf(stderr, "koval_game_seeds: cannot write %s\n", p.c_str());
    return static_cast<bool>(f);
}

struct Match {
    const char* name;
    u8 mode_type;  // 1 versus, 3 training
    u8 present_mode;
    u8 chars[2];
    s8 stage;
    u8 operators[2];
    u32 frames;
    u16 (*word)(s16 side, u32 frame);
};

// Side 0 walks forward pressing a punch every 70 frames; side 1 stands.
u16 walkAndPunch(s16 side, u32 f) { return side == 0 ? static_cast<u16>(0x8 | (f % 70 < 3 ? 0x400 : 0)) : 0; }
// A new word every frame: side 0's stream fills up.
u16 everyFrameNew(s16 side, u32 f) { return side == 0 ? static_cast<u16>(f & 0xFFF) : 0; }
u16 dummyCrouches(s16 side, u32 f) { return side == 1 && f % 40 < 20 ? 0x2 : 0; }

// Records `m` and saves it to a card in `card`; the saved file.
bool record(const Match& m, const fs::path& card, std::vector<u8>* saved) {
    Demo_Flag = 1;
    Mode_Type = m.mode_type;
    Play_Mode = 1;
    Present_Mode = m.present_mode;
    bg_w.stage = m.stage;
    for (s16 side = 0; side < 2; ++side) {
        My_char[side] = m.chars[side];
        plw[side].wu.operator_ = m.operators[side];
    }
    Check_Replay();
    for (u32 f = 0; f < m.frames; ++f) {
        p1sw_0 = m.word(0, f);
        p2sw_0 = m.word(1, f);
        // A full stream only draws its notice from then on: no console here.
        for (s16 side = 0; side < 2; ++side)
            if (Replay_Status[side] != 99) Check_Replay_Status(side, Replay_Status[side]);
        ++Record_Timer;
    }
    Flush_Replay_Buff();
    Rep_Game_Infor[10].play_type = 1;
    Rep_Game_Infor[10].winner = 0;
    Clear_Replay_Mode();
    hostSetSaveDir(card.string());
    if (!save_data_store_replay()) return false;
    auto file = hostCardRead("replay.bin");
    if (!file) return false;
    *saved = std::move(*file);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: koval_game_seeds SEEDS_DIR\n");
        return 2;
    }
    const fs::path root(argv[1]);
    const fs::path dir = root / "replay";
    const fs::path card = root / "replay-card";
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The boot's settings sets.
    Setup_Default_Game_Option();
    Init_Settings_Tables();
    const Match matches[] = {
        {"versus", 1, 1, {11, 2}, 5, {1, 1}, 3000, walkAndPunch},
        {"full_stream", 1, 1, {0, 19}, 21, {1, 0}, kReplayWords + 20, everyFrameNew},
        {"training", 3, 4, {3, 7}, 0, {1, 1}, 200, dummyCrouches},
    };
    bool ok = true;
    for (const Match& m : matches) {
        std::vector<u8> saved;
        if (!record(m, card, &saved)) {
            std::fprintf(stderr, "koval_game_seeds: the %s replay was not saved\n", m.name);
            return 1;
        }
        ok = ok && writeSeed(dir / (std::string(m.name) + ".bin"), saved);
    }
    fs::remove_all(card, ec);
    ok = ok && writeSeed(dir / "empty.bin", {});
    ok = ok && writeSeed(dir / "short.bin", std::vector<u8>(kReplayImageSize - 1));
    ok = ok && writeSeed(dir / "zeros.bin", std::vector<u8>(kReplayImageSize));
    return ok ? 0 : 1;
}
