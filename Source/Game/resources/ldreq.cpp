/*
 * Loads files in the background through a queue whose slot 0 is the one being served. The Push
 * functions turn a set of table rows into requests and clear their done bits in ldreq_result.
 * Check_LDREQ_Queue, called once a frame, moves the head on through rno: start, read, install and,
 * for sound banks, wait for the transfer. ldreq_complete sets the done bits, which the Check
 * functions for players, stages and rows read back. A break empties the queue without setting
 * them, so dropped rows stay unfinished until they are queued again and loaded.
 */
#include "Source/Game/resources/ldreq.h"

#include <cstring>
#include <string>

#include "Host/kernel/host_fatal.h"
#include "Source/Game/resources/FileLoad.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/debug/debug.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/sound/sound.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/PS2/vseDataFiles/vseDataTable.h"
#include "UlmSDK/MiddleWare/PS2/VorSndEng/vseServer.h"
#include "UlmSDK/ps2/flps2debug.h"
#include "UlmSDK/ps2/flps2file.h"

LDREQ_WORK q_ldreq[kLdreqQueue];
// One byte a row, shared by the three request owners through separate bits.
u8 ldreq_result[kLdreqRows];
// Masks by id: bits 0-1 for the first player, 6-7 for the second, 2-5 for shared loads. They do
// not overlap, so one row can be done for one side and pending for the other.
const u8 lpr_wrdata[3] = {0x03, 0xC0, 0x3C};
const u8 lpc_seldat[2] = {10, 11};
// The set last queued for each side, which Check_LDREQ_Queue_Player tests.
s16 plt_req[2];
u8 ldreq_break;
const char* const ldreq_process_name[6] = {"EMP", "TEX", "COL", "SCR", "SND", "KNJ"};

namespace {

// An id outside 0-2 counts as shared.
u8 sideMask(s16 id) { return lpr_wrdata[id < 0 || id > 2 ? 2 : id]; }

void disp_ldreq_queue() {
    if (!Debug_w[14]) return;
    for (u32 i = 0; i < kLdreqQueue; ++i) {
        const LDREQ_WORK& q = q_ldreq[i];
        // Requests are packed from slot 0, so the first free slot ends the list.
        if (q.be == 0) break;
        flPrintL(2, static_cast<s32>(4 + i), "%s %3d %d %d %4d", ldreq_process_name[q.type < 6 ? q.type : 0], q.ix,
                 q.id, q.rno, q.fnum);
    }
}

// Drops the request without setting its done bits.
void q_ldreq_error(LDREQ_WORK* req) {
    req->be = 0;
    flLogOut("Q_LDREQ_ERROR : ロード処理の指定に誤りがあります。\n");
}

bool isSoundBank(const LDREQ_WORK* req) {
    // ix points into color_file except for texture requests, whose ix is a texture row; the type
    // must be tested first.
    return req->type != LDREQ_TEX && color_file[req->ix].type == kColorFileSoundBank;
}

// Step 0: start. False when the request waits or has completed.
bool startRequest(LDREQ_WORK* req) {
    // One file command runs at a time; the request stays at step 0 and asks again on the next
    // frame.
    if (fsCheckCommandExecuting()) return false;
    if (isSoundBank(req) && req->id > 1) {
        // Only the two sides have a bank of their own.
        flLogOut("Q_LDREQ_ERROR : ロード処理の指定に誤りがあります。\n");
        req->be = 0;
        return false;
    }
    if (isSoundBank(req)) {
        if (!sndCheckVTransStatus(0)) return false;
        // Bank id + 1 may already hold this set, and then no read is needed. Sets are numbered
        // from 1 here: data 4 is compared as 5, the same number given when the bank is sent.
        if (vseGetIdStoredBd(req->id + 1) == color_file[req->ix].data + 1) {
            ldreq_complete(req);
            return false;
        }
    }
    req->rno = 1;
    req->fnum = req->type == LDREQ_TEX ? texgrpdat[req->ix].apfn : color_file[req->ix].apfn;
    // A row without a file counts as done at once, so it cannot hold up its set.
    if (req->fnum == 0xFFFF) {
        ldreq_complete(req);
        return false;
    }
    if (req->type == LDREQ_TEX) {
        u16 grp = texgrp_group_of_row(req->ix);
        req->group = static_cast<u8>(grp);
        // The group's record is needed later too: openAndRead stores the memory key in it.
        req->lds = &texgrplds[grp];
        if (req->lds->ok) {
            if (texgrp_request_loaded_group(req)) ldreq_complete(req);
            return false;
        }
    }
    return true;
}

// Steps 1-3: open, reserve, start the read.
void openAndRead(LDREQ_WORK* req) {
    if (!fsOpen(req)) {
        // Tried again next frame; said once.
        if (!req->free[0]) flLogOut("ファイルのオープンに失敗しました。ファイル番号：%d\n", req->fnum);
        req->free[0] = 1;
        // Back to step 0, so the start checks run again before the next attempt.
        req->rno = 0;
        return;
    }
    req->rno = 2;
    req->size = static_cast<s32>(fsGetFileSize(req->fnum));
    req->sect = static_cast<s32>(fsCalSectorSize(static_cast<u32>(req->size)));
    // Reads are made in whole sectors, so the block is rounded up to them. The exact file size is
    // recorded just below, and the colour code uses it as its limit.
    req->key = Pull_ramcnt_key(static_cast<u32>(req->sect) * kSectorSize, req->kokey, req->group, req->frre);
    if (req->type == LDREQ_TEX) req->lds->key = req->key;
    Set_size_data_ramcnt_key(req->key, req->size);
    req->rno = 3;
    fsRequestFileRead(req, static_cast<u32>(req->sect), Get_ramcnt_address(req->key));
    req->rno = 4;
    // Marks a read in progress, which tells a break that it must cancel and close the file.
    req->be = 1;
}

// Points the bank at the set's tables. Called after the transfer has ended, so the tables do not
// switch while the bank's data is still being sent.
void registerSoundBank(const LDREQ_WORK* req) {
    u16 set = color_file[req->ix].data + 1;
    s32 bank = req->id + 1;
    vseMemMapSetPhdAddr(bank, vsePHDDataTable[set]);
    vseTsbSetBankAddr(bank, vseTSBDataTable[set], vseTSBDataRecords[set]);
    sdbd[bank] = vseTSBDataTable[set];
}

// Step 4: the read has ended.
void readEnded(LDREQ_WORK* req) {
    switch (fsCheckFileReaded()) {
    case 0:
        return;
    case 2:
        // A failed read gives its memory back and returns to step 0, since a new attempt reserves
        // a block of its own.
        Push_ramcnt_key(req->key);
        req->key = 0;
        fsClose();
        req->be = 2;
        req->rno = 0;
        return;
    default:
        break;
    }
    fsClose();
    if (req->type == LDREQ_TEX) {
        q_ldreq_texture_group_install(req);
        ldreq_complete(req);
    } else if (isSoundBank(req)) {
        vseSendBd2SpuWithId(Get_ramcnt_address(req->key), static_cast<u32>(Get_size_data_ramcnt_key(req->key)),
                            req->id + 1, color_file[req->ix].data + 1);
        // The key is kept for now: the transfer still reads from that memory, and step 5 releases
        // it.
        req->rno = 5;
    } else {
        const COLOR_FILE& cf = color_file[req->ix];
        // This call releases the key itself for the types it installs, so it is not released here.
        init_trans_color_ram(req->id, req->key, cf.type, cf.data);
        ldreq_complete(req);
    }
}

void q_ldreq_step(LDREQ_WORK* req) {
    // When the start succeeds, rno is 1 and the file is opened in the same frame; a finished read
    // is noticed on a later one.
    if (req->rno == 0 && !startRequest(req)) return;
    if (req->rno >= 1 && req->rno <= 3) openAndRead(req);
    else if (req->rno == 4) readEnded(req);
    else if (req->rno == 5 && sndCheckVTransStatus(1)) {
        Push_ramcnt_key(req->key);
        registerSoundBank(req);
        ldreq_complete(req);
    }
}

void queueRow(s16 row, s16 id, u8 kokey) {
    const LDREQ_DATA& d = ldreq_tbl[row];
    LDREQ_WORK req{};
    req.type = d.type;
    req.id = id;
    req.ix = d.ix;
    req.frre = d.frre;
    req.kokey = kokey;
    // Points at the row's byte, so completion reaches the right row without knowing its number.
    req.result = &ldreq_result[row];
    Push_LDREQ_Queue(&req);
}

// A set is done when every row has a bit of the mask; a set with no rows is done at once.
bool setDone(s16 set, u8 mask) {
    const LDREQ_SET& s = ldreq_ix[set];
    for (s16 r = s.first; r < s.first + s.count; ++r)
        if (!(ldreq_result[r] & mask)) return false;
    return true;
}

}  // namespace

void ldreq_complete(LDREQ_WORK* req) {
    *req->result |= sideMask(req->id);
    req->be = 0;
}

void Init_Load_Request_Queue_1st() {
    for (LDREQ_WORK& q : q_ldreq) {
        q.be = 0;
        q.type = 0;
    }
    ldreq_break = 0;
}

s32 Push_LDREQ_Queue(const LDREQ_WORK* req) {
    for (LDREQ_WORK& q : q_ldreq) {
        // The queue is packed, so the first free slot is also its end and requests keep their
        // order.
        if (q.be != 0) continue;
        q = *req;
        q.key = 0;
        q.group = 0;
        q.be = 2;
        q.rno = 0;
        q.retry = 64;
        *q.result &= static_cast<u8>(~sideMask(q.id));
        return 1;
    }
    // The sets never ask for more than the queue holds: a full queue is a bug.
    flLogOut("ファイル読み込み要求バッファがオーバーしました。\n");
    hostFatalStop(std::string("the load-request queue is full").c_str());
}

// id must be 0 or 1, as it indexes two-entry tables. The memory kind is chosen by side here, not
// taken from the row.
void Push_LDREQ_Queue_Player(s16 id, s16 ix) {
    plt_req[id] = ix;
    const LDREQ_SET& s = ldreq_ix[ix];
    for (s16 r = s.first; r < s.first + s.count; ++r)
        queueRow(r, id, ldreq_tbl[r].type == LDREQ_COL ? lpc_seldat[id] : lpt_seldat[id]);
}

void Push_LDREQ_Queue_BG(s16 ix) {
    // Stage sets begin at 20: stage 3 is set 23.
    Push_LDREQ_Queue_Union(static_cast<s16>(ix + 20));
    Push_LDREQ_Queue_Metamor();
}

void Push_LDREQ_Queue_Union(s16 ix) {
    const LDREQ_SET& s = ldreq_ix[ix];
    for (s16 r = s.first; r < s.first + s.count; ++r) queueRow(r, 2, ldreq_tbl[r].kokey);
}

// Queues the extra colours for character 18, chosen by the opponent: row 212 plus the opponent's
// number, so 217 against character 5. If both are character 18, one request under id 2 serves
// them; if neither is, nothing is queued.
void Push_LDREQ_Queue_Metamor() {
    constexpr u8 kCopying = 18;
    bool side0 = My_char[0] == kCopying, side1 = My_char[1] == kCopying;
    if (side0 && side1) {
        queueRow(230, 2, ldreq_tbl[230].kokey);
    } else if (side0) {
        queueRow(static_cast<s16>(212 + My_char[1]), 0, ldreq_tbl[212 + My_char[1]].kokey);
    } else if (side1) {
        queueRow(static_cast<s16>(212 + My_char[0]), 1, ldreq_tbl[212 + My_char[0]].kokey);
    }
}

s32 Push_LDREQ_Queue_Direct(s16 ix, s16 id) {
    queueRow(ix, id, ldreq_tbl[ix].kokey);
    return 1;
}

void Check_LDREQ_Queue() {
    disp_ldreq_queue();
    LDREQ_WORK& head = q_ldreq[0];
    if (ldreq_break) {
        if (head.be == 1) {
            fsCansel();
            // The stopped or failed read's handle goes too, so no command
            // stays executing after the break.
            fsClose();
        }
        // Also clears ldreq_break, so a break is carried out once.
        Init_Load_Request_Queue_1st();
        return;
    }
    if (head.be == 0) return;
    switch (head.type) {
    case LDREQ_EMP:
        q_ldreq_error(&head);
        break;
    default:
        q_ldreq_step(&head);
        break;
    }
    if (head.be == 0) {
        // Closes the gap so the next request becomes the head; it is first served on the next
        // frame.
        std::memmove(&q_ldreq[0], &q_ldreq[1], sizeof(LDREQ_WORK) * (kLdreqQueue - 1));
        q_ldreq[kLdreqQueue - 1].be = 0;
        q_ldreq[kLdreqQueue - 1].type = 0;
    }
}

void Request_LDREQ_Break() { ldreq_break = 1; }

// Stays nonzero until the break has been carried out and no file command is running.
s32 Check_LDREQ_Break() { return ldreq_break || fsCheckCommandExecuting(); }

s32 Check_LDREQ_Clear() { return q_ldreq[0].be == 0 && q_ldreq[1].be == 0; }

s32 Check_LDREQ_Queue_Player(s16 id) { return setDone(plt_req[id], sideMask(id)); }

s32 Check_LDREQ_Queue_Union(s16 ix) { return setDone(ix, sideMask(2)); }

s32 Check_LDREQ_Queue_BG(s16 ix) { return Check_LDREQ_Queue_Union(static_cast<s16>(ix + 20)); }

// Looks at the shared bits, so a row pushed with id 0 or 1 does not show as done here.
s32 Check_LDREQ_Queue_Direct(s16 ix) { return (ldreq_result[ix] & sideMask(2)) != 0; }
