// The stage scripts run by the background task: each background's layers,
// origins, factors, limits, followers, props and family records after the
// set-up; the boss stage's pan, background 9's descent and victory rise,
// the three-step layers of background 4, the bonus layouts, and the base
// layer following the fighters.
#include <algorithm>
#include <cstring>
#include <optional>
#include <ostream>
#include <vector>

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/pending_effects.h"
#include "Source/Game/fighters/plw.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/presentation/appear.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/presentation/tally_displays.h"
#include "Source/Game/resources/texcash.h"
#include "Source/Game/rules/rules.h"
#include "Source/Game/stages/ambient_props.h"
#include "Source/Game/stages/bg_camera.h"
#include "Source/Game/stages/bg_family.h"
#include "Source/Game/stages/bg_scripts.h"
#include "Source/Game/stages/bg_work.h"
#include "Source/Game/stages/bg_zoom.h"
#include "Source/Game/stages/breakables.h"
#include "Source/Game/stages/crows_flicker.h"
#include "Source/Game/stages/quake_hoppers.h"
#include "Source/Game/stages/quake_props.h"
#include "Source/Game/stages/signs_crowd.h"
#include "Source/Game/stages/stage_prop_lists.h"
#include "console_fixture.h"
#include "stage_fixture.h"
#include "loop_fixture.h"
#include "bg_fixture.h"
#include "fixed_point.h"

namespace {

// v pixels of the base layer on a layer of factor f, 16.16.
s32 scaled(s32 v, s32 f) { return static_cast<s32>(static_cast<u32>(v) * static_cast<u32>(f)); }

// One step's fighters: places, side 0's camera code and the walls touched.
struct Fighters {
    // Side 0 stands at x1, y1 and side 1 at x2, y2, in whole pixels. The member order matters
    // because the tests fill this struct by position, as in {640, 0, 760, 0, 0, 0, 0}.
    s16 x1, y1, x2, y2;
    // Copied to side 0's cg_zoom; 0 asks for no camera work.
    u16 zoom;
    u8 wall1, wall2;
};
// The midpoint of the two sides is x, so a camera already at x has no reason to move. For x = 512
// the sides stand at 452 and 572, on the ground, away from walls and with no zoom request.
Fighters around(s16 x) { return {static_cast<s16>(x - 60), 0, static_cast<s16>(x + 60), 0, 0, 0, 0}; }

// A prop work of run list 4 as the stage script's spawners leave it.
struct PropWork {
    s16 id, type, work_id, family, priority, animation;
    // Memberwise equality lets whole vectors be compared, so a missing work, an extra one or a
    // changed order fails the same check.
    bool operator==(const PropWork&) const = default;
};
// GoogleTest prints mismatched vectors through this operator, which it finds because it sits in
// the same namespace as the type.
std::ostream& operator<<(std::ostream& o, const PropWork& p) {
    return o << "{" << p.id << " #" << p.type << " work " << p.work_id << " fam " << p.family << " prio "
             << p.priority << " anim " << p.animation << "}";
}

struct Logged {
    // The id and argument that the not-built call log holds for one call.
    s16 id, arg;
    bool operator==(const Logged&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Logged& l) { return o << "{" << l.id << "(" << l.arg << ")}"; }

// A real spawner call: list -1 is the background's own list (05, 06).
struct Prop {
    // The list picks a table or a row for some ids and becomes the work's type for a few, such as
    // 60 and 94. Ids with a fixed layout, such as 7 or 22, ignore it.
    s16 id, list;
};

// Builds the works a set of spawner calls must leave, reading the game's data tables but not the
// pool, so the result can be compared with poolProps. Ids with plain record tables set n and d,
// break out of the switch and share the loop at the end; the others push their works themselves
// and continue with the next prop.
std::vector<PropWork> expectedWorks(s16 bg, const std::vector<Prop>& props) {
    std::vector<PropWork> out;
    for (const Prop& p : props) {
        // These defaults make the shared loop run zero times when an id matches no case, so d is
        // not read while it is null.
        s16 n = 0;
        const s16* d = nullptr;
        switch (p.id) {
            case 5:
                n = scr_obj_num[bg];
                d = scr_obj_data[bg];
                break;
            case 6:
                n = scr_obj_num6[bg];
                d = scr_obj_data6[bg];
                break;
            case 12:
                n = scr_obj_num12[p.list];
                d = scr_obj_data12[p.list];
                break;
            case 44:
                n = scr_obj_num44[p.list];
                d = scr_obj_data44[p.list];
                break;
            case 60: {
                // The list number is both the row read and the expected type: {60, 2} reads row 2
                // and expects a work of type 2.
                const s16* r = flash_obj_data61[p.list];
                out.push_back({60, p.list, 16, r[1], r[5], r[6]});
                // Inside the switch, continue applies to the loop over props, so the shared record
                // loop below is skipped.
                continue;
            }
            case 7:
                for (s16 i = 0; i < 2; ++i) out.push_back({7, i, 16, 3, 98, eff07_data_tbl[i][0]});
                continue;
            case 11:
                for (s16 i = 0; i < 4; ++i) out.push_back({11, i, 16, 2, eff11_data_tbl[i][3], eff11_data_tbl[i][4]});
                continue;
            case 184:
                // One call leaves two works with different ids, 184 first and then 196. The
                // comparison depends on that order.
                out.push_back({184, 1, 16, 2, 72, 5});
                out.push_back({196, 3, 16, 2, 10, 4});
                continue;
            case 85: out.push_back({85, 0, 16, 2, 10, 0}); continue;
            case 78:
                for (s16 i = 0; i < 2; ++i) out.push_back({78, i, 16, 2, 83, 4});
                continue;
            case 71: out.push_back({71, 0, 16, 0, 0, 0}); continue;
            case 198:
                for (s16 i = 0; i < 2; ++i) out.push_back({198, i, 16, 2, 83, 4});
                continue;
            case 53:
                // The call leaves a parent work of id 53 followed by two works of id 54, whose
                // priority and animation come from the eff29 table.
                out.push_back({53, 0, 16, 0, 0, 0});
                for (s16 i = 0; i < 2; ++i) out.push_back({54, i, 16, 2, eff29_data_tbl[i][2], eff29_data_tbl[i][3]});
                continue;
            case 24:
                // Eight works from one call: the first belongs to family 3, the other seven to
                // family 2.
                for (s16 i = 0; i < 8; ++i)
                    out.push_back({24, i, 16, static_cast<s16>(i == 0 ? 3 : 2), eff24_data_tbl[i][3], eff24_data_tbl[i][4]});
                continue;
            case 94: {
                const s16* r = eff94_data_tbl[p.list];
                out.push_back({94, p.list, 16, r[0], r[4], r[5]});
                continue;
            }
            case 19:
                for (s16 i = 0; i < kEff19Objects; ++i) out.push_back({19, i, 16, 2, 80, 6});
                continue;
            case 25: {
                const s16* r = scr_obj_data25[p.list];
                out.push_back({25, p.list, 16, r[kObjFamily], r[kObjPriority], r[kObjAnimation]});
                continue;
            }
            case 68:
                // The three works all carry type 0, so only their family, priority and animation,
                // read from their own rows, tell them apart.
                for (s16 i = 0; i < 3; ++i) {
                    const s16* r = eff68_data_tbl[i];
                    out.push_back({68, 0, 16, r[0], r[11], r[9]});
                }
                continue;
            case 21:
                for (s16 i = 0; i < eff21_num[p.list]; ++i) {
                    const s16* r = eff21_data_adrs[p.list][i];
                    out.push_back({21, i, 16, r[1], r[5], r[6]});
                }
                continue;
            case 22:
                for (s16 i = 0; i < 12; ++i) out.push_back({22, i, 16, 2, 10, 0});
                continue;
            case 29: out.push_back({29, 0, 16, 2, 82, 0}); continue;
            case 55: out.push_back({55, 0, 16, 2, 86, 0}); continue;
            case 214:
                // One work per table row, each of type 0, so the expected count follows the
                // table's length.
                for (const auto& r : effl4_data_tbl) out.push_back({214, 0, 16, 2, r[2], r[3]});
                continue;
            // The list gives the first kind, and kinds 2, 3 and 4 follow it. The one use, {35, 1},
            // therefore expects types 1, 2, 3 and 4 in that order. The s16 braces keep the
            // initializer list to a single type.
            case 35:
                // The bonus stage's scenery from the picture of the given
                // kind, each waiting for its delay before it plays.
                for (s16 kind : {p.list, s16{2}, s16{3}, s16{4}})
                    out.push_back({35, kind, 16, 2, eff35_data_tbl[kind][2], 0});
                continue;
            // ADD_FAILURE marks the test as failed but lets the function go on, which a function
            // returning a value needs; the ASSERT macros only work where the return type is void.
            default: ADD_FAILURE() << "no real spawner " << p.id;
        }
        // The table is flat, kPropRecordWords words to a record, so record i starts at i *
        // kPropRecordWords. The record's index is the expected type.
        for (s16 i = 0; i < n; ++i) {
            const s16* r = d + i * kPropRecordWords;
            out.push_back({p.id, i, 16, r[kPropFamily], r[kPropPriority], r[kPropAnimation]});
        }
    }
    return out;
}

// The props of run lists 3 and 4, in that order.
std::vector<PropWork> poolProps() {
    std::vector<PropWork> out;
    for (s16 list : {3, 4})
        walk_effect_list(list, false, [&](WORK* wk) {
            // These are the same six fields, in the same order, as expectedWorks fills in. A field
            // added to PropWork has to be added in both places.
            out.push_back({wk->id, wk->type, wk->work_id, wk->my_family, wk->my_priority, wk->char_index});
            return true;
        });
    return out;
}

std::vector<Logged> loggedCalls() {
    std::vector<Logged> out;
    // The count is cut to kLogged before the log is indexed, so a larger count yields the first
    // kLogged entries and does not read beyond them.
    const u32 n = std::min(not_built_calls.count, NotBuiltCalls::kLogged);
    for (u32 i = 0; i < n; ++i) out.push_back({not_built_calls.log[i].id, not_built_calls.log[i].arg});
    return out;
}

// Puts both fighters where the step wants them by writing the globals directly. The position is
// stored twice, in xyz and in scr_mv, and the two must agree. Both sides are rewritten on each
// call, so no wall contact or zoom request carries over from the step before.
void place(const Fighters& f) {
    const s16 x[2] = {f.x1, f.x2}, y[2] = {f.y1, f.y2};
    const u8 wall[2] = {f.wall1, f.wall2};
    for (s16 s = 0; s < 2; ++s) {
        PLW& p = plw[s];
        p.scr_pos_set_flag = 1;
        xy_set_pos(p.wu.xyz[0], x[s]);
        xy_set_pos(p.wu.xyz[1], y[s]);
        p.wu.scr_mv_x = x[s];
        p.wu.scr_mv_y = y[s];
        p.micchaku_flag = wall[s];
        p.wu.cg_zoom = 0;
    }
    // Has to follow the loop, which clears cg_zoom on both sides. Side 1 is left without a
    // request.
    plw[0].wu.cg_zoom = f.zoom;
}

// One logic step: the fighter control's camera codes, then the task.
void step(const Fighters& f) {
    // The fighters are placed first so that the zoom check and the task both work on this step's
    // positions and codes.
    place(f);
    check_cg_zoom();
    TATE00();
}

// Chooses the stage and clears the layer work, but runs nothing. The first call of the task after
// this selects the background, and the layers' inits run on the second, which is why tests plant
// values between the two.
void start(s8 stage) {
    bg_w.stage = stage;
    bg_w.area = 0;
    bg_work_clear();
}

BG_LAYER& layer(s16 n) { return bg_w.bgw[n]; }
// The whole-pixel part of the layer's camera x; the fraction is dropped. Checks that need the
// fraction read cal instead.
s16 cameraX(s16 n) { return layer(n).wxy[0].disp.pos; }

class StageScripts : public ConsoleTest {
protected:
    // The stage state lives in globals shared by all tests, so it is reset both before and after
    // each one. The base fixture comes up first and goes down last.
    void SetUp() override {
        ConsoleTest::SetUp();
        freshStage();
        bg_fixture::stageLoadLayers();
    }
    void TearDown() override {
        freshStage();
        ConsoleTest::TearDown();
    }
};

struct Follower {
    // A layer that moves with the base by its own factors: sx and sy are 16.16, so 0xC000 is 0.75
    // and kOne is 1. The ceiling is expected in both y_limit and y_limit2.
    s16 layer;
    s32 sx, sy;
    s16 ceiling;
};
// Layer 2 scrolled by the script itself.
struct Scroll2 {
    s32 sx, sy;
    // y0 is the layer's y origin in whole pixels; background 7 starts it at 16.
    s16 ceiling, y0;
};

struct StageCase {
    // One row of expectations for the state setUpCase leaves. The rows use designated
    // initializers, which must follow the order of declaration, so moving a member here breaks the
    // table. Members left out take their defaults.
    s8 stage;
    // The background index the stage must select. It equals the stage number except for stage 17,
    // which selects 4.
    s16 bg;
    s16 x;               // the layers' origin and anchor
    // Zero stands for "same as x", so a start at 0 cannot be expressed. Stage 21 uses both: its
    // anchor is 512 while layer 1 starts at 547 and layer 0 at 529.
    s16 x1 = 0, x0 = 0;  // layer 1's and 0's start where it differs from x
    s16 fl = 0;          // the layer whose factors follow
    s32 sx, sy;
    // The base is the layer whose limits are checked and around whose start the fighters are
    // placed. It is layer 1 except on stage 20, where it is layer 0.
    s16 base = 1, left, right, ceiling;
    s16 steps = 1;  // r_no_0 of layers 1 and 0 after the set-up
    s16 y0 = 0;     // layer 0's y origin
    std::optional<Scroll2> l2{};
    std::vector<Follower> followers{};
    s16 followerStep = 1;
    std::vector<Prop> props{};
    // The layer whose init spawns props: with 1 they still appear when layer 0's init is skipped,
    // with 0 they do not.
    s16 propsBy = 1;
    std::vector<Prop> props0{};  // spawned by layer 0's init after those
    // No row fills this in, so each set-up is expected to make no call that ends up in the
    // not-built log.
    std::vector<Logged> logged{};
    // records names the layers whose position record the family step writes; raised names those
    // among them whose y is 8 more than usual.
    std::vector<s16> records{0, 1}, raised{};
    bool showsStage = false;  // the set-up ends the entrance (bg_app 0)
};

// Shared by stages 9 and 12. The layers are listed as 2, 6, 5, with factors of 0.75, 0.5625 and
// 1.125; a change here alters the expectations of both stages.
const std::vector<Follower> kFollowers9 = {{2, 0xC000, kOne, 240}, {6, 0x9000, kOne, 240}, {5, 0x12000, kOne, 240}};

const StageCase kStages[] = {
    {.stage = 0, .bg = 0, .x = 464, .sx = 0xE000, .sy = 0xA000, .left = 272, .right = 752, .ceiling = 240,
     .steps = 2, .props = {{6, -1}, {44, 7}, {60, 2}}, .showsStage = true},
    {.stage = 1, .bg = 1, .x = 512, .sx = 0xC000, .sy = 0xF000, .left = 272, .right = 764, .ceiling = 240,
     .followers = {{2, 0xB000, 0xE000, 240}}, .props = {{7, -1}, {5, -1}, {6, -1}, {11, -1}},
     .propsBy = 0, .records = {0, 1, 2}},
    {.stage = 2, .bg = 2, .x = 512, .sx = 0xD000, .sy = 0xD000, .left = 272, .right = 748, .ceiling = 240,
     .l2 = Scroll2{0x8000, 0xD000, 240, 0}, .followers = {{5, 0xE000, 0xE000, 240}}, .props = {{6, -1}, {78, -1}},
     .records = {0, 1, 2, 5}, .raised = {0}},
    {.stage = 3, .bg = 3, .x = 512, .sx = 0xC000, .sy = 0xC000, .left = 272, .right = 760, .ceiling = 240,
     .props = {{5, -1}, {6, -1}, {71, -1}}},
    {.stage = 4, .bg = 4, .x = 512, .sx = 0xA000, .sy = 0xC000, .left = 272, .right = 752, .ceiling = 240,
     .steps = 2, .props = {{12, 1}, {6, -1}, {44, 3}, {53, -1}}, .propsBy = 0, .raised = {0, 1}},
    {.stage = 5, .bg = 5, .x = 512, .sx = 0x8000, .sy = 0xF000, .left = 272, .right = 752, .ceiling = 240,
     .followers = {{2, 0xE000, 0xE000, 240}}, .props = {{5, -1}, {6, -1}}, .records = {0, 1, 2}},
    {.stage = 6, .bg = 6, .x = 512, .sx = 0xF000, .sy = 0xE000, .left = 268, .right = 754, .ceiling = 240,
     .followers = {{2, 0x10800, kOne, 240}}, .props = {{5, -1}, {60, 0}, {60, 1}, {44, 1}, {24, -1}},
     .records = {0, 1, 2}},
    {.stage = 7, .bg = 7, .x = 512, .sx = 0x9000, .sy = 0xE000, .left = 271, .right = 752, .ceiling = 192,
     .y0 = 16, .l2 = Scroll2{0x9000, 0xE000, 192, 16}, .followers = {{5, 0xE000, 0xF800, 192}},
     .props = {{6, -1}, {94, 3}, {198, -1}}, .records = {0, 1, 2, 5}},
    {.stage = 8, .bg = 8, .x = 512, .sx = 0x1000, .sy = 0xE800, .left = 268, .right = 744, .ceiling = 240,
     .followers = {{2, 0xC000, 0xFC00, 240}, {5, 0xB000, 0xFC00, 240}, {6, 0x7000, 0xF100, 240}},
     .props = {{5, -1}, {6, -1}, {44, 0}, {21, 0}}, .records = {0, 1, 2, 5, 6}},
    {.stage = 9, .bg = 9, .x = 512, .sx = 0x8000, .sy = kOne, .left = 268, .right = 754, .ceiling = 240, .steps = 2,
     .followers = kFollowers9, .followerStep = 2, .props = {{5, -1}, {6, -1}, {68, -1}},
     .records = {0, 1, 2, 5, 6}},
    {.stage = 10, .bg = 10, .x = 512, .sx = kOne, .sy = kOne, .left = 272, .right = 760, .ceiling = 240,
     .props = {{5, -1}, {6, -1}, {44, 5}}, .props0 = {{29, -1}}},
    // Background 1's script on 11's own lists.
    {.stage = 11, .bg = 11, .x = 512, .sx = 0xC000, .sy = 0xF000, .left = 272, .right = 764, .ceiling = 240,
     .followers = {{2, 0xB000, 0xE000, 240}}, .props = {{7, -1}, {5, -1}, {6, -1}, {11, -1}},
     .propsBy = 0, .records = {0, 1, 2}},
    {.stage = 12, .bg = 12, .x = 512, .sx = 0x8000, .sy = 0xE000, .left = 268, .right = 754, .ceiling = 240,
     .followers = kFollowers9, .props = {{5, -1}, {6, -1}, {55, -1}, {12, 2}},
     .records = {0, 1, 2, 5, 6}},
    {.stage = 13, .bg = 13, .x = 512, .sx = 0xC000, .sy = 0xE000, .left = 268, .right = 760, .ceiling = 227,
     .followers = {{2, 0xE000, 0xE000, 208}}, .props = {{5, -1}}, .records = {0, 1, 2}},
    {.stage = 14, .bg = 14, .x = 512, .sx = 0xC000, .sy = 0xF000, .left = 272, .right = 752, .ceiling = 240,
     .l2 = Scroll2{0xA000, 0xE000, 240, 0}, .props = {{6, -1}, {12, 0}}, .records = {0, 1, 2},
     .showsStage = true},
    {.stage = 15, .bg = 15, .x = 512, .sx = 0x8000, .sy = 0xF000, .left = 262, .right = 760, .ceiling = 240,
     .followers = {{2, 0xF000, 0xF000, 240}},
     .props = {{5, -1}, {12, 5}, {6, -1}, {44, 8}, {25, 0}, {94, 0}, {94, 1}, {184, -1}, {85, -1}},
     .records = {0, 1, 2}},
    {.stage = 16, .bg = 16, .x = 512, .sx = 0xC000, .sy = 0xE000, .left = 276, .right = 754, .ceiling = 232,
     .followers = {{2, 0x12000, kOne, 240}}, .props = {{5, -1}, {6, -1}, {44, 2}, {19, -1}, {94, 2}},
     .records = {0, 1, 2}},
    // Stage 17 shows background 4.
    {.stage = 17, .bg = 4, .x = 512, .sx = 0xA000, .sy = 0xC000, .left = 272, .right = 752, .ceiling = 240,
     .steps = 2, .props = {{12, 1}, {6, -1}, {44, 3}, {53, -1}}, .propsBy = 0, .raised = {0, 1}},
    {.stage = 18, .bg = 18, .x = 512, .sx = 0xC000, .sy = 0xF000, .left = 272, .right = 752, .ceiling = 240,
     .followers = {{2, 0xE000, 0xE000, 240}}, .props = {{5, -1}, {6, -1}, {22, -1}, {44, 4}},
     .records = {0, 1, 2}},
    {.stage = 19, .bg = 19, .x = 464, .sx = 0xF000, .sy = 0xE000, .left = 274, .right = 752, .ceiling = 240,
     .followers = {{2, 0xD000, 0xE000, 240}}, .props = {{214, -1}, {5, -1}, {6, -1}, {44, 6}, {12, 3}},
     .records = {0, 1, 2}},
    // Layer 0 is the base of the first bonus stage; layer 1 follows it.
    {.stage = 20, .bg = 20, .x = 453, .fl = 1, .sx = kOne, .sy = kOne, .base = 0, .left = 452, .right = 572,
     .ceiling = 184, .props = {{5, -1}}, .propsBy = 0, .records = {0, 1, 2}, .showsStage = true},
    {.stage = 21, .bg = 21, .x = 512, .x1 = 547, .x0 = 529, .sx = 0x8000, .sy = 0xE000, .left = 452,
     .right = 572, .ceiling = 184, .props = {{5, -1}, {12, 4}, {35, 1}}, .records = {0, 1, 2}, .showsStage = true},
};

// The set-up of one case: the task's three steps with the fighters still
// around the base layer's start; skip0 keeps layer 0's init from running.
void setUpCase(const StageCase& c, bool skip0) {
    freshStage();
    start(c.stage);
    // Finds the start of the base layer, falling back to x where the row gives no separate start:
    // 547 for stage 21, 453 for stage 20 and 464 for stage 0. Fighters centred there do not pull
    // the camera away during the set-up.
    const s16 baseX = c.base == 1 ? (c.x1 ? c.x1 : c.x) : (c.x0 ? c.x0 : c.x);
    const Fighters f = around(baseX);
    step(f);
    // What the followers' init must set, spoilt.
    for (const Follower& fl : c.followers) {
        // Each value differs from what the row expects, so a follower's init that skips one of
        // these writes is caught. Spoiling comes after the first step because the inits run on the
        // next one.
        BG_LAYER& l = layer(fl.layer);
        l.fam_no = 0;
        l.pos_y_work = 7;
        l.y_limit = l.y_limit2 = 1;
        l.speed_x = l.speed_y = 3;
    }
    // A step of 1 makes the layer look as if its init had already run, so the next step passes
    // over it.
    if (skip0) layer(0).r_no_0 = 1;
    // Set before the inits run, so that a stage whose set-up ends the entrance can be told apart:
    // it leaves 0 here, while the others leave the 1 alone.
    bg_app = 1;
    step(f);
    step(f);
}

TEST_F(StageScripts, EachBackgroundSetsUpItsLayersPropsAndRecords) {
    for (const StageCase& c : kStages) {
        SCOPED_TRACE(testing::Message() << "stage " << int(c.stage));
        setUpCase(c, false);
        // An ASSERT, because the tables checked further down are chosen by this index; a mismatch
        // ends the whole test and not just this stage.
        ASSERT_EQ(bg_w.bg_index, c.bg);
        const s16 x1 = c.x1 ? c.x1 : c.x, x0 = c.x0 ? c.x0 : c.x;
        // Origins: anchor, camera and the start of the frame's move.
        for (auto [n, at] : {std::pair<s16, s16>{1, x1}, {0, x0}}) {
            SCOPED_TRACE(testing::Message() << "layer " << n);
            const BG_LAYER& l = layer(n);
            // The anchor is x for both layers even when their camera starts elsewhere. On stage 21
            // it is 512 while layers 1 and 0 stand at 547 and 529.
            EXPECT_EQ(l.pos_x_work, c.x);
            EXPECT_EQ(l.xy[0].disp.pos, at);
            EXPECT_EQ(l.wxy[0].disp.pos, at);
            EXPECT_EQ(l.old_pos_x, at);
            EXPECT_EQ(l.r_no_0, c.steps);
            EXPECT_EQ(l.zuubun, 0);
        }
        EXPECT_EQ(layer(0).pos_y_work, c.y0);
        EXPECT_EQ(layer(0).xy[1].cal, whole(c.y0));
        EXPECT_EQ(layer(0).wxy[1].cal, whole(c.y0));
        EXPECT_EQ(layer(c.fl).speed_x, c.sx);
        EXPECT_EQ(layer(c.fl).speed_y, c.sy);
        const BG_LAYER& b = layer(c.base);
        EXPECT_EQ((std::vector<s16>{b.l_limit2, b.r_limit2, b.y_limit2}),
                  (std::vector<s16>{c.left, c.right, c.ceiling}));
        if (c.l2) {
            const BG_LAYER& l = layer(2);
            EXPECT_EQ(l.r_no_0, 1);
            EXPECT_EQ(l.pos_x_work, c.x);
            EXPECT_EQ(l.xy[0].disp.pos, c.x);
            EXPECT_EQ(l.speed_x, c.l2->sx);
            EXPECT_EQ(l.speed_y, c.l2->sy);
            EXPECT_EQ(l.y_limit2, c.l2->ceiling);
            EXPECT_EQ(l.pos_y_work, c.l2->y0);
            EXPECT_EQ(l.xy[1].cal, whole(c.l2->y0));
            EXPECT_EQ(l.wxy[1].cal, whole(c.l2->y0));
        }
        for (const Follower& f : c.followers) {
            SCOPED_TRACE(testing::Message() << "follower " << f.layer);
            // The fields spoilt in setUpCase must now hold the init's own values: fam_no is the
            // layer's number again, pos_y_work is 0 and both limits equal the ceiling.
            const BG_LAYER& l = layer(f.layer);
            EXPECT_EQ(l.r_no_0, c.followerStep);
            EXPECT_EQ(l.fam_no, f.layer);
            EXPECT_EQ(l.pos_x_work, c.x);
            EXPECT_EQ(l.xy[0].cal, whole(c.x));
            EXPECT_EQ(l.old_pos_x, c.x);
            EXPECT_EQ(l.pos_y_work, 0);
            EXPECT_EQ(l.xy[1].cal, 0);
            EXPECT_EQ(l.y_limit, f.ceiling);
            EXPECT_EQ(l.y_limit2, f.ceiling);
            EXPECT_EQ(l.speed_x, f.sx);
            EXPECT_EQ(l.speed_y, f.sy);
            // The position is the camera less 192, for example 320 for a camera at 512 and 272 for
            // one at 464.
            EXPECT_EQ(l.position_x, c.x - 192);
        }
        EXPECT_EQ(bg_app, c.showsStage ? 0 : 1);
        // Each prop once, in the order the init spawns them.
        std::vector<Prop> all = c.props;
        // Layer 1's init spawns its props before layer 0's, so props0 goes on the end. Stage 10 is
        // the row that uses it, for prop 29.
        all.insert(all.end(), c.props0.begin(), c.props0.end());
        EXPECT_EQ(poolProps(), expectedWorks(c.bg, all));
        EXPECT_EQ(loggedCalls(), c.logged);

        // One more step from cleared records: the family step's records.
        Scrn_Pos_Init();
        // With the records emptied, anything found in them afterwards was written by the single
        // script call that follows. Calling the script from the table leaves out the fighter
        // placement and the rest of the task.
        Family_Init();
        ta_move_tbl[bg_w.bg_index]();
        std::vector<s16> records, raised;
        for (s16 n = 0; n < kBgLayers; ++n) {
            const BG_POSITION& p = bg_pos[n];
            // A record with both whole parts at zero counts as not written. A written one is not
            // mistaken for it, since its y has 16 added: position_y 0 gives 16.
            if (p.scr_x.word_pos.h == 0 && p.scr_y.word_pos.h == 0) continue;
            records.push_back(n);
            const BG_LAYER& l = layer(n);
            // The usual y is position_y + 16. Any other value puts the layer in the raised list,
            // and the loop after this checks that the difference is exactly 8.
            if (p.scr_y.word_pos.h != l.position_y + 16) raised.push_back(n);
            EXPECT_EQ(p.scr_x.word_pos.h, l.position_x) << n;
            // Family records are shifted by one, layer 0 using entry 1, and hold x with its sign
            // reversed: position_x 320 becomes -320.
            EXPECT_EQ(fm_pos[n + 1].family_x.word_pos.h, -l.position_x) << n;
        }
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(raised, c.raised);
        for (s16 n : raised) EXPECT_EQ(bg_pos[n].scr_y.word_pos.h, layer(n).position_y + 8 + 16) << n;

        // Which layer's init spawns them: without layer 0's, only layer 1's.
        setUpCase(c, true);
        // The props0 list is left out on purpose: on stage 10 prop 29 must be missing while 5, 6
        // and 44 remain.
        EXPECT_EQ(poolProps(), expectedWorks(c.bg, c.propsBy == 1 ? c.props : std::vector<Prop>{}));
        EXPECT_EQ(loggedCalls(), c.logged);
    }
}

TEST_F(StageScripts, TheInitsKeepTheCamerasFractionAndClearYWhereTheStageSays) {
    struct Case {
        s8 stage;
        s16 x;
        // The r1 and y pairs tell whether the init clears what the test planted. A 5 or 0x50000
        // means the planted value survives and a 0 means it was cleared. Stage 6 clears both on
        // both layers, stage 10 keeps only layer 0's y, and stage 7 sets layer 0's y to 16.
        s16 base_r1;
        s32 base_y;
        s16 l0_r1;
        s32 l0_y;
    } cases[] = {
        {3, 512, 5, 0x50000, 5, 0x50000},  {6, 512, 0, 0, 0, 0},        {10, 512, 0, 0, 0, 0x50000},
        {7, 512, 5, 0x50000, 5, whole(16)}, {19, 464, 5, 0x50000, 5, 0x50000}, {0, 464, 5, 0x50000, 5, 0x50000},
        {9, 512, 5, 0x50000, 5, 0x50000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << int(c.stage));
        freshStage();
        start(c.stage);
        // Selects the background; the layers' inits wait for the next step, so the values planted
        // below are what they find.
        step(around(c.x));
        for (s16 n : {0, 1}) {
            BG_LAYER& l = layer(n);
            // The whole part is nonsense and the fraction is 0xC000. The init must replace the
            // former and keep the latter, so x = 512 ends as 0x0200C000, or 512.75.
            l.xy[0].cal = 0x1234C000;
            // Differs from xy on purpose: afterwards both must be equal, which shows that the
            // camera x is rewritten too.
            l.wxy[0].cal = 0x777;
            l.zuubun = 9;
            l.r_no_1 = 5;
            l.xy[1].cal = l.wxy[1].cal = 0x50000;
        }
        step(around(c.x));
        for (s16 n : {0, 1}) {
            const BG_LAYER& l = layer(n);
            EXPECT_EQ(l.xy[0].cal, whole(c.x) | 0xC000) << n;
            EXPECT_EQ(l.wxy[0].cal, l.xy[0].cal) << n;
            EXPECT_EQ(l.zuubun, 0) << n;
        }
        EXPECT_EQ(layer(1).r_no_1, c.base_r1);
        EXPECT_EQ(layer(1).xy[1].cal, c.base_y);
        EXPECT_EQ(layer(1).wxy[1].cal, c.base_y);
        EXPECT_EQ(layer(0).r_no_1, c.l0_r1);
        EXPECT_EQ(layer(0).xy[1].cal, c.l0_y);
        EXPECT_EQ(layer(0).wxy[1].cal, c.l0_y);
    }
}

TEST_F(StageScripts, BackgroundSeventeenRunsEighteensScriptOnItsOwnLists) {
    // Both indices point to the same function, so any difference between the two backgrounds has
    // to come from tables indexed by background, such as the factors compared next.
    EXPECT_EQ(ta_move_tbl[17], ta_move_tbl[18]);
    EXPECT_EQ(msp[17][0][0], 0xC000);
    EXPECT_EQ(msp[17][0][1], 0xE000);
    EXPECT_EQ(msp[18][0][1], 0xF000);
    // No stage shows it: its script run by hand on the index.
    start(18);
    step(around(512));
    // The index is swapped between the step that selects background 18 and the step that runs the
    // inits, so the inits read background 17's lists.
    bg_w.bg_index = 17;
    step(around(512));
    EXPECT_EQ(poolProps(), expectedWorks(17, {{5, -1}, {6, -1}, {22, -1}, {44, 4}}));
    EXPECT_TRUE(loggedCalls().empty());
    EXPECT_EQ(layer(2).r_no_0, 1);
    EXPECT_EQ(layer(2).speed_x, 0xE000);
}

TEST_F(StageScripts, BackgroundFoursLayersHoldTheirOriginForTwoCallsBeforeTheCameraMovesThem) {
    // Both fighters past the right margin: the camera steps right by 6.
    const Fighters right{640, 0, 760, 0, 0, 0, 0};
    struct Case {
        s8 stage;
        // Calls are counted from 1, the one that selects the background. Stage 3 moves on call 3;
        // stages 4 and 17 move one call later.
        int firstMove;  // the task's call that first moves the layers
    } cases[] = {{3, 3}, {4, 4}, {17, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << int(c.stage));
        freshStage();
        start(c.stage);
        step(right);
        for (int call = 2; call <= 5; ++call) {
            step(right);
            // Zero until the first move, then 6 more per call. On stage 4 this gives 0 at call 3,
            // 6 at call 4 and 12 at call 5.
            const s16 moved = call < c.firstMove ? 0 : static_cast<s16>(6 * (call - c.firstMove + 1));
            EXPECT_EQ(layer(1).wxy[0].cal, whole(512 + moved)) << call;
            // Layer 0 moves by its own factor: on stage 4, 6 pixels at 0xA000 (0.625) make 3.75,
            // so it stands at 515.75 while layer 1 is at 518.
            EXPECT_EQ(layer(0).wxy[0].cal, whole(512) + scaled(moved, layer(0).speed_x)) << call;
        }
    }
}

TEST_F(StageScripts, TheBaseLayerFollowsWalkingFightersUpToItsRightLimit) {
    for (s8 stage : {5, 19, 8}) {
        SCOPED_TRACE(testing::Message() << "stage " << int(stage));
        freshStage();
        start(stage);
        // The first call runs without placing any fighters; it only has to select the background
        // before the two steps that set up the layers.
        TATE00();
        const s16 x0 = stage == 19 ? 464 : 512;
        Fighters f{static_cast<s16>(x0 - 40), 0, static_cast<s16>(x0 + 40), 120, 0, 0, 0};
        step(f);
        step(f);
        const BG_LAYER& b = layer(1);
        // The wall lies 150 beyond the camera's limit, far enough for the walk to pull the camera
        // all the way. On stage 5 it is 752 + 150 = 902; the right fighter starts at 552 and
        // passes it after 88 steps, leaving 112 steps for the camera to settle.
        const s16 right = b.r_limit2, wall = static_cast<s16>(right + 150);
        s16 last = cameraX(1);
        int moving = 0, held = 0;
        for (int i = 0; i < 200; ++i) {
            // Both walk right 4 a step until the right one meets the wall.
            if (f.x2 < wall) {
                f.x1 = static_cast<s16>(f.x1 + 4);
                f.x2 = static_cast<s16>(f.x2 + 4);
            } else {
                f.wall2 = 1;
            }
            step(f);
            const s16 x = cameraX(1);
            // The camera may not step back while the fighters walk right, may not exceed 6 pixels
            // a step and may not pass the limit.
            ASSERT_GE(x - last, 0) << i;
            ASSERT_LE(x - last, 6) << i;
            ASSERT_LE(x, right) << i;
            moving += x != last;
            // Counts steps in a row at the limit and starts over if the camera leaves it, so the
            // final check proves that it stayed there.
            held = x == right ? held + 1 : 0;
            last = x;
            // 32 above the line rises the base 56; the others by their factors.
            ASSERT_EQ(b.xy[1].cal, whole(56)) << i;
            // How far the base has moved from its anchor. The other layers are derived from this
            // distance and not from the camera's own x.
            const s16 shift = static_cast<s16>(x - b.pos_x_work);
            ASSERT_EQ(bg_w.bg2_sp_x2, shift) << i;
            // Layer 0 is checked in each case; a higher layer joins when its step is not 0, which
            // means that this stage's script runs it.
            std::vector<s16> others{0};
            for (s16 n = 2; n < kBgLayers; ++n)
                if (layer(n).r_no_0 != 0) others.push_back(n);
            for (s16 n : others) {
                const BG_LAYER& l = layer(n);
                // At stage 5's limit the shift is 752 - 512 = 240, and layer 0 at factor 0x8000
                // has moved 120, to 632.
                ASSERT_EQ(l.wxy[0].cal, whole(l.pos_x_work) + scaled(shift, l.speed_x)) << i << " layer " << n;
                ASSERT_EQ(l.xy[1].cal, scaled(56, l.speed_y)) << i << " layer " << n;
            }
        }
        // The checks in the loop would also hold for a camera that stood still, so these make sure
        // that it moved, reached the limit and rested there.
        EXPECT_GT(moving, 20);
        EXPECT_EQ(last, right);
        EXPECT_GT(held, 20);
    }
}

TEST_F(StageScripts, OnlyAFightStageZoomsAndChasesOnARequest) {
    struct Case {
        s8 stage;
        s16 baseX;
        bool zooms;
    } cases[] = {{5, 512, true}, {20, 453, false}, {21, 547, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << int(c.stage));
        freshStage();
        start(c.stage);
        Fighters f = around(c.baseX);
        // Three steps without a request finish the set-up, so the request meets layers that are
        // already running.
        for (int i = 0; i < 3; ++i) step(f);
        // Side 0's cell centres the camera on it and zooms in 4.
        f.zoom = 0x0204;
        for (int i = 0; i < 6; ++i) step(f);
        if (c.zooms) {
            // The zoom goes from 64 to 60, the requested 4, and stays there although the request
            // is repeated for six steps.
            EXPECT_EQ(bg_w.bg_f_x, 60);
            EXPECT_NE(bg_w.chase_flag & 0x0F, 0);
        } else {
            // On a bonus stage the same request leaves the zoom at its resting 64 and starts no
            // chase.
            EXPECT_EQ(bg_w.bg_f_x, 64);
            EXPECT_EQ(zoom_add, 64);
            EXPECT_EQ(bg_w.chase_flag, 0);
        }
    }
}

TEST_F(StageScripts, BonusStagesStartEachLayerByTheHumansSide) {
    struct Case {
        s8 stage, player;
        // The anchor is the x the layer's shift is measured from, and x is where its camera
        // starts. Stage 20 moves both with the player's side; stage 21 keeps the anchors at 512
        // and moves the starts of layers 0 and 1.
        s16 anchor[3], x[3];  // layers 0, 1, 2
        s16 base;
    } cases[] = {
        {20, 0, {453, 453, 452}, {453, 453, 452}, 0},
        {20, 1, {521, 521, 525}, {521, 521, 525}, 0},
        {21, 0, {512, 512, 512}, {529, 547, 512}, 1},
        {21, 1, {512, 512, 512}, {501, 491, 512}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << int(c.stage) << " player " << int(c.player));
        freshStage();
        // Set after the reset and before the first step, so that the inits see the chosen side.
        Player_id = c.player;
        start(c.stage);
        const Fighters f = around(c.x[c.base]);
        step(f);
        step(f);
        for (s16 n = 0; n < 3; ++n) {
            const BG_LAYER& l = layer(n);
            EXPECT_EQ(l.r_no_0, 1) << n;
            EXPECT_EQ(l.pos_x_work, c.anchor[n]) << n;
            EXPECT_EQ(l.xy[0].disp.pos, c.x[n]) << n;
            EXPECT_EQ(l.wxy[0].cal, l.xy[0].cal) << n;
            EXPECT_EQ(l.old_pos_x, c.x[n]) << n;
        }
        // With the fighters still, every layer stays where it started.
        for (int call = 3; call <= 5; ++call) {
            step(f);
            for (s16 n = 0; n < 3; ++n) EXPECT_EQ(layer(n).xy[0].disp.pos, c.x[n]) << "call " << call << " layer " << n;
        }
    }
}

TEST_F(StageScripts, CharacterNineComesDownOnItsSidesEntranceAndWaitsForTheEnd) {
    struct Case {
        s16 c1, c2;
        // Decides the side only when both fighters are number 9. In the first two cases it names
        // the side without him, and the expected side shows that it has no effect there.
        s8 hv0;
        s16 side;  // whose entrance the layers wait for
    } cases[] = {{9, 2, 1, 0}, {2, 9, 0, 1}, {9, 9, 1, 1}, {9, 9, 0, 0}};
    // The base, layer 0 and the followers of background 9; the checks expect all five to change
    // step together.
    const s16 layers[] = {1, 0, 2, 6, 5};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.c1 << " v " << c.c2 << " hv " << int(c.hv0));
        freshStage();
        plw[0].player_number = c.c1;
        plw[1].player_number = c.c2;
        Appear_hv[0] = c.hv0;
        start(9);
        const Fighters f = around(512);
        step(f);
        // Planted after the first step; the init on the next step leaves it alone, so layer 0
        // starts at 96 when the others start at 192.
        layer(0).speed_y = 0x8000;  // a half factor comes down half as far
        auto expectY = [&](s16 high, const char* when) {
            // Layer 0 is expected at half the height of the rest: when they are at 162, it is at
            // 81.
            for (s16 n : layers) {
                const s32 want = n == 0 ? scaled(high, 0x8000) : whole(high);
                EXPECT_EQ(layer(n).xy[1].cal, want) << when << " layer " << n;
                EXPECT_EQ(layer(n).wxy[1].cal, want) << when << " layer " << n;
            }
        };
        auto expectSteps = [&](s16 r0, s16 r1, const char* when) {
            for (s16 n : layers) {
                EXPECT_EQ(layer(n).r_no_0, r0) << when << " layer " << n;
                EXPECT_EQ(layer(n).r_no_1, r1) << when << " layer " << n;
            }
        };
        step(f);
        expectY(192, "raised");
        expectSteps(1, 0, "raised");
        // Only the entrance of the side that was chosen may release the layers, so freeing the
        // other one must change nothing.
        Appear_free[1 - c.side] = 1;
        for (int i = 0; i < 3; ++i) step(f);
        expectY(192, "the other side's entrance");
        expectSteps(1, 0, "the other side's entrance");
        Appear_free[c.side] = 1;
        step(f);
        // The step that sees the entrance freed only advances r_no_1; the first 10 pixels are
        // taken on the step after it.
        expectSteps(1, 1, "its entrance");
        expectY(192, "its entrance");
        for (s16 i = 1; i <= 20; ++i) {
            // A super-art freeze, then a pause, hold the descent.
            if (i == 5 || i == 9) {
                if (i == 5) EXE_flag = 1;
                else Game_pause = 1;
                step(f);
                // A held step must not move the layers, so the height is still that of the
                // previous step: 152 at i = 5 and 112 at i = 9. Both flags are cleared again
                // before the normal step runs.
                expectY(static_cast<s16>(192 - 10 * (i - 1)), "held");
                EXE_flag = 0;
                Game_pause = 0;
            }
            step(f);
            // The descent is 10 a step and stops at the ground: 19 steps leave 2, and the
            // twentieth gives 0 and not -8.
            expectY(static_cast<s16>(std::max(0, 192 - 10 * i)), "down");
        }
        expectSteps(1, 2, "down");
        // Value 1 does not yet end the wait; the layers go on at 2, and even then not during a
        // freeze.
        Appear_end = 1;
        step(f);
        expectSteps(1, 2, "the entrance not over");
        Appear_end = 2;
        EXE_flag = 1;
        step(f);
        expectSteps(1, 2, "held at the end");
        EXE_flag = 0;
        step(f);
        expectSteps(2, 0, "over");
        expectY(0, "over");
        // Now the camera follows.
        const Fighters right{640, 0, 760, 0, 0, 0, 0};
        // The midpoint is now far to the right, so the first step after the descent moves the
        // camera by the full 6, from 512 to 518.
        step(right);
        EXPECT_EQ(cameraX(1), 518);
    }
}

TEST_F(StageScripts, BackgroundNineRisesWithTheVictoryTo177) {
    start(9);
    const Fighters right{640, 0, 760, 0, 0, 0, 0};
    step(right);
    // Halves layer 0's vertical factor so that its rise can be told from that of the other layers.
    layer(0).speed_y = 0x8000;
    step(right);
    step(right);
    ASSERT_EQ(layer(1).r_no_0, 2);
    // The fighters stay beyond the right margin for the whole test, so an unchanged x later on
    // shows that the win steps have replaced the camera's follow.
    const s16 x = cameraX(1);
    const s16 followers[] = {2, 6, 5};
    // The base has its own argument because it ends one step of 10 above the rest.
    auto expectY = [&](s16 base, s16 others, const char* when) {
        EXPECT_EQ(layer(1).xy[1].cal, whole(base)) << when;
        EXPECT_EQ(layer(1).wxy[1].cal, whole(base)) << when;
        EXPECT_EQ(layer(0).xy[1].cal, scaled(others, 0x8000)) << when;
        EXPECT_EQ(layer(0).wxy[1].cal, scaled(others, 0x8000)) << when;
        for (s16 n : followers) EXPECT_EQ(layer(n).xy[1].cal, whole(others)) << when << " layer " << n;
    };
    // The pose under way: only the win steps run, and nothing rises before 2.
    win_sp_flag = 1;
    step(right);
    step(right);
    expectY(0, 0, "flag 1");
    EXPECT_EQ(cameraX(1), x);
    win_sp_flag = 2;
    // Seventeen steps of 10 reach 170, still below 177, so the flag stays at 2 and r_no_1 at 0
    // throughout.
    for (s16 i = 1; i <= 17; ++i) {
        if (i == 8 || i == 9) {
            if (i == 8) EXE_flag = 1;
            else Game_pause = 1;
            step(right);
            expectY(static_cast<s16>(10 * (i - 1)), static_cast<s16>(10 * (i - 1)), "held");
            EXE_flag = 0;
            Game_pause = 0;
        }
        step(right);
        expectY(static_cast<s16>(10 * i), static_cast<s16>(10 * i), "rising");
        EXPECT_EQ(win_sp_flag, 2);
        EXPECT_EQ(layer(1).r_no_1, 0);
    }
    // 180 passes 177: the base stops the others in the same step.
    step(right);
    EXPECT_EQ(win_sp_flag, 3);
    EXPECT_EQ(layer(1).r_no_1, 1);
    // The base is at 180, the others stay at 170, and layer 0 with its half factor is at 85.
    expectY(180, 170, "up");
    step(right);
    step(right);
    expectY(180, 170, "stays up");
    EXPECT_EQ(cameraX(1), x);
}

TEST_F(StageScripts, TheBossStageShowsItsLayersWithoutTheCeremony) {
    // The ceremony is not staged: the camera moves from the set-up on.
    start(0);
    step(around(464));
    step(around(464));
    // A flag of 1 goes with the skipped ceremony; the staged version in the pan test expects 0 at
    // the same point.
    EXPECT_EQ(Torv_Appear_Flag, 1);
    step({640, 0, 760, 0, 0, 0, 0});
    EXPECT_EQ(cameraX(1), 470);
    // Layer 0 moves 6 * 0.875 = 5.25 while the base moves 6, so it stands at 469.25.
    EXPECT_EQ(layer(0).wxy[0].cal, whole(464) + scaled(6, 0xE000));
}

// The pan needs the texture cache the ceremony's slot takes: a started game.
class BossPan : public LoopTest {
protected:
    // The base set-up comes first, since it brings up the game that the stage files are then added
    // to.
    void SetUp() override {
        LoopTest::SetUp();
        bg_fixture::anyStageFiles();
    }
    void TearDown() override {
        // The texture cache slot is purged before the stage state is reset, and both before the
        // base fixture shuts down. The test repeats the first two in the same order ahead of each
        // case.
        purge_texcash_work(16);
        freshStage();
        LoopTest::TearDown();
    }
};

TEST_F(BossPan, TheLayersPanInAfterThirtyStepsAndTheEntranceEndsAStepAfterTheFirstArrives) {
    struct Case {
        s16 character;  // side 0's; 0 pans in from the right
        bool exe;
        s16 start1, start0;
        // Counts the steps from the first move until r_no_1 becomes 3. For character 0, layer 0
        // goes from 660 to 464, which is 196 pixels or 224 steps of 0.875, and is marked as
        // arrived on step 225.
        int moves1, moves0;
    } cases[] = {{1, false, 272, 296, 193, 194}, {0, false, 688, 660, 225, 225}, {1, true, 272, 296, 193, 194}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << c.character << (c.exe ? " in a super-art freeze" : ""));
        purge_texcash_work(16);
        freshStage();
        // The boss against a one-player challenger it has not met: staged.
        plw[1].player_number = 0;
        plw[0].player_number = c.character;
        start(0);
        const Fighters f = around(464);
        step(f);
        step(f);
        EXPECT_EQ(Torv_Appear_Flag, 0);
        EXPECT_EQ(bg_app, 1);
        const s16 starts[2] = {c.start0, c.start1};
        for (s16 n : {0, 1}) {
            // The flag u_line records the direction: 1 for a pan that increases x, 0 for character
            // 0, whose pan decreases it.
            EXPECT_EQ(layer(n).u_line, c.character != 0 ? 1 : 0) << n;
            EXPECT_EQ(layer(n).xy[0].cal, whole(starts[n])) << n;
            EXPECT_EQ(layer(n).wxy[0].cal, whole(starts[n])) << n;
        }
        EXE_flag = c.exe ? 1 : 0;
        step(f);
        // The first step after the set-up only loads the counter; the 30 steps of waiting are
        // counted from here.
        EXPECT_EQ(layer(1).free, 30);
        int waited = 0;
        // The bound of 100 keeps a layer that does not leave step 1 from hanging the test; the
        // count checked afterwards then fails.
        while (layer(1).r_no_1 == 1 && waited < 100) {
            step(f);
            ++waited;
        }
        // Exactly 30 in each case, including the one with EXE_flag set, so the freeze does not
        // hold up the ceremony.
        EXPECT_EQ(waited, 30);
        EXPECT_EQ(layer(0).r_no_1, 2);
        int arrived[2] = {0, 0}, shown = 0;
        const s32 sign = c.character != 0 ? 1 : -1;
        // n is the number of steps since the wait ended. The loop stops when the entrance ends,
        // with 300 as a bound in case it does not.
        for (int n = 1; n <= 300 && !shown; ++n) {
            step(f);
            for (s16 l : {0, 1}) {
                // Arrivals are noted before bg_app is looked at. For character 1 this matters:
                // layer 0 arrives on step 194, the same step on which the entrance ends and the
                // loop stops.
                if (!arrived[l] && layer(l).r_no_1 == 3) arrived[l] = n;
                if (!arrived[l]) {
                    // Until it arrives, each layer moves by its own factor per step, so its place
                    // is the start plus or minus n times that factor, with no rounding.
                    ASSERT_EQ(layer(l).wxy[0].cal, whole(starts[l]) + sign * scaled(n, layer(l).speed_x)) << n;
                }
            }
            if (bg_app == 0) shown = n;
        }
        EXPECT_EQ(arrived[1], c.moves1);
        EXPECT_EQ(arrived[0], c.moves0);
        // The first arrival decides: min(193, 194) + 1 = 194 for character 1, and 225 + 1 = 226
        // for character 0.
        EXPECT_EQ(shown, std::min(c.moves1, c.moves0) + 1);
        // One further step puts both layers exactly on 464, whatever fraction the pan ended on,
        // and hands them to the normal step 2.
        step(f);
        for (s16 n : {0, 1}) {
            EXPECT_EQ(layer(n).wxy[0].cal, whole(464)) << n;
            EXPECT_EQ(layer(n).xy[0].cal, whole(464)) << n;
            EXPECT_EQ(layer(n).old_pos_x, 464) << n;
            EXPECT_EQ(layer(n).r_no_0, 2) << n;
        }
        EXPECT_EQ(bg_app, 0);
    }
}

}  // namespace
