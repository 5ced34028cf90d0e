#include "Source/Game/flow/boot_anim.h"

#include <cstdio>
#include <string>

#include "Host/kernel/host_test_options.h"
#include "Source/Game/anim/char_move.h"
#include "Source/Game/anim/charset.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/color3rd.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/texcash.h"

namespace {

// The first fighter's texture-cache slot.
constexpr s16 kSide0Slot = 3;
// The last frame printed: past the first repeat of a 32-frame loop.
constexpr u32 kLastFrame = 40;
// The task's step once it has ended the run.
constexpr int kEnded = 2;

HostAnimChoice g_choice;
// An object, not a fighter: the engine sets it no boxes and its object
// paths (owner side, sound) read the owner fields, all zero.
EFF_WORK g_obj;
u32 g_frame;
bool g_playing;

void printFrame(const WORK& wk) {
    const s32 step = wk.cgd_type ? wk.cg_ix / wk.cgd_type + 1 : 0;
    char line[160];
    std::snprintf(line, sizeof line, "anim %u step %d sprite %u count %u boxes %u attack %d serial %u", g_frame, step,
                  wk.cg_number, wk.cg_ctr, wk.cg_hit_ix, wk.cg_att_ix, wk.attack_num);
    hostTestOutput(line);
}

void fail(const std::string& why) {
    hostTestOutput("anim: " + why);
    hostRequestEnd();
}

// One logic step of drawing, as the game task frames it.
void drawObject(WORK* wk) {
    init_texcash_before_process();
    seqsBeforeProcess();
    // Side 0's palette into its block, the colour exchange a fighter's draw does.
    push_color_trans_req(0, 0);
    sort_push_request(wk);
    seqsAfterProcess();
    texture_cash_update();
}

// Puts the object at the screen centre on the set of character C and starts
// the animation; false when the set has no such animation.
bool startObject() {
    g_obj = EFF_WORK{};
    WORK& wk = g_obj.wu;
    wk.be_flag = 1;
    wk.disp_flag = 1;
    wk.work_id = 16;
    wk.charset_id = static_cast<u8>(plid_data[g_choice.character]);
    set_char_base_data(&wk);
    wk.my_mts = kSide0Slot;
    wk.position_x = 192;
    wk.position_y = 112;
    xy_set_pos(wk.xyz[0], wk.position_x);
    xy_set_pos(wk.xyz[1], wk.position_y);
    set_char_move_init(&wk, static_cast<s16>(g_choice.table), static_cast<s16>(g_choice.animation));
    return !wk.cg_stopped;
}

}  // namespace

// Loads the character's main group for side 0 through the load queue,
// stepping it itself, then plays the animation on an object work and
// prints each decoded frame: the start's, then every step whose counter ran
// out.
void Anim_Test_Task(_TASK* task_ptr) {
    WORK* wk = &g_obj.wu;
    if (task_ptr->r_no[0] == 0) {
        task_ptr->r_no[0] = 1;
        g_playing = false;
        g_frame = 0;
        std::string error;
        if (!hostParseAnimChoice(hostTestOption("anim").value_or(""), &g_choice, &error)) {
            fail(error);
            task_ptr->r_no[0] = kEnded;
            return;
        }
        My_char[0] = static_cast<u8>(g_choice.character);
        Push_LDREQ_Queue_Player(0, static_cast<s16>(g_choice.character));
    }
    if (task_ptr->r_no[0] == kEnded) return;
    if (!g_playing) {
        Check_LDREQ_Queue();
        if (!Check_LDREQ_Clear()) return;
        make_texcash_work(kSide0Slot);
        g_playing = true;
        if (!startObject()) {
            const std::string who = "character " + std::to_string(g_choice.character);
            fail(charset_refused[wk->charset_id] ? who + "'s character set was refused"
                                                 : who + " has no animation " + std::to_string(g_choice.animation) +
                                                       " in table " + std::to_string(g_choice.table));
            task_ptr->r_no[0] = kEnded;
            return;
        }
        printFrame(*wk);
    } else {
        ++g_frame;
        const bool decodes = wk->cg_ctr == 1 && !wk->cg_stopped;
        char_move(wk);
        if (decodes) printFrame(*wk);
    }
    drawObject(wk);
    if (g_frame >= kLastFrame) {
        hostRequestEnd();
        task_ptr->r_no[0] = kEnded;
    }
}
