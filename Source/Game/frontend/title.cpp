/*
 * Runs the logo, the opening movie with its title, and the title after start, each as a step
 * machine called once a frame. VORKAN_Logo and Title both step on D_No[1]; Title calls
 * opening_demo, which steps on D_No[3], and the zoom inside it steps on op_w.r_no_0. The logo
 * animation, the zoom and the title hold share op_timer0, so no two of them may run at once.
 * Put_char draws from the current picture list, which VORKAN_Logo sets before the logo is drawn
 * and TITLE_Move sets for itself.
 */
#include "Source/Game/frontend/title.h"

#include "Host/kernel/host_fatal.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/SYS_sub.h"
#include "Source/Game/flow/UlmMain.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/score_disp.h"
#include "Source/Game/frontend/front_log.h"
#include "Source/Game/frontend/opening.h"
#include "Source/Game/frontend/screens.h"
#include "Source/Game/frontend/warning.h"
#include "Source/Game/resources/DC_Ghost.h"
#include "Source/Game/resources/MTRANS.h"
#include "Source/Game/resources/RAMCNT.h"
#include "Source/Game/resources/UlmUtil.h"
#include "Source/Game/resources/aboutspr.h"
#include "Source/Game/resources/ldreq.h"
#include "Source/Game/resources/op_sub.h"
#include "Source/Game/resources/sc_sub.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/resources/texgroup.h"
#include "Source/Game/sound/adx_tunes.h"
#include "Source/Game/sound/bgm.h"
#include "Source/Game/sound/sound_req.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_zoom.h"

s16 op_timer0;
PPG_LIST ppgVorLogoList, ppgTitleList;

// On a 256 by 256 texture these fractions are one texel a pixel: 0.25 to 1.0 is 192 texels for a
// 192 wide part. The second part continues at dx 192, giving a strip 448 by 64.
const f32 vorlogo00[] = {
    0.25f, 0.25f, 1.0f, 0.5f,  0.0f,   0.0f, 192.0f, 64.0f,  //
    0.0f,  0.5f,  1.0f, 0.75f, 192.0f, 0.0f, 256.0f, 64.0f,  //
    -1.0f,
};
// The strip is 320 by 64. Its second part takes the first quarter of the texture row whose other
// three quarters begin vorlogo00, so the two logos share that row without overlapping.
const f32 vorlogo01[] = {
    0.0f, 0.0f,  1.0f,  0.25f, 0.0f,   0.0f, 256.0f, 64.0f,  //
    0.0f, 0.25f, 0.25f, 0.5f,  256.0f, 0.0f, 64.0f,  64.0f,  //
    -1.0f,
};
// The texture edges are inset by half a texel of a 512 by 256 texture (0.5/512 and 0.5/256). The
// offsets are minus half the size, so the draw position is the picture's centre and scaling keeps
// it there.
const f32 title00[] = {
    0.0009765625f, 0.001953125f, 0.7509765625f, 0.751953125f, -192.0f, -96.0f, 384.0f, 192.0f,  //
    -1.0f,
};
const f32* const vorlogo[2] = {vorlogo00, vorlogo01};
const f32* const title[2] = {title00, title00};

namespace {

constexpr u16 kLogoFile = 75;
constexpr u16 kTitleFile = 78;
constexpr u32 kLogoTexture = 600;
constexpr u32 kTitleTexture = 601;
constexpr u16 kLogoPriority = 9;
constexpr s16 kLogoFrames = 61;
// The animation uses banks 0 to 30 (op_timer0 60 / 2 = 30), which leaves the last of the 32 banks
// to the still logo.
constexpr s32 kStillBank = 31;
constexpr u16 kOpeningPattern = 35904;
constexpr s16 kOpeningSlot = 9;
constexpr u16 kLogoTune = 67;
constexpr u16 kOpeningTune = 52;
// The title's zoom-in: 19 steps about (192, 112), after a wait of 10.
constexpr u16 kTitleZoom = 19;
constexpr s16 kTitleZoomWait = 10;

// Loads a picture set's file into the list's one texture `number` (and its
// palette record's banks, when it has one); a file that cannot be read
// logs and stops for ever.
void loadPictureSet(PPG_LIST* list, const Picture_File& f, u32 number) {
    if (list->pal != nullptr) ppgSetupPalChunk(list->pal, f.adrs, f.size, 0, 0);
    ppgSetupTexChunk_1st(list->tex, f.adrs, f.size, static_cast<s32>(number), 1, 0, 0);
    ppgSetupTexChunk_2nd(list->tex, static_cast<s32>(number));
    ppgSetupTexChunk_3rd(list->tex, static_cast<s32>(number), 1);
    // The key goes back only after all the set-up steps have run on the file's data, and the list
    // is then told that its source is gone.
    Push_ramcnt_key(f.key);
    ppgSourceDataReleased(list);
}

// The title's zoom-in, one frame on r_no_0 of the opening work.
void titleZoom() {
    // Unpaused, the zoom takes 1 call to set up, 10 to wait, 19 to step and 1 to finish. A pause
    // holds only step 2; the wait of step 1 counts on.
    switch (op_w.r_no_0) {
    case 0:
        Zoom_Value_Set(64);
        Frame_Up(192, 112, kTitleZoom);
        op_timer0 = kTitleZoomWait;
        op_w.r_no_0 = 1;
        break;
    case 1:
        if (--op_timer0 <= 0) {
            op_timer0 = kTitleZoom;
            op_w.r_no_0 = 2;
        }
        break;
    case 2:
        if (Game_pause) break;
        // The timer runs 18 down to 0 here, so Frame_Down is called 19 times, the count given to
        // Frame_Up.
        if (--op_timer0 >= 0) Frame_Down(192, 112, 1);
        else op_w.r_no_0 = 3;
        break;
    default:
        // Setting 64 outright on each later frame means the end size does not depend on the single
        // steps adding up.
        Zoom_Value_Set(64);
        break;
    }
}

}  // namespace

void Put_char(const f32* ptr, u32 indexG, u16 prio, s16 x, s16 y, f32 zx, f32 zy) {
    if (No_Trans) return;
    const f32 z = PrioBase[prio & 127];
    constexpr u32 kWhite = 0xFFFFFFFFu;
    // Texture fractions are not negative, so -1 in a part's first float can only be the end mark.
    // A list without it would be read past its end.
    for (const f32* p = ptr; p[0] != -1.0f; p += 8) {
        // The offsets and sizes lose any fraction before scaling. For example, title00 at x 192
        // with zx 0.5 and Frame_Zoom_X 1 spans 192 - 96 = 96 to 96 + 192 = 288.
        const f32 dx = static_cast<f32>(static_cast<s32>(p[4])), dy = static_cast<f32>(static_cast<s32>(p[5]));
        const f32 w = static_cast<f32>(static_cast<s32>(p[6])), h = static_cast<f32>(static_cast<s32>(p[7]));
        const f32 x0 = Frame_Zoom_X * (x + dx * zx), y0 = Frame_Zoom_Y * (y + dy * zy);
        const f32 x1 = Frame_Zoom_X * (x + dx * zx + w * zx), y1 = Frame_Zoom_Y * (y + dy * zy + h * zy);
        // The corners go left top, left bottom, right top, right bottom, the order of a triangle
        // strip; another order would fold the quad.
        const NJS_TEX_VERTEX v[4] = {
            {x0, y0, z, p[0], p[1], kWhite},
            {x0, y1, z, p[0], p[3], kWhite},
            {x1, y0, z, p[2], p[1], kWhite},
            {x1, y1, z, p[2], p[3], kWhite},
        };
        njDrawTexture(v, 4, static_cast<s32>(indexG));
    }
}

void VORLOGO_Init() {
    ppgVorLogoList = PPG_LIST{&ppgVorLogoTex, &ppgVorLogoPal};
    ppgSetupCurrentDataList(&ppgVorLogoList);
    loadPictureSet(&ppgVorLogoList,
                   Load_Picture_File(kLogoFile, 1, Picture_File_Holds<1, 1>, "ロゴのテクスチャが読み込めませんでした。\n",
                                     "VORLOGO_Init: the archive holds no maker logo (file 75)",
                                     "VORLOGO_Init: the maker logo (file 75) is damaged"),
                   kLogoTexture);
}

s32 VORLOGO_Move(u16 mode) {
    if (mode != 0) {
        njSetPaletteBankNumG(kLogoTexture, kStillBank);
        Put_char(vorlogo[1], kLogoTexture, kLogoPriority, 48, 88, 1.0f, 1.0f);
        return 0;
    }
    s32 running = 0;
    // Each bank lasts two frames: counts 0 and 1 give bank 0, count 60 gives bank 30. The caller
    // must zero op_timer0 first, as VORKAN_Logo does in step 3.
    if (!Game_pause && op_timer0 < kLogoFrames) {
        njSetPaletteBankNumG(kLogoTexture, op_timer0 / 2);
        ++op_timer0;
        running = 1;
    }
    // Both logos are centred on x 208 (-16 + 448 / 2 and 48 + 320 / 2), so the change from one to
    // the other does not shift sideways.
    Put_char(vorlogo[0], kLogoTexture, kLogoPriority, -16, 80, 1.0f, 1.0f);
    return running;
}

s32 VORKAN_Logo() {
    setTexAdrsMode(0);
    setFilterMode(0);
    ppgSetupCurrentDataList(&ppgVorLogoList);
    // Cleared on each call and set only in the last step, so the return value is 1 only once the
    // logo is over. That step releases the texture, so the caller should stop calling there.
    Next_Demo = 0;
    switch (D_No[1]) {
    case 0:
        Front_Log("screen logo");
        checkAdxFileLoaded();
        checkSelObjFileLoaded();
        D_No[1] = 1;
        break;
    case 1:
        Standby_BGM(kLogoTune);
        VORLOGO_Init();
        Push_LDREQ_Queue_Direct(22, 2);
        FadeInit();
        D_No[1] = 2;
        break;
    case 2:
        if (Check_LDREQ_Clear()) {
            D_Timer = 10;
            D_No[1] = 3;
        }
        break;
    case 3:
        if (--D_Timer <= 0) {
            // The animation count is zeroed in the call that starts the tune, so the first
            // animated frame follows on the next call.
            op_timer0 = 0;
            Go_BGM();
            D_No[1] = 4;
        }
        break;
    case 4:
        // The call that returns 0 has still drawn the animated logo, so no frame is empty before
        // the still one takes over in step 5.
        if (VORLOGO_Move(0) == 0) {
            Push_LDREQ_Queue_Direct(23, 2);
            FadeInit();
            D_No[1] = 5;
        }
        break;
    case 5:
        VORLOGO_Move(1);
        if (FadeIn(1, 6, 8)) {
            D_Timer = 256;
            // Nothing in this function waits for this request or for number 23; Title's step 0
            // holds until the load queue is clear.
            Push_LDREQ_Queue_Direct(24, 2);
            D_No[1] = 6;
        }
        break;
    case 6:
        VORLOGO_Move(1);
        if (--D_Timer <= 0) {
            FadeInit();
            D_No[1] = 7;
        }
        break;
    case 7:
        VORLOGO_Move(1);
        if (FadeOut(1, 6, 8)) D_No[1] = 8;
        break;
    default:
        TexRelease(kLogoTexture);
        Next_Demo = 1;
        break;
    }
    return Next_Demo;
}

void TITLE_Init() {
    // The null palette makes loadPictureSet skip its palette step.
    ppgTitleList = PPG_LIST{&ppgTitleTex, nullptr};
    ppgSetupCurrentDataList(&ppgTitleList);
    loadPictureSet(&ppgTitleList,
                   Load_Picture_File(kTitleFile, 1, Picture_File_Holds<1, 0>,
                                     "メインタイトルのテクスチャが読み込めませんでした。\n",
                                     "TITLE_Init: the archive holds no title logo (file 78)",
                                     "TITLE_Init: the title logo (file 78) is damaged"),
                   kTitleTexture);
    // Title_At_a_Dash loads the title only while this is 0.
    title_tex_flag = 1;
    op_w.r_no_0 = 0;
}

s32 TITLE_Move(u16 type) {
    ppgSetupCurrentDataList(&ppgTitleList);
    setTexAdrsMode(0);
    setFilterMode(0);
    // Type 1 draws at full size without running the zoom, type 0 steps the zoom before drawing
    // with scr_sc, and any other type draws nothing.
    if (type == 1) {
        Put_char(title[1], kTitleTexture, kLogoPriority, 192, 96, 1.0f, 1.0f);
    } else if (type == 0) {
        titleZoom();
        Put_char(title[0], kTitleTexture, kLogoPriority, 192, 96, scr_sc, scr_sc);
    }
    return 0;
}

s32 opening_demo() {
    switch (D_No[3]) {
    case 0:
        OPBG_Init();
        D_No[3] = 1;
        break;
    case 1:
        if (OPBG_Move()) {
            // What the movie used is given up before the title's texture is loaded.
            reset_dma_group(kOpeningPattern);
            purge_texcash_work(kOpeningSlot);
            TexRelease_OP();
            TITLE_Init();
            FadeInit();
            Front_Log("title-logo");
            D_No[3] = 2;
        }
        break;
    case 2:
        TITLE_Move(0);
        if (FadeIn(0, 4, 8)) {
            // op_timer0 passes from the zoom to the hold here. From step 3 on TITLE_Move gets type
            // 1, so titleZoom no longer touches the count.
            op_timer0 = kTitleHold;
            D_No[3] = 3;
        }
        break;
    case 3:
        // A pause stops the hold. Unpaused, the 300th call sets 99 and the next one returns 1.
        if (!Game_pause && --op_timer0 <= 0) D_No[3] = 99;
        TITLE_Move(1);
        Disp_Copyright();
        break;
    default:
        // The finished title is drawn on every further call, which Title relies on while it waits
        // and closes the screen.
        TITLE_Move(1);
        Disp_Copyright();
        return 1;
    }
    return 0;
}

// Both D_No[1] and D_No[3] must be 0 when the screen starts; the opening's step is not reset here.
u8 Title() {
    njSetBackColor(0, 0, 0);
    switch (D_No[1]) {
    case 0:
        if (Check_LDREQ_Clear()) {
            Front_Log("screen title");
            Standby_BGM(kOpeningTune);
            D_Timer = 20;
            D_No[1] = 1;
        }
        break;
    case 1:
        // The count stops at 0 and the second test then passes on each call, so the opening starts
        // on the 20th call and runs from there.
        if (D_Timer > 0) --D_Timer;
        if (D_Timer == 0 && opening_demo()) {
            D_Timer = 40;
            D_No[1] = 2;
        }
        break;
    case 2:
        opening_demo();
        if (--D_Timer <= 0) {
            Switch_Screen_Init();
            D_No[1] = 3;
        }
        break;
    case 3:
        opening_demo();
        if (Switch_Screen(1)) {
            Cover_Timer = 20;
            D_No[1] = 4;
        }
        break;
    case 4:
        Switch_Screen(1);
        // The title was last drawn in step 3. These extra frames under Switch_Screen come before
        // its texture is released.
        D_Timer = 2;
        D_No[1] = 5;
        break;
    default:
        Switch_Screen(1);
        if (--D_Timer <= 0) {
            TexRelease(kTitleTexture);
            return 1;
        }
        break;
    }
    return 0;
}

u8 Title_At_a_Dash() {
    BGM_Stop();
    Disp_Copyright();
    switch (D_No[1]) {
    case 0:
        Front_Log("screen title-dash");
        mpp_w.ctrDemo = 0;
        D_Timer = kDashHold;
        // A title texture that is already loaded is used again. It also stays loaded when this
        // function returns 1.
        if (title_tex_flag == 0) TITLE_Init();
        D_No[1] = 1;
        return 0;
    case 1:
        if (--D_Timer <= 0) D_No[1] = 2;
        TITLE_Move(1);
        return 0;
    default:
        TITLE_Move(1);
        return 1;
    }
}
