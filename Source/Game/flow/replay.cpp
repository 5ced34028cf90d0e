/*
 * Records both sides' pad words as run-length streams and later feeds them back in place of the
 * pads. Check_Replay starts either job: it saves or restores the state the match depends on, then
 * points both streams at their first word. From then on Check_Replay_Status steps one side per
 * call. Demo_Ptr, Demo_Timer and Condense_Buff serve both directions, so a recording must be
 * flushed before they are reused. Replay_w is also turned into a byte image and back, and an image
 * from outside is checked before it is taken.
 */
#include "Source/Game/flow/replay.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>

#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/fighters/player_control.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/le_image.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/task.h"
#include "Source/Game/frontend/menu.h"
#include "Source/Game/screen_effects/win_quote.h"
#include "Source/Game/stages/bg_texture.h"
#include "Source/Game/stages/bg_work.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2file.h"

REPLAY_WORK Replay_w;
_REP_GAME_INFOR Rep_Game_Infor[11];

u8 Replay_Status[2];
const u16* Demo_Ptr[2];
const u16* Demo_End[2];
u16 Demo_Timer[2];
u16 Condense_Buff[2];
u32 Rec_Time[2];
const u8* Lag_Ptr;
s8 Lag_Timer;


namespace {

constexpr u16 kNoRun = 0xFFFF;

u16& pad_word(s16 pl) { return pl == 0 ? p1sw_0 : p2sw_0; }

// Where the side's pointer stands in its stream: kReplayWords at its end,
// more when it points elsewhere (the select screen's scripts, or nowhere yet).
u32 stream_index(s16 pl) {
    // Demo_Ptr may point into an unrelated array or be null, where a plain < gives no specified
    // result; std::less does order such pointers. The end itself gives 7198 and a pointer outside
    // gives 7199, so Get_Replay can tell a full stream from one not started.
    const u16* base = Replay_w.io_unit.key_buff[pl];
    const u16* p = Demo_Ptr[pl];
    if (std::less<const u16*>{}(p, base) || std::less<const u16*>{}(base + kReplayWords, p)) return kReplayWords + 1;
    return static_cast<u32>(p - base);
}

void start_streams() {
    Record_Timer = 0;
    for (s16 pl = 0; pl < 2; ++pl) {
        Demo_Timer[pl] = 0;
        Demo_Ptr[pl] = Replay_w.io_unit.key_buff[pl];
    }
}

// The computer's and the stage's streams start where the base streams stand.
void align_random_streams() {
    Random_ix16_com = Random_ix16;
    Random_ix32_com = Random_ix32;
    Random_ix16_ex_com = Random_ix16_ex;
    Random_ix32_ex_com = Random_ix32_ex;
    Random_ix16_bg = Random_ix16;
}

// Writes the open run; false when the stream has no slot left.
bool close_run(s16 pl) {
    u32 at = stream_index(pl);
    if (at >= kReplayWords) return false;
    // A length of 1 to 16 is stored less one to fit four bits: 5 frames of 0x0012 become 0x4012.
    // Callers must not come here with a timer of 0, which would be stored as a run of 16.
    Replay_w.io_unit.key_buff[pl][at] = static_cast<u16>((Demo_Timer[pl] - 1) << 12 | (Condense_Buff[pl] & 0xFFF));
    Demo_Ptr[pl] = &Replay_w.io_unit.key_buff[pl][at + 1];
    return true;
}

// Status 99 takes this side out of recording while the other goes on. Side 0 adds 1 and side 1
// adds 2, so full_data is 3 once both have filled up.
void stream_full(s16 pl) {
    Replay_Status[pl] = 99;
    Replay_w.full_data |= static_cast<u8>(pl + 1);
    Rec_Time[pl] = Record_Timer;
}

// Either stream running out ends the playback for both sides, because one side going on alone
// would no longer be the recorded match.
void end_playback() {
    Replay_Status[0] = Replay_Status[1] = 2;
    if (Mode_Type == 5) {
        cpExitTask(kPauseSlot);
        Start_Menu(kMenuReplayEnd);
    }
    Demo_Time_Stop = 1;
}

void full_notice() {
    u32 col = flDebugStrCol;
    flPrintColor(0xFFFFFF00);
    flPrintL(12, 20, "[REPLAY AREA FULL!!]");
    flDebugStrCol = col;
}

using Writer = LeWriter;
using Reader = LeReader;

// The order and width of these writes are the stored format, 36 bytes in all. read_game_infor must
// mirror them, or whatever follows in the image is read shifted.
void write_game_infor(Writer& w, const _REP_GAME_INFOR& g) {
    for (const _PLAYER_INFOR& pi : g.player_infor) {
        w.u8_(pi.my_char);
        w.s8_(pi.sa);
        w.s8_(pi.color);
        w.u8_(pi.player_type);
    }
    w.s8_(g.stage);
    w.u8_(g.Direction_Working);
    w.s8_(g.Vital_Handicap[0]);
    w.s8_(g.Vital_Handicap[1]);
    w.s16_(g.Random_ix16);
    w.s16_(g.Random_ix32);
    w.s16_(g.Random_ix16_ex);
    w.s16_(g.Random_ix32_ex);
    w.bytes(g.fname);
    w.u8_(g.winner);
    w.u8_(g.play_type);
    w.u16_(g.players_timer);
    w.s16_(g.old_mes_no2);
    w.s16_(g.old_mes_no3);
    w.s16_(g.old_mes_no_pl);
    w.s16_(g.mes_already);
}

void read_game_infor(Reader& r, _REP_GAME_INFOR& g) {
    for (_PLAYER_INFOR& pi : g.player_infor) {
        pi.my_char = r.u8_();
        pi.sa = r.s8_();
        pi.color = r.s8_();
        pi.player_type = r.u8_();
    }
    g.stage = r.s8_();
    g.Direction_Working = r.u8_();
    g.Vital_Handicap[0] = r.s8_();
    g.Vital_Handicap[1] = r.s8_();
    g.Random_ix16 = r.s16_();
    g.Random_ix32 = r.s16_();
    g.Random_ix16_ex = r.s16_();
    g.Random_ix32_ex = r.s16_();
    r.bytes(g.fname);
    g.winner = r.u8_();
    g.play_type = r.u8_();
    g.players_timer = r.u16_();
    g.old_mes_no2 = r.s16_();
    g.old_mes_no3 = r.s16_();
    g.old_mes_no_pl = r.s16_();
    g.mes_already = r.s16_();
}

void write_net_infor(Writer& w, const _NET_INFOR& n) {
    w.bytes(n.Handle_1P);
    w.bytes(n.Id_1P);
    w.bytes(n.Handle_2P);
    w.bytes(n.Id_2P);
    w.bytes(n.Serial_No);
    w.bytes(n.Battle_Code);
}

void read_net_infor(Reader& r, _NET_INFOR& n) {
    r.bytes(n.Handle_1P);
    r.bytes(n.Id_1P);
    r.bytes(n.Handle_2P);
    r.bytes(n.Id_2P);
    r.bytes(n.Serial_No);
    r.bytes(n.Battle_Code);
}

// The one buffer behind refuse: a reason stays valid until the next refusal overwrites it, and
// longer text is cut to 127 characters.
char g_refusal[128];

__attribute__((format(printf, 1, 2))) const char* refuse(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(g_refusal, sizeof g_refusal, format, ap);
    va_end(ap);
    return g_refusal;
}

}  // namespace

// Must run before the match draws a random number or moves the clock. The players' choices and
// random indices go to entry 10 of Rep_Game_Infor, the clock, difficulty and champion straight to
// Replay_w.
void Setup_Replay_Header() {
    _REP_GAME_INFOR& g = Rep_Game_Infor[10];
    g.stage = bg_w.stage;
    g.Direction_Working = Direction_Working[Present_Mode];
    g.Vital_Handicap[0] = Vital_Handicap[Present_Mode][0];
    g.Vital_Handicap[1] = Vital_Handicap[Present_Mode][1];
    for (s16 pl = 0; pl < 2; ++pl) {
        g.player_infor[pl].my_char = My_char[pl];
        g.player_infor[pl].sa = Super_Arts[pl];
        g.player_infor[pl].color = Player_Color[pl];
        g.player_infor[pl].player_type = plw[pl].wu.operator_;
    }
    g.Random_ix16 = Random_ix16;
    g.Random_ix32 = Random_ix32;
    g.Random_ix16_ex = Random_ix16_ex;
    g.Random_ix32_ex = Random_ix32_ex;
    g.players_timer = players_timer;
    g.old_mes_no2 = old_mes_no2;
    g.old_mes_no3 = old_mes_no3;
    g.old_mes_no_pl = old_mes_no_pl;
    g.mes_already = mes_already;
    Replay_w.Control_Time_Buff = Control_Time;
    Replay_w.Difficulty = save_w[Present_Mode].Difficulty;
    Replay_w.champion = static_cast<u8>(Champion);
    Replay_w.full_data = 0;
    // The computer's and the stage's indices are not stored: recording and playback both derive
    // them from the base indices with this call, so they start out equal.
    align_random_streams();
}

// Rep_Game_Infor[10] and Replay_w must hold the replay by now. The stored difficulty overwrites
// the one in the current mode's settings; the handicaps are put back by Check_Replay.
void Get_Replay_Header() {
    const _REP_GAME_INFOR& g = Rep_Game_Infor[10];
    Random_ix16 = g.Random_ix16;
    Random_ix32 = g.Random_ix32;
    Random_ix16_ex = g.Random_ix16_ex;
    Random_ix32_ex = g.Random_ix32_ex;
    players_timer = g.players_timer;
    old_mes_no2 = g.old_mes_no2;
    old_mes_no3 = g.old_mes_no3;
    old_mes_no_pl = g.old_mes_no_pl;
    mes_already = g.mes_already;
    align_random_streams();
    Champion = static_cast<s8>(Replay_w.champion);
    New_Challenger = static_cast<s8>(Replay_w.champion ^ 1);
    Control_Time = Replay_w.Control_Time_Buff;
    save_w[Present_Mode].Difficulty = Replay_w.Difficulty;
}

void Clear_Replay_Mode() {
    Play_Mode = 0;
    Replay_Status[0] = Replay_Status[1] = 0;
}

void Check_Replay() {
    if (Demo_Flag == 0) return;
    if (Play_Mode == 1) {
        Turbo_Timer = 1;
        for (s16 pl = 0; pl < 2; ++pl) {
            Replay_Status[pl] = 1;
            // A computer side is recorded from the CPU engine as it plays.
            if (plw[pl].wu.operator_ == 0) {
                Replay_Status[pl] = 0;
                CP_No[pl][0] = 0;
            }
            Condense_Buff[pl] = kNoRun;
        }
        // Wipes the earlier recording, so it must come before Setup_Replay_Header writes here. A
        // zero word plays as one frame without buttons; the 0xF000 used for the training modes
        // plays as 16 such frames.
        Replay_w = REPLAY_WORK{};
        // A short training dummy plays on idle.
        if (Mode_Type == 3 || Mode_Type == 4)
            for (auto& side : Replay_w.io_unit.key_buff)
                for (u16& word : side) word = 0xF000;
        Setup_Replay_Header();
        // Recording sets the waits to 1 and starts at the first one; playback loads the first wait
        // into Lag_Timer and points Lag_Ptr at the second.
        for (u8& b : Replay_w.lag) b = 1;
        Lag_Ptr = &Replay_w.lag[0];
        Lag_Timer = 1;
        Bg_Kakikae_Set();
        start_streams();
    } else if (Play_Mode == 3) {
        Turbo_Timer = 1;
        for (s16 pl = 0; pl < 2; ++pl) {
            Replay_Status[pl] = 3;
            CP_No[pl][0] = 0;
            Lever_LR[pl] = 0;
            Vital_Handicap[Present_Mode][pl] = Rep_Game_Infor[10].Vital_Handicap[pl];
        }
        Get_Replay_Header();
        Lag_Timer = static_cast<s8>(Replay_w.lag[0]);
        Lag_Ptr = &Replay_w.lag[1];
        Bg_Kakikae_Set();
        start_streams();
    }
}

void Check_Replay_Status(s16 pl, u8 status) {
    if (Demo_Flag == 0) return;
    switch (status) {
        case 1: Get_Replay(pl); break;
        // Cleared on each call, so that the real pads cannot move the fighters after the playback
        // has ended.
        case 2: pad_word(pl) = 0; break;
        case 3: Replay(pl); break;
        case 99: full_notice(); break;
        default: break;
    }
}

// Counts how long the pad word stays the same. One word held for 40 frames gives runs of 16, 16
// and 8: the 17th and 33rd frames find the timer at 16 and start a new run, and the last run is
// written when the word changes or at the flush.
void Get_Replay(s16 pl) {
    // Paused frames are neither recorded here nor consumed in Replay, so a pause does not shift
    // the inputs.
    if (Game_pause == kGamePaused) return;
    // Nothing to record into until a recording has started.
    if (stream_index(pl) > kReplayWords) return;
    u16 w = pad_word(pl);
    // Demo_Timer 0 is a closed run, so even a word of 0xFFFF starts one.
    if (Demo_Timer[pl] == 0 || w != Condense_Buff[pl] || Demo_Timer[pl] == 16) {
        Setup_Replay_Buff(pl, w);
    } else {
        ++Demo_Timer[pl];
    }
}

// Writes the run that just ended, then opens one for the new word. With the timer at 0 there is
// nothing to write, as on the first frame.
void Setup_Replay_Buff(s16 pl, u16 word) {
    if (Demo_Timer[pl] != 0) {
        if (!close_run(pl)) {
            stream_full(pl);
            return;
        }
        // The run just written took the last slot, so a new one could not be stored.
        if (stream_index(pl) == kReplayWords) {
            stream_full(pl);
            return;
        }
    }
    Demo_Timer[pl] = 1;
    Condense_Buff[pl] = word;
}

void Replay(s16 pl) {
    // The last word is played to its end before the playback stops.
    if (Demo_Timer[pl] == 0 && stream_index(pl) >= kReplayWords) {
        end_playback();
        // The pads of the console play no part in a replay, not even now.
        pad_word(pl) = 0;
        return;
    }
    if (Game_pause == kGamePaused) return;
    if (Demo_Timer[pl] == 0) {
        // A word of 0x3041 sets the buttons to 0x041 and the timer to 3 + 1 = 4; the timer drops
        // once per frame, and the fifth frame fetches the next word.
        u16 word = *Demo_Ptr[pl]++;
        Condense_Buff[pl] = word & 0xFFF;
        Demo_Timer[pl] = static_cast<u16>((word >> 12) + 1);
    }
    // The CPU engine plays a computer side again from the restored state.
    pad_word(pl) = plw[pl].wu.operator_ ? Condense_Buff[pl] : 0;
    --Demo_Timer[pl];
}

void Flush_Replay_Buff() {
    if (Play_Mode != 1) return;
    for (s16 pl = 0; pl < 2; ++pl) {
        // Status 0 is let through because a recorded computer side has it. A side with 99 is
        // skipped, as its stream has no slot for the open run.
        if (Replay_Status[pl] != 0 && Replay_Status[pl] != 1) continue;
        if (Demo_Timer[pl] == 0) continue;
        close_run(pl);
        Demo_Timer[pl] = 0;
        Condense_Buff[pl] = kNoRun;
    }
}

// Going field by field keeps padding and the machine's byte order out of the image.
// Read_Replay_Image walks the same order, so the two must change together.
void Write_Replay_Image(const REPLAY_WORK& src, u8 dst[kReplayImageSize]) {
    Writer w{dst};
    w.bytes(src.header);
    w.bytes(src.zoro_reserve);
    w.s16_(src.Control_Time_Buff);
    w.u8_(src.Difficulty);
    w.u8_(src.Monitor_Type);
    w.bytes(src.free_free);
    write_game_infor(w, src.game_infor);
    write_pad(w, src.mini_save_w.Pad_Infor[0]);
    write_pad(w, src.mini_save_w.Pad_Infor[1]);
    w.s8_(src.mini_save_w.Time_Limit);
    w.u8_(src.mini_save_w.Battle_Number[0]);
    w.u8_(src.mini_save_w.Battle_Number[1]);
    w.u8_(src.mini_save_w.Damage_Level);
    for (const auto& page : src.mini_save_w.extra_option.contents)
        for (s8 c : page) w.s8_(c);
    Write_System_Dir_Image(src.system_dir, w.p);
    w.p += kSystemDirImageSize;
    write_net_infor(w, src.net_infor);
    for (const auto& side : src.io_unit.key_buff)
        for (u16 word : side) w.u16_(word);
    w.bytes(src.lag);
    w.bytes(src.lag_free);
    w.u32_(src.sum);
    w.u8_(src.champion);
    w.u8_(src.full_data);
    w.u8_(src.free);
    w.u8_(src.extra_free);
}

// Takes values over without range tests, which belong to Check_Replay_Data. The reader follows a
// fixed layout, so src must have its full size.
void Read_Replay_Image(const u8 src[kReplayImageSize], REPLAY_WORK* dst) {
    Reader r{src};
    REPLAY_WORK& d = *dst;
    r.bytes(d.header);
    r.bytes(d.zoro_reserve);
    d.Control_Time_Buff = r.s16_();
    d.Difficulty = r.u8_();
    d.Monitor_Type = r.u8_();
    r.bytes(d.free_free);
    read_game_infor(r, d.game_infor);
    read_pad(r, d.mini_save_w.Pad_Infor[0]);
    read_pad(r, d.mini_save_w.Pad_Infor[1]);
    d.mini_save_w.Time_Limit = r.s8_();
    d.mini_save_w.Battle_Number[0] = r.u8_();
    d.mini_save_w.Battle_Number[1] = r.u8_();
    d.mini_save_w.Damage_Level = r.u8_();
    for (auto& page : d.mini_save_w.extra_option.contents)
        for (s8& c : page) c = r.s8_();
    Read_System_Dir_Image(r.p, &d.system_dir);
    r.p += kSystemDirImageSize;
    read_net_infor(r, d.net_infor);
    for (auto& side : d.io_unit.key_buff)
        for (u16& word : side) word = r.u16_();
    r.bytes(d.lag);
    r.bytes(d.lag_free);
    d.sum = r.u32_();
    d.champion = r.u8_();
    d.full_data = r.u8_();
    d.free = r.u8_();
    d.extra_free = r.u8_();
}

const char* Check_Replay_Data(const REPLAY_WORK& rp) {
    const _REP_GAME_INFOR& g = rp.game_infor;
    for (int pl = 0; pl < 2; ++pl) {
        const _PLAYER_INFOR& pi = g.player_infor[pl];
        if (pi.my_char > 19) return refuse("side %d's character %d is not 0 to 19", pl, pi.my_char);
        // sa is signed, so a stored byte of 0xFF arrives as -1 and needs the lower test; my_char
        // and player_type are unsigned and need only the upper one.
        if (pi.sa < 0 || pi.sa > 2) return refuse("side %d's super art %d is not 0 to 2", pl, pi.sa);
        if (pi.player_type > 1) return refuse("side %d's operator %d is not 0 or 1", pl, pi.player_type);
    }
    if (g.stage < 0 || g.stage > 21) return refuse("stage %d is not 0 to 21", g.stage);
    if (rp.Difficulty > 7) return refuse("difficulty %d is not 0 to 7", rp.Difficulty);
    if (rp.champion > 1) return refuse("champion %d is not 0 or 1", rp.champion);
    const _MINI_SAVE_W& m = rp.mini_save_w;
    for (int pl = 0; pl < 2; ++pl)
        for (int k = 0; k < 8; ++k)
            if (m.Pad_Infor[pl].Shot[k] >= 12)
                return refuse("pad %d's button %d has action %d, not 0 to 11", pl, k, m.Pad_Infor[pl].Shot[k]);
    for (int pl = 0; pl < 2; ++pl)
        if (m.Battle_Number[pl] > 3) return refuse("rounds %d of play type %d is not 0 to 3", m.Battle_Number[pl], pl);
    if (m.Damage_Level > 3) return refuse("damage level %d is not 0 to 3", m.Damage_Level);
    // The extra options that index the rules' tables: what clamping would change.
    _SAVE_W probe = Game_Default_Data;
    probe.extra_option = m.extra_option;
    // Clamp_Save_Data alters the probe in place, so this copy is what shows which option was
    // changed and what it was before.
    _EXTRA_OPTION kept = probe.extra_option;
    if (Clamp_Save_Data(&probe) != 0)
        for (int p = 0; p < 4; ++p)
            for (int c = 0; c < 8; ++c)
                if (probe.extra_option.contents[p][c] != kept.contents[p][c])
                    return refuse("extra option %d of page %d is out of range (%d)", c, p, kept.contents[p][c]);
    for (int p = 0; p < 10; ++p)
        for (int c = 0; c < 7; ++c) {
            s8 v = rp.system_dir.contents[p][c];
            // An entry with a maximum of 0 or less is not tested; a maximum of 3 accepts 0 to 3.
            if (Dir_Menu_Max_Data[p][c] > 0 && (v < 0 || v > Dir_Menu_Max_Data[p][c]))
                return refuse("system direction %d of page %d is %d, not 0 to %d", c, p, v, Dir_Menu_Max_Data[p][c]);
        }
    return nullptr;
}

s32 Take_In_Replay(const u8* image, u32 size, REPLAY_WORK* dst) {
    // The size has to match exactly, since Read_Replay_Image has no length to stop at. A null
    // image is logged as 0 bytes.
    if (image == nullptr || size != kReplayImageSize) {
        flLogOut("data error: replay refused: %u bytes, not %u\n", image == nullptr ? 0u : size, kReplayImageSize);
        return 0;
    }
    // Decoded here first, so dst changes only after the checks have passed. Being static, the copy
    // keeps its large streams off the stack.
    static REPLAY_WORK taken;
    Read_Replay_Image(image, &taken);
    if (const char* why = Check_Replay_Data(taken)) {
        flLogOut("data error: replay refused: %s\n", why);
        return 0;
    }
    *dst = taken;
    return 1;
}
