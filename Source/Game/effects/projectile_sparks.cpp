/*
 * Draws short-lived copies of a projectile's looks: a spark that plays one animation, and
 * afterimages that lag behind the shot. A trail is a controller, which is itself never drawn, plus
 * a second effect work whose memory serves as the position history. The controller pushes the
 * projectile's place into that history, and each image reads the entry at its own delay. Every
 * move function first calls ended(), so a work set to routine 2 is freed two calls later. Pointers
 * to other works are paired with the serial taken at set-up, because a slot can be reused while
 * the pointer still stands.
 */
#include "Source/Game/effects/projectile_sparks.h"

#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_order.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/rules/rules.h"

namespace {

constexpr s16 kSpark = 96, kTrail = 189, kImage = 190;
constexpr s16 kTextureSlot = 14;
constexpr s16 kSparkPriority = 26;

EFF_WORK_TRAIL& trail(WORK* wk) { return *reinterpret_cast<EFF_WORK_TRAIL*>(wk); }
// The history is a scratch effect work read as an IMAGE_BUFF, so it goes back to the pool like any
// other work.
IMAGE_BUFF* history(WORK* controller) { return reinterpret_cast<IMAGE_BUFF*>(controller->target_adrs); }

bool running() { return EXE_flag == 0 && Game_pause == 0; }

// The end steps every one of the three shares: routine 2 leads to 3, which
// frees the work (and a controller's history).
bool ended(WORK* wk) {
    if (wk->routine_no[0] == 2) {
        wk->routine_no[0] = 3;
        return true;
    }
    if (wk->routine_no[0] < 3) return false;
    // The controller alone owns the history. The serial test keeps it from pushing back a slot
    // that has since gone to another effect.
    if (wk->id == kTrail) {
        WORK* h = wk->target_adrs;
        if (h && effect_work_kept(h, trail(wk).link_serial)) push_effect_work(h);
    }
    all_cgps_put_back();
    push_effect_work(wk);
    return true;
}

// Ending takes two more calls: the next one moves routine 2 to 3 and the one after frees the work,
// so callers return at once without drawing.
void hideAndEnd(WORK* wk) {
    wk->disp_flag = 0;
    wk->routine_no[0] = 2;
}

// The projectile a trail work follows, null once its slot holds another.
WORK* followed(WORK* wk) {
    WORK* p = eff(wk).my_master;
    return effect_work_kept(p, trail(wk).projectile_serial) ? p : nullptr;
}

// What a spark, trail or image takes of the projectile's looks.
void takeLooks(WORK* wk, const WORK* projectile) {
    // The family, ROM type and colour settings are copied once at set-up; later changes on the
    // projectile do not reach the copy.
    wk->my_family = projectile->my_family;
    wk->cgromtype = projectile->cgromtype;
    wk->my_col_mode = projectile->my_col_mode;
    wk->my_col_code = projectile->my_col_code;
}

// Tests both routine levels, so the trail and its images end while the projectile still holds its
// slot.
bool vanishing(const WORK* projectile) { return projectile->routine_no[0] >= 2 || projectile->routine_no[1] >= 2; }

}  // namespace

s32 effect_96_init(WORK* projectile, s16 animation, s16 disp_flag) {
    const s16 slot = pull_effect_kind(kSpark);
    if (slot < 0) return -1;
    WORK* wk = effect_work(slot);
    EFF_WORK& e = eff(wk);
    wk->char_index = animation;
    wk->disp_flag = static_cast<s8>(disp_flag);
    wk->blink_timing = projectile->blink_timing;
    wk->rl_flag = projectile->rl_flag;
    takeLooks(wk, projectile);
    wk->my_mts = kTextureSlot;
    wk->position_x = projectile->position_x;
    wk->position_y = projectile->position_y;
    wk->position_z = kSparkPriority;
    // A fighter can be passed here as well as a projectile. Work id 1 is read as a PLW and gives
    // its own number and side, while an effect hands on the master it already carries.
    if (projectile->work_id == 1) {
        e.master_player = reinterpret_cast<const PLW*>(projectile)->player_number;
        e.master_id = projectile->id;
    } else {
        e.master_player = eff(projectile).master_player;
        e.master_id = eff(projectile).master_id;
    }
    return 0;
}

void effect_96_move(WORK* wk) {
    if (ended(wk)) return;
    // Set-up runs on into the rest of the function, so the spark animates and is drawn in its
    // first call.
    if (wk->routine_no[0] == 0) {
        wk->routine_no[0] = 1;
        wk->char_table[0] = _ef13_char_table;
        set_char_move_init(wk, 0, wk->char_index);
    }
    if (wk->dead_f == 1 || Suicide[6]) {
        hideAndEnd(wk);
        return;
    }
    // A pause stops the animation but not the drawing, so the spark stays visible. Frame type 255
    // ends it before that frame is drawn.
    if (running()) {
        char_move(wk);
        if (wk->cg_type == 255) {
            hideAndEnd(wk);
            return;
        }
    }
    sort_push_request(wk);
}

void init_image_buff(const WORK* projectile, IMAGE_BUFF* h) {
    for (auto& e : h->xy) {
        e[0] = projectile->position_x;
        e[1] = projectile->position_y;
    }
}

void push_image_buff(const WORK* projectile, IMAGE_BUFF* h) {
    // Runs from the oldest entry down, so each one is copied before it is overwritten; the other
    // direction would spread entry 0 over the whole history.
    for (u32 i = kImageHistory - 1; i > 0; --i) {
        h->xy[i][0] = h->xy[i - 1][0];
        h->xy[i][1] = h->xy[i - 1][1];
    }
    h->xy[0][0] = projectile->position_x;
    h->xy[0][1] = projectile->position_y;
}

s32 effect_I9_init(WORK* projectile, s16 images, s16 step, s16 life) {
    const s16 slot = pull_effect_kind(kTrail);
    if (slot < 0) return -1;
    WORK* wk = effect_work(slot);
    const s16 hs = pull_effect_scratch(kTrail);
    if (hs < 0) {
        // Without a history the controller would have nothing to write to, so it is given back and
        // the caller gets -1 with no work left taken.
        push_effect_work(wk);
        return -1;
    }
    WORK* h = effect_work(hs);
    EFF_WORK_TRAIL& t = trail(wk);
    EFF_WORK& e = t.e;
    e.my_master = projectile;
    e.master_work_id = projectile->work_id;
    e.master_id = projectile->id;
    e.master_player = eff(projectile).master_player;
    wk->blink_timing = static_cast<u8>(e.master_id);
    takeLooks(wk, projectile);
    wk->cg_number = projectile->cg_number;
    wk->extra_col = projectile->current_colcd;
    // These fields carry the trail's parameters until the first move: the image count, the frames
    // between images and the life.
    wk->dmcal_d = images;
    wk->dmcal_m = step;
    wk->dir_timer = life;
    wk->target_adrs = h;
    t.projectile_serial = effect_serial_of(projectile);
    t.link_serial = effect_serial_of(h);
    return 0;
}

void effect_I9_move(WORK* wk) {
    if (ended(wk)) return;
    WORK* p = followed(wk);
    // A projectile gone from its slot is not read again.
    if (!p) {
        wk->routine_no[0] = 2;
        return;
    }
    IMAGE_BUFF* h = history(wk);
    if (wk->routine_no[0] == 0) {
        wk->routine_no[0] = 1;
        init_image_buff(p, h);
        push_image_buff(p, h);
        // Images are made here rather than at set-up, once the history is filled. Two images with
        // step 3 get delays 6 and 3. A full pool only means fewer images, since the result is not
        // checked.
        for (s16 i = wk->dmcal_d; i >= 1; --i) effect_J0_init(wk, p, static_cast<s16>(i * wk->dmcal_m));
        return;
    }
    push_image_buff(p, h);
    if (wk->dead_f == 1 || vanishing(p)) {
        wk->routine_no[0] = 2;
        return;
    }
    // Life counts only while the game runs and the projectile is not in hit stop. A life of 1 ends
    // at the first such count.
    if (running() && p->hit_stop <= 0 && --wk->dir_timer == 0) wk->routine_no[0] = 2;
}

s32 effect_J0_init(WORK* controller, WORK* projectile, s16 delay) {
    const s16 slot = pull_effect_kind(kImage);
    if (slot < 0) return -1;
    WORK* wk = effect_work(slot);
    EFF_WORK_TRAIL& t = trail(wk);
    wk->disp_flag = 2;
    wk->dir_step = delay;
    wk->position_x = projectile->position_x;
    wk->position_y = projectile->position_y;
    wk->position_z = projectile->position_z;
    wk->rl_flag = projectile->rl_flag;
    wk->cg_flip = projectile->cg_flip;
    wk->blink_timing = projectile->blink_timing;
    takeLooks(wk, projectile);
    wk->my_mts = projectile->my_mts;
    wk->extra_col = projectile->current_colcd;
    wk->cg_number = wk->old_cgnum = projectile->cg_number;
    t.e.my_master = projectile;
    wk->target_adrs = controller;
    t.e.master_id = projectile->id;
    t.e.master_player = eff(projectile).master_player;
    // Taken before the controller has started counting, so the image gets the trail's full life
    // and counts it down on its own.
    wk->dir_timer = controller->dir_timer;
    t.projectile_serial = effect_serial_of(projectile);
    t.link_serial = effect_serial_of(controller);
    return 0;
}

void effect_J0_move(WORK* wk) {
    if (ended(wk)) return;
    // The first call draws the image where the projectile stood at set-up and leaves the history
    // and the life untouched.
    if (wk->routine_no[0] == 0) {
        wk->routine_no[0] = 1;
        wk->cg_att_ix = 0;
        wk->cg_hit_ix = 0;
        sort_push_request(wk);
        return;
    }
    WORK* p = followed(wk);
    WORK* c = wk->target_adrs;
    // The history is the controller's: gone with it, or with the projectile.
    if (wk->dead_f == 1 || !p || !effect_work_kept(c, trail(wk).link_serial) || vanishing(p)) {
        hideAndEnd(wk);
        return;
    }
    if (running() && p->hit_stop <= 0) {
        if (--wk->dir_timer == 0) {
            wk->routine_no[0] = 2;
            return;
        }
        const s16 d = wk->dir_step;
        const IMAGE_BUFF* h = history(c);
        // A delay beyond the history leaves the image where it is instead of reading past the
        // array. A delay of 3 takes entry 3, three pushes older than the newest.
        if (d >= 0 && static_cast<u32>(d) < kImageHistory) {
            wk->position_x = h->xy[d][0];
            wk->position_y = h->xy[d][1];
        }
    }
    // Only the position lags. Picture and facing follow the projectile's present ones, even in a
    // pause or hit stop.
    wk->cg_number = wk->old_cgnum = p->cg_number;
    wk->rl_flag = p->rl_flag;
    wk->cg_flip = p->cg_flip;
    sort_push_request(wk);
}
