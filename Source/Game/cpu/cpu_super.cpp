/*
 * Decides when a computer side starts its super art, then holds and releases a charged one.
 * SA_Term and the gauge checks either step past themselves by raising CP_Index[id][0] or jump to
 * another script through Next_Another_Menu, and Disposal_Again asks for the following step in the
 * same frame. For art 2 of character 2, SA_Term leaves a script number in TALVOR_No and a cue mask
 * in TALVOR_Term; Setup_TALVOR_LEVEL and Check_Exit_TALVOR read them later, so that call has to
 * come first. Push_Shot keeps its phase in CP_Index[id][1], and the jump cue uses slots 2 and 3.
 */
#include "Source/Game/anim/work.h"
#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/cpu/cpu_reaction.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/cpu/cpu_situation.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/fighters/vital_records.h"

// Script numbers by distance class, then by a draw of 0-15. The share of higher numbers grows with
// the class: 60 has one slot in class 0 and two in class 3.
const u8 Talvor_Data[4][16] = {
    {56, 56, 56, 56, 56, 56, 56, 57, 57, 57, 57, 58, 58, 59, 59, 60},
    {56, 56, 56, 56, 56, 57, 57, 57, 57, 57, 58, 58, 58, 59, 59, 60},
    {56, 56, 56, 56, 57, 57, 57, 57, 57, 58, 58, 58, 59, 59, 60, 60},
    {56, 56, 57, 57, 57, 57, 57, 58, 58, 58, 58, 59, 59, 59, 60, 60},
};

// Offsets added to 100: of 16 draws, seven give script 100 and three each give 101, 102 and 103.
const u8 MORTEK_Data[16] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};

namespace {

s16 side(const WORK* wk) { return wk->id & 1; }
// Valid only when the WORK is the head of a PLW, since the cast reads fields beyond it.
const PLW& fighter(const WORK* wk) { return *reinterpret_cast<const PLW*>(wk); }

// The equipped art; -1 for a fighter with no record.
s16 equipped_art(const WORK* wk) {
    const PLW_SUPER_ARTS* sa = fighter(wk).sa;
    return sa ? sa->kind_of_arts : -1;
}

// Past this step; the caller decides whether the next runs in this frame.
void skip(s16 id) { ++CP_Index[id][0]; }

// A gauge test: ready goes on with the next step (in this frame when
// `again`), else the branch runs in this frame.
void gauge_branch(WORK* wk, bool ready, bool again, s16 Next_Action, u16 Next_Menu) {
    const s16 id = side(wk);
    Lever_Buff[id] = Lever_LR[id];
    if (again) Disposal_Again[id] = 1;
    if (ready) {
        skip(id);
        return;
    }
    CP_No[id][0] = static_cast<u8>(Next_Action);
    Disposal_Again[id] = 1;
    Next_Another_Menu(wk, Next_Action, Next_Menu);
}

bool move_over(const WORK* wk) { return wk->cg_type == 64 || wk->routine_no[1] == 0; }

}  // namespace

// Each SA argument is the script for that art, 0xFFFF meaning none. Term_No is a range code for
// some characters, and a script number or 0 for characters 2 (with art 2) and 9.
void SA_Term(WORK* wk, u16 SA0, u16 SA1, u16 SA2, s16 Term_No) {
    const s16 id = side(wk);
    if (!Passive_Flag[id] && Check_Passive(wk)) return;
    Lever_Buff[id] = Lever_LR[id];
    const PLW& p = fighter(wk);
    const s16 art = equipped_art(wk);
    // kind_of_arts is signed: an art outside 0-2 has no script to pick.
    const u16 scripts[3] = {SA0, SA1, SA2};
    // A missing record gives art -1 and leaves here, which is why p.sa can be read below without a
    // null test.
    if (art < 0 || art > 2 || scripts[art] == 0xFFFF || p.metamorphose) {
        skip(id);
        return;
    }
    if (!p.sa->ok && !p.sa->mp) {
        skip(id);
        return;
    }
    // Set before the character cases, so a skip made by one of them still runs the next step this
    // frame; the skips above leave the flag alone.
    Disposal_Again[id] = 1;
    u16 script = scripts[art];
    const s16 pl = cpu_character(wk);
    switch (pl) {
    case 14:
        // SA_Range_Check acts only for the art equipped, so at most one of these two calls can
        // skip.
        if (SA_Range_Check(wk, 1, static_cast<u16>(Term_No)) || SA_Range_Check(wk, 2, static_cast<u16>(Term_No)))
            return;
        break;
    case 1:
    case 2:
    case 11:
        if (SA_Range_Check(wk, 1, static_cast<u16>(Term_No))) return;
        if (pl == 2) TALVOR_Check(wk, SA2, &script, Term_No);
        break;
    case 5:
        if (height_of(wk->target_adrs) >= 16) {
            skip(id);
            return;
        }
        if (SA_Range_Check(wk, 1, static_cast<u16>(Term_No))) return;
        break;
    case 6:
        if (SA_Range_Check(wk, 0, static_cast<u16>(Term_No))) return;
        break;
    case 8:
        // Only art 2 at half vitality or less goes through.
        if (art != 2 || wk->vital_new > Max_vitality / 2) {
            skip(id);
            return;
        }
        break;
    case 9: MORTEK_Check(wk, &script, Term_No); break;
    default: break;
    }
    Next_Another_Menu(wk, 2, script);
}

s32 SA_Range_Check(WORK* wk, s16 SA_No, u16 Range) {
    const s16 id = side(wk);
    if (equipped_art(wk) != SA_No) return 0;
    // The high bit means the reverse of Check_Term_Sub's: 0x8050 skips when closer than 80, 0x0050
    // when farther than 80. No code means "always": -1 arrives as 0xFFFF and skips at any distance
    // under 32767.
    const bool out = Range & 0x8000 ? PL_Distance[id] < (Range & 0x7FFF) : PL_Distance[id] > Range;
    if (!out) return 0;
    skip(id);
    return 1;
}

s32 TALVOR_Check(WORK* wk, u16 SA2, u16* xx, s16 Term_No) {
    const s16 id = side(wk);
    if (equipped_art(wk) != 2) return 0;
    // Art 2's argument is the release cue, not a script.
    TALVOR_No[id] = static_cast<u16>(Term_No);
    TALVOR_Term[id] = static_cast<u8>(SA2);
    *xx = 55;
    return 1;
}

// A nonzero Term_No is itself the script; 0 draws one from 100 to 103.
s32 MORTEK_Check(WORK* wk, u16* xx, s16 Term_No) {
    if (equipped_art(wk) != 1) return 0;
    *xx = Term_No != 0 ? static_cast<u16>(Term_No) : static_cast<u16>(100 + MORTEK_Data[random_16_com() & 15]);
    return 1;
}

void Check_SA(WORK* wk, s16 Next_Action, u16 Next_Menu) {
    const PLW_SUPER_ARTS* sa = fighter(wk).sa;
    // A fighter with no record counts as not ready and takes the branch.
    gauge_branch(wk, sa && sa->ok, false, Next_Action, Next_Menu);
}

void Check_EX(WORK* wk, s16 Next_Action, u16 Next_Menu) {
    const PLW_SUPER_ARTS* sa = fighter(wk).sa;
    gauge_branch(wk, sa && sa->ex, false, Next_Action, Next_Menu);
}

void Check_SA_Full(WORK* wk, s16 Next_Action, u16 Next_Menu) {
    gauge_branch(wk, (fighter(wk).permited_koa & 0x40) != 0, true, Next_Action, Next_Menu);
}

void Setup_TALVOR_LEVEL(WORK* wk) {
    const s16 id = side(wk);
    Disposal_Again[id] = 1;
    // A stored 0 means no fixed script, so one is drawn by the present distance class.
    const u16 script = TALVOR_No[id] ? TALVOR_No[id] : Talvor_Data[cpu_area_class(id)][random_16_com() & 15];
    Next_Another_Menu(wk, 2, script);
}

// Power_Level has two uses: while holding, the frame count at which to release; after release, the
// word handed to Reaction_Sub.
void Push_Shot(WORK* wk, u16 Power_Level) {
    const s16 id = side(wk);
    u8& phase = CP_Index[id][1];
    if (phase == 0) {
        if (move_over(wk)) {
            Reaction_Exit_Sub(wk);
            return;
        }
        Lever_Buff[id] = Lever_LR[id];
        // 255 holds until a cue: no charge is counted that far.
        const bool charging = wk->now_koc == 8 && wk->char_index == 13;
        // Phase 99 only marks the release. This frame still returns with the lever held, and the
        // reaction starts on the next call.
        if (charging && Power_Level != 255 && cpu_frame_number(wk) >= Power_Level) phase = 99;
        if (Check_Exit_TALVOR(wk)) phase = 99;
        return;
    }
    if (phase == 1) {
        Lever_Buff[id] = Lever_LR[id];
        if (Check_Exit_TALVOR(wk)) phase = 99;
    }
    // Released: the word is what follows the attack.
    if (move_over(wk)) {
        Reaction_Exit_Sub(wk);
        return;
    }
    Stock_Hit_Flag[id] = wk->hf.b.player;
    Reaction_Sub(wk, 8, Power_Level);
}

s32 Check_Exit_TALVOR(WORK* wk) {
    const s16 id = side(wk);
    WORK* em = wk->target_adrs;
    const u8 cue = TALVOR_Term[id];
    // During phase 0 only a cue with bit 0x1 can release; the other bits are ignored unless it is
    // set too.
    if (!(cue & 0x1) && CP_Index[id][1] == 0) return 0;
    if ((cue & 0x8) && Attack_Flag[id]) return 1;
    // +1 closer, -1 away, 0 still.
    const s16 d = xy_pos(em->xyz[0]) == em->old_pos[0] ? 0 : Check_Attack_Direction(wk, em) ? -1 : 1;
    const s16 y = height_of(em);
    if ((cue & 0x1) && y > 0) {
        // The class as the jump began decides for the whole jump.
        if (CP_Index[id][2] == 0) {
            CP_Index[id][2] = 1;
            CP_Index[id][3] = static_cast<u8>(cpu_area_class(id));
        }
        const s16 vy = em->mvxy.a[1].h();
        // On the way up, classes 0-2 release at once, while class 3 does so only if the opponent
        // moves away. On the way down, any class releases below height 41.
        if (vy > 0 && (CP_Index[id][3] < 3 || d == -1)) return 1;
        if (vy < 0 && y < 41) return 1;
    }
    // The remaining cues all need sideways movement, 0x20 included, so a still opponent ends the
    // test.
    if (d == 0) return 0;
    if ((cue & 0x2) && d == 1) return 1;
    if ((cue & 0x4) && d == -1) return 1;
    if (cue & 0x20) return Lie_Flag[id] ? 0 : 1;
    return 0;
}
