#pragma once
// Replay recording and playback: both sides' button words as run-length
// streams, with the start state that makes the match play again exactly.
#include "Source/Game/flow/settings.h"
#include "UlmSDK/common/types.h"

// Run words per side's stream.
constexpr u32 kReplayWords = 7198;
// The stored replay: the memory card's replay file behind its header.
constexpr u32 kReplayImageSize = 29768;

struct _PLAYER_INFOR {
    u8 my_char;
    s8 sa;  // super art
    s8 color;
    u8 player_type;  // 1 human, 0 computer
};

struct _REP_GAME_INFOR {
    _PLAYER_INFOR player_infor[2];
    s8 stage;
    u8 Direction_Working;
    s8 Vital_Handicap[2];
    s16 Random_ix16;
    s16 Random_ix32;
    s16 Random_ix16_ex;
    s16 Random_ix32_ex;
    u8 fname[4];  // the card's file list
    u8 winner;
    u8 play_type;
    u16 players_timer;
    s16 old_mes_no2;
    s16 old_mes_no3;
    s16 old_mes_no_pl;
    s16 mes_already;
};

// The rule options of the active set at save time.
struct _MINI_SAVE_W {
    PAD_INFOR Pad_Infor[2];
    s8 Time_Limit;
    u8 Battle_Number[2];
    u8 Damage_Level;
    _EXTRA_OPTION extra_option;
};

// The settings a replay keeps, copied between a settings set and a
// replay's mini-save (both name the fields alike), either way.
template <class To, class From>
void Copy_Mini_Save(To& to, const From& from) {
    to.Pad_Infor[0] = from.Pad_Infor[0];
    to.Pad_Infor[1] = from.Pad_Infor[1];
    to.Time_Limit = from.Time_Limit;
    to.Battle_Number[0] = from.Battle_Number[0];
    to.Battle_Number[1] = from.Battle_Number[1];
    to.Damage_Level = from.Damage_Level;
    to.extra_option = from.extra_option;
}

struct _NET_INFOR {
    u8 Handle_1P[18];
    u8 Id_1P[8];
    u8 Handle_2P[18];
    u8 Id_2P[8];
    u8 Serial_No[6];
    u8 Battle_Code[14];
};

struct _IO_UNIT {
    // Run word: bits 12-15 the length minus one, bits 0-11 the pad word's low bits.
    u16 key_buff[2][kReplayWords];
};

struct REPLAY_WORK {
    u8 header[640];
    u8 zoro_reserve[64];
    s16 Control_Time_Buff;
    u8 Difficulty;
    u8 Monitor_Type;
    u8 free_free[4];
    _REP_GAME_INFOR game_infor;  // filled by the card at save time
    _MINI_SAVE_W mini_save_w;    // likewise
    _SYSTEM_DIR system_dir;      // likewise
    _NET_INFOR net_infor;
    _IO_UNIT io_unit;
    u8 lag[14];  // waits read at the round seek points of playback
    u8 lag_free[2];
    u32 sum;  // stays 0: the card's file header has the checksum
    u8 champion;
    u8 full_data;  // 0x1 side 0's stream filled up, 0x2 side 1's
    u8 free;
    u8 extra_free;
};

extern REPLAY_WORK Replay_w;
// Entries 0-9 the replay files listed from the card; 10 the match recorded or played.
extern _REP_GAME_INFOR Rep_Game_Infor[11];

// Per side: 0 idle, 1 recording, 2 playback finished, 3 playing back,
// 99 recording stream full.
extern u8 Replay_Status[2];
// The next run word of the side's stream (the select screen's demonstration
// walks its scripts with it too).
extern const u16* Demo_Ptr[2];
// One past the last word of a select script; a script ends there.
extern const u16* Demo_End[2];
// Recording: frames of the open run, 0 none open; playback: frames left of the word.
extern u16 Demo_Timer[2];
// The pad word of the open run (0xFFFF none); in playback the word's buttons.
extern u16 Condense_Buff[2];
// Record_Timer when the side's stream filled up.
extern u32 Rec_Time[2];
// The round seek points of playback.
extern const u8* Lag_Ptr;
extern s8 Lag_Timer;

// At a match start (and the training dummy's): starts the recording
// (Play_Mode 1) or the playback (Play_Mode 3) of both sides.
void Check_Replay();
// Neither records nor plays back: Play_Mode and both statuses to 0.
void Clear_Replay_Mode();
void Setup_Replay_Header();
void Get_Replay_Header();
// The per-frame step of side pl with its status.
void Check_Replay_Status(s16 pl, u8 status);
void Get_Replay(s16 pl);
void Setup_Replay_Buff(s16 pl, u16 word);
void Replay(s16 pl);
// At the match's end, before the statuses are cleared: writes each side's
// open run, so the last frames are kept too.
void Flush_Replay_Buff();

// The stored image: field by field, little-endian.
void Write_Replay_Image(const REPLAY_WORK& src, u8 dst[kReplayImageSize]);
void Read_Replay_Image(const u8 src[kReplayImageSize], REPLAY_WORK* dst);
// nullptr when the replay can be played, else why not: a value that would
// index past a table is refused, since changing it would play another match.
const char* Check_Replay_Data(const REPLAY_WORK& rp);
// A replay taken in from outside (card, menu): 1 taken; 0 refused, the
// reason written to the log and *dst left as it was.
s32 Take_In_Replay(const u8* image, u32 size, REPLAY_WORK* dst);
