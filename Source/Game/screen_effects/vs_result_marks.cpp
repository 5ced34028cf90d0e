/*
 * Sets up and draws the versus result's numbers and choices as screen-font text. An init checks
 * its arguments, takes a work from the pool and stores a position from the layer camera of that
 * moment. The matching move then runs per step: it frees the work once its owner's kill flag is
 * set, otherwise it puts the text out again. The text goes to fixed font cells, so the stored
 * position does not steer it.
 */
#include "Source/Game/screen_effects/vs_result_marks.h"

#include "Source/Game/debug/debug.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/frontend/menu_shared.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/screen_effects/widget_channel.h"
#include "UlmSDK/ps2/flps2file.h"

const s16 Pos_Data_A0[4][3] = {{-52, 148, 69}, {140, 148, 69}, {-52, 131, 69}, {140, 131, 69}};
const s16 EFF91_Pos_Data[2][3][2] = {
    {{-88, 95}, {-94, 71}, {-88, 47}},
    {{104, 95}, {98, 71}, {104, 47}},
};

namespace {
constexpr s16 kNumber = 100, kChoice = 91;
constexpr s16 kLetterColour = 428, kLetterSlot = 13, kChoicePriority = 68;
constexpr s16 kGreyed = 205, kDim = 128;
// The stand-ins' screen-font cells: the numbers by place, the entries by
// side and row.
constexpr u16 kNumberCell[4][2] = {{12, 10}, {30, 10}, {12, 13}, {30, 13}};
constexpr u16 kChoiceColumn[2] = {8, 28};
constexpr u16 kChoiceRow = 15;
constexpr const char* kChoiceText[3] = {"CONTINUE", "REPLAY SAVE", "EXIT"};

// Must run before the camera is read: `widget_camera_x` and `widget_camera_y` find the layer as
// my_family - 1, so layer 0 is stored as family 1.
void setUp(WORK* wk, s16 owner, s16 target_bg) {
    eff(wk).master_player = owner;
    wk->my_family = static_cast<s16>(target_bg + 1);
    wk->my_col_code = kLetterColour;
    wk->my_mts = kLetterSlot;
    wk->my_trans_mode = get_my_trans_mode(kLetterSlot);
    wk->disp_flag = 1;
}

// Row 1 (the replay save) is offered only while both sides are human.
bool greyed(const WORK* wk) { return wk->type == 1 && Debug_w[49] == 0 && (Round_Operator[0] == 0 || Round_Operator[1] == 0); }
}  // namespace

s32 effect_A0_init(s16 type, u16 disp_target, s16 pos_index, s16 old_rno, s16 zero, s16 target_bg,
                   s16 master_player) {
    (void)old_rno;  // three digits at every caller
    // The place indexes both the position table and the font cells, and the owner picks one of
    // four kill flags. Testing before the take means a refusal leaves no work behind.
    if (pos_index < 0 || pos_index > 3 || master_player < 0 || master_player > 3) {
        flLogOut("widget A0 refused: place %d or owner %d out of range\n", pos_index, master_player);
        return -1;
    }
    WORK* wk = take_effect_work(kNumber);
    if (wk == nullptr) return -1;
    setUp(wk, master_player, target_bg);
    wk->type = static_cast<u8>(type);
    wk->dir_step = pos_index;
    wk->cg_type = static_cast<u8>(zero != 0);
    // The cap keeps the hundreds to one digit: 1234 shows as 999. The digits are stored lowest
    // first, so 47 becomes 7, 4, 0 in old_rno[0] to [2].
    const u16 n = disp_target > 999 ? 999 : disp_target;
    wk->old_rno[2] = static_cast<u8>(n / 100);
    wk->old_rno[1] = static_cast<u8>(n % 100 / 10);
    wk->old_rno[0] = static_cast<u8>(n % 10);
    widget_place(wk, static_cast<s16>(widget_camera_x(wk) + Pos_Data_A0[pos_index][0]),
                 static_cast<s16>(widget_camera_y(wk) + Pos_Data_A0[pos_index][1]), Pos_Data_A0[pos_index][2]);
    return 0;
}

void effect_A0_move(WORK* wk) {
    if (widget_die_61(wk)) return;
    char text[4] = {static_cast<char>('0' + wk->old_rno[2]), static_cast<char>('0' + wk->old_rno[1]),
                    static_cast<char>('0' + wk->old_rno[0]), '\0'};
    // Tens are blanked only under a blank hundreds digit, and units are kept: 7 gives two spaces
    // and 7, 105 keeps its middle 0, and 0 still shows one 0.
    if (wk->cg_type == 0 && wk->old_rno[2] == 0) {
        text[0] = ' ';
        if (wk->old_rno[1] == 0) text[1] = ' ';
    }
    const u16* cell = kNumberCell[wk->dir_step & 3];
    widget_put_text(wk, cell[0], cell[1], true, text, "");
}

s32 effect_91_init(s16 master_id, s16 type, s16 target_bg, s16 char_ix, s16 char_ix2, s16 master_player) {
    if (master_id < 0 || master_id > 1 || type < 0 || type > 2 || master_player < 0 || master_player > 3) {
        flLogOut("widget 91 refused: side %d, row %d or owner %d out of range\n", master_id, type, master_player);
        return -1;
    }
    WORK* wk = take_effect_work(kChoice);
    if (wk == nullptr) return -1;
    setUp(wk, master_player, target_bg);
    conn(wk).master_id = master_id;
    wk->type = static_cast<u8>(type);
    wk->char_index = char_ix;
    wk->cg_number = static_cast<s16>(char_ix2 + 1);
    const s16* p = EFF91_Pos_Data[master_id][type];
    widget_place(wk, static_cast<s16>(widget_camera_x(wk) + p[0]), static_cast<s16>(widget_camera_y(wk) + p[1]),
                 kChoicePriority);
    return 0;
}

// The tests run in order of precedence. A greyed row stays unlit even under the cursor; then come
// rows off the cursor, a steady light while the side's Menu_Cursor_X is nonzero, and last the
// flash.
void effect_91_move(WORK* wk) {
    if (widget_die_61(wk)) return;
    const s16 side = conn(wk).master_id & 1;
    bool lit = false;
    if (greyed(wk)) {
        wk->my_clear_level = kGreyed;
    } else if (Menu_Cursor_Y[side] != wk->type) {
        wk->my_clear_level = kDim;
        wk->routine_no[1] = 0;
    } else if (Menu_Cursor_X[side] != 0) {
        wk->my_clear_level = 0;
        lit = true;
    } else {
        wk->my_clear_level = Flash_Synchro;
        lit = Flash_Synchro < 64;  // the flash: lit while nearly opaque
    }
    // Entries sit two cells apart: rows 15, 17 and 19 for types 0, 1 and 2.
    widget_put_text(wk, kChoiceColumn[side], static_cast<u16>(kChoiceRow + 2 * wk->type), lit, kChoiceText[wk->type], "");
}
