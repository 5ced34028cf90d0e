#pragma once
// The message windows (effect 45), steered through the four message slots
// instead of the command channel.
#include "UlmSDK/common/types.h"

struct WORK;

// A message slot, written by the screen: its state, the message asked
// for and the one shown, and where the text goes.
struct MESSAGE_DATA {
    u8 order;     // 0 show, 1 change to `request`, 2 hide, 3 close
    u8 kind_req;  // message table of the next message
    u8 kind_cnt;  // message table of the shown one
    u8 request;   // message to show next
    u8 contents;  // message shown; 255 none
    u8 timer;     // steps hidden during a change
    s16 pos_x, pos_y;  // centre x and top line y, from the layer camera
    s16 pos_z;         // draw priority
};
static_assert(sizeof(MESSAGE_DATA) == 12);

constexpr s16 kMessageSlots = 4;
extern MESSAGE_DATA Message_Data[kMessageSlots];

enum MessageOrder : u8 { kMessageShow = 0, kMessageChange = 1, kMessageHide = 2, kMessageClose = 3 };

// The menu messages (kind 5) the stand-in knows: three lines each.
constexpr s16 kMenuMessageKind = 5, kMessageLines = 3;
extern const char* const msgMenuTbl[1][kMessageLines];
// The system-direction messages (kind 3): the page selector's helps 116 to
// 118 are the ones the stand-in knows.
constexpr s16 kSysDirMessageKind = 3, kFirstSelectorHelp = 116, kSelectorHelps = 3;
extern const char* const msgSysDirSelectorTbl[kSelectorHelps];

// The lines of message `message` of table `kind`: 1 for every message the
// stand-in does not know.
s16 Message_Line_Count(u8 kind, u8 message);

// The window over slot `id` on layer `sync_bg` of owner `master_player`:
// hidden at first, the slot's shown message none. 0, or -1 when no work
// was taken.
s32 effect_45_init(s16 id, s16 sync_bg, s16 master_player);
void effect_45_move(WORK* wk);
