/*
 * Holds both fighters' state and the resets the move families share at the start of a frame.
 */
#include "Source/Game/fighters/plw.h"

#include "Source/Game/fighters/plw_records.h"

PLW plw[2];

s32 sa_stop_check() { return plw[0].sa_stop_flag || plw[1].sa_stop_flag ? 1 : 0; }

void clear_frame_flags(PLW& p) {
    WORK& w = p.wu;
    w.next_z = w.my_priority;
    p.running_f = 0;
    if (p.py) p.py->flag = 0;
    p.guard_chuu = 0;
    p.tsukami_f = p.tsukamare_f = 0;
    p.dm_hos_flag = 0;
    p.ukemi_success = 0;
    p.ukemi_ok_timer = 0;
    p.uot_cd_ok_flag = 0;
    p.zuru_timer = 0;
    p.zuru_ix_counter = 0;
    p.sa_stop_flag = 0;
    p.hazusenai_flag = 0;
    p.cat_break_reserve = 0;
    w.swallow_no_effect = 0;
    // The one flag here set to 1; a state that wants 0 writes it after this call on each frame.
    p.scr_pos_set_flag = 1;
}
