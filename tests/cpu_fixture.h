#pragma once
// The settle fixture's fighters with side 1 operated by the computer, the
// opponent's fields and side 1's super-art record set by hand and the
// round running. Each test installs step tables of its own (every script
// of them by default one Only_Shot of its number's marker word) and the
// game's tables come back after it.
#include <array>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

#include "Source/Game/cpu/cpu.h"
#include "Source/Game/cpu/cpu_algorithm.h"
#include "Source/Game/cpu/cpu_level.h"
#include "Source/Game/cpu/cpu_modes.h"
#include "Source/Game/cpu/cpu_script.h"
#include "Source/Game/cpu/cpu_select.h"
#include "Source/Game/cpu/cpu_steps.h"
#include "Source/Game/cpu_patterns/cpu_patterns.h"
#include "Source/Game/effects/eff_pool.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/effects/shell_list.h"
#include "Source/Game/fighters/plw_records.h"
#include "Source/Game/fighters/random.h"
#include "Source/Game/fighters/vital_records.h"
#include "Source/Game/flow/Manage.h"
#include "Source/Game/flow/control_time.h"
#include "Source/Game/flow/count.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/flow/replay.h"
#include "Source/Game/flow/settings.h"
#include "Source/Game/stages/bg_work.h"
#include "fresh_boot.h"
#include "kept_globals.h"
#include "settle_fixture.h"
#include "pad_bits.h"

// The lever of side 1 facing -x (rl_waza 0): toward is left, back right.
inline constexpr u16 kToward = 0x4, kBack = 0x8;
// Marker shots run as the step after the one tested: a button no tested
// step presses, and a light punch.
inline constexpr u16 kShot = 0x800;
inline constexpr u16 kPunchShot = 0x10;

class CpuTest : public SettleTest {
protected:
    using P = CpuPrim;
    using Script = std::vector<CPU_STEP>;

    void SetUp() override {
        SettleTest::SetUp();
        cpu_test_options_fight_start();
        w(1).operator_ = 0;
        Allow_a_battle_f = 1;
        pcon_dp_flag = 0;
        opponentAt(150);
        xy_set_pos(w(1).xyz[0], 200);
        w(0).pat_status = 0;
        w(0).kind_of_waza = 0;
        plw[0].caution_flag = 0;
        Max_vitality = 160;  // as the boot sets it
        names_kept_.keep(My_char);
        names_kept_.keep(Player_id);
        Com_Initialize(&w(1));  // as a fight's first frame sets it up
        // The tables the bounds are checked against have their real sizes.
        for (u8 k = 0; k < CPU_TABLE_KINDS; ++k)
            for (s16 pl = 0; pl < 20; ++pl) markers(static_cast<CpuTableKind>(k), pl, 16);
        markers(CPU_PASSIVE, 13, 164);
        markers(CPU_ATTACK, 9, 102);
        markers(CPU_ATTACK, 11, 90);
        install();
    }
    void TearDown() override {
        level_kept_.restore();
        names_kept_.restore();
        cpu_install_game_tables();
        Allow_a_battle_f = 0;
        SettleTest::TearDown();
    }

    // The level 0 of a mid difficulty, which the remake leaves as it is:
    // clock 0, no region value, no challenger, side 0 the weak one; put
    // back after the test.
    void levelZero() {
        level_kept_.keep(save_w);
        level_kept_.keep(Control_Time);
        level_kept_.keep(CC_Value);
        level_kept_.keep(Break_Into_CPU);
        level_kept_.keep(Weak_PL);
        save_w[Present_Mode].Difficulty = 2;
        Control_Time = 0;
        CC_Value[0] = CC_Value[1] = 0;
        Break_Into_CPU = 0;
        Weak_PL = 0;
    }

    // The word script n of the fixture's tables outputs.
    static u16 marker(u16 n) { return static_cast<u16>((n + 1) << 4); }
    static Script shot(u16 word) { return {cpu_step(P::Only_Shot, {word})}; }
    void markers(CpuTableKind kind, s16 pl, u16 scripts) {
        steps_[kind][pl].clear();
        for (u16 n = 0; n < scripts; ++n) steps_[kind][pl].push_back(shot(marker(n)));
    }
    void setScript(CpuTableKind kind, s16 pl, u16 n, Script s) { steps_[kind][pl].at(n) = std::move(s); }
    // Installs the fixture's tables; the scripts the check refused.
    int install() {
        const CPU_TABLE* table[CPU_TABLE_KINDS][20];
        for (u8 k = 0; k < CPU_TABLE_KINDS; ++k) {
            for (s16 pl = 0; pl < 20; ++pl) {
                std::vector<CPU_SCRIPT>& views = views_[k][pl];
                views.clear();
                for (const Script& s : steps_[k][pl]) views.push_back({s.data(), static_cast<u16>(s.size())});
                tables_[k][pl] = {views.data(), static_cast<u16>(views.size())};
                table[k][pl] = &tables_[k][pl];
            }
        }
        return cpu_install_tables(table[CPU_ATTACK], table[CPU_PASSIVE]);
    }

    // Side 1 starts script n of its character's table of that kind (mode 2
    // or 6) at its first step.
    static void enter(CpuTableKind kind, u16 n) {
        CP_No[1][0] = kind == CPU_ATTACK ? 2 : 6;
        CP_No[1][1] = CP_No[1][2] = CP_No[1][3] = 0;
        Pattern_Index[1] = n;
        std::memset(CP_Index[1], 0, sizeof CP_Index[1]);
    }
    // Side 1 runs `s` as attack script 0 from its first step.
    void play(Script s) {
        setScript(CPU_ATTACK, plw[1].player_number, 0, std::move(s));
        install();
        enter(CPU_ATTACK, 0);
    }
    // Side 1 runs `s` as reaction script 0 from its first step.
    void react(Script s) {
        setScript(CPU_PASSIVE, plw[1].player_number, 0, std::move(s));
        install();
        enter(CPU_PASSIVE, 0);
    }
    // Side 1's word of a frame, and of `n` frames.
    static u16 frame() { return cpu_algorithm(&w(1)); }
    static std::vector<u16> frames(int n) {
        std::vector<u16> words;
        for (int f = 0; f < n; ++f) words.push_back(frame());
        return words;
    }
    // Frames that output the same word, and something done to the fighters
    // before frame `at` (from 1).
    struct Run {
        int frames;
        u16 word;
    };
    struct Event {
        int at;
        std::function<void()> act;
    };
    static std::vector<u16> expected(const std::vector<Run>& runs) {
        std::vector<u16> words;
        for (const Run& r : runs) words.insert(words.end(), r.frames, r.word);
        return words;
    }
    // The words of as many frames as `runs` spans, with the events.
    static std::vector<u16> played(const std::vector<Run>& runs, const std::vector<Event>& events) {
        std::vector<u16> words;
        const int n = static_cast<int>(expected(runs).size());
        for (int f = 1; f <= n; ++f) {
            for (const Event& e : events)
                if (e.at == f) e.act();
            words.push_back(frame());
        }
        return words;
    }
    static void opponentAt(s16 x) { xy_set_pos(w(0).xyz[0], x); }
    // Side 1's frame as the attack steps read it: its family, the frame's
    // type and cancel bits, and the attacks it lets start now.
    static void ownFrame(s16 family, u8 type = 0, u8 cancel = 0, u16 koa = 0) {
        w(1).routine_no[1] = family;
        w(1).cg_type = type;
        w(1).cg_cancel = cancel;
        plw[1].permited_koa = koa;
    }
    // The opponent at x, at `was` the frame before.
    static void opponentMoved(s16 was, s16 x) {
        w(0).old_pos[0] = was;
        opponentAt(x);
    }
    // The opponent `height` above the floor with that vertical speed (up
    // above 0).
    static void opponentAir(s16 height, s16 speed) {
        xy_set_pos(w(0).xyz[1], height);
        w(0).mvxy.a[1].set_h(speed);
    }
    // A side in the air or on the floor: its height now (also its drawn
    // position), on the previous frame, and its vertical speed.
    static void flight(s16 side, s16 was, s16 y, s16 vy = 0) {
        xy_set_pos(w(side).xyz[1], y);
        w(side).position_y = y;
        w(side).old_pos[1] = was;
        w(side).mvxy.a[1].set_h(vy);
    }
    // The opponent attacking with that reach class (Hit_Range_Data's
    // entry), or not attacking for -1.
    static void opponentAttacks(s16 range) {
        plw[0].caution_flag = range >= 0;
        if (range >= 0) w(0).hit_range = static_cast<u8>(range);
    }
    // A projectile of side 0's made by hand, flying (routine_no[0] 1) at x
    // in direction rl (1 right) with a 16.16 speed, of kind `type` and
    // behaviour type `charset_id`, its guard byte and hits left; listed in
    // side 0's list, or with `turned` in side 1's own (turned back, now
    // side 0's). Call effect_work_init() and clear the lists first.
    struct Shell {
        s16 x;
        s8 rl;
        s32 speed = 0x40000;
        u8 type = 0;
        u8 charset_id = 0;
        bool turned = false;
        u8 guard = 0;
        s16 vital = 256;
    };
    static WORK* projectile(const Shell& p) {
        const s16 slot = pull_effect_work(3);
        EFF_WORK* e = reinterpret_cast<EFF_WORK*>(effect_work(slot));
        WORK& s = e->wu;
        s.be_flag = 1;
        s.id = 13;
        s.type = p.type;
        s.charset_id = p.charset_id;
        s.routine_no[0] = 1;
        s.routine_no[1] = 0;
        s.rl_flag = p.rl;
        xy_set_pos(s.xyz[0], p.x);
        s.mvxy.a[0].sp = p.speed;
        s.att.guard = p.guard;
        s.vital_new = p.vital;
        WORK* owner = p.turned ? &w(1) : &w(0);
        e->my_master = owner;
        e->master_id = 0;
        write_my_shell_ix(owner, slot);
        return &s;
    }
    // Side 1's super-art record: the art it has equipped and its gauge.
    static PLW_SUPER_ARTS& superArt(s16 art, s8 ok, s8 mp = 0, s8 ex = 0) {
        PLW_SUPER_ARTS& sa = super_arts[1];
        plw[1].sa = &sa;
        sa.kind_of_arts = art;
        sa.ok = ok;
        sa.mp = mp;
        sa.ex = ex;
        return sa;
    }
    // A side's height above the floor, the previous frame's the same, and
    // its vertical speed (whole pixels, upward positive).
    static void heightOf(s16 side, s16 y, s16 vy = 0) {
        xy_set_pos(w(side).xyz[1], y);
        w(side).old_pos[1] = y;
        w(side).mvxy.a[1].set_h(vy);
    }
    // The characters the game flow names the sides by (My_char) and the
    // side Player_id names as the human one; put back after the test.
    static void names(u8 side0, u8 side1, s8 human = 0) {
        My_char[0] = side0;
        My_char[1] = side1;
        Player_id = human;
    }
    // The stage limits the room behind a fighter is measured against.
    static void stageLimits(s16 left, s16 right, s16 offset) {
        bg_w.bgw[1].l_limit2 = left;
        bg_w.bgw[1].r_limit2 = right;
        bg_w.pos_offset = offset;
    }
    // No bonus on the parry draws from the wins or the clock; put back
    // after the test.
    void noParryBonus() {
        level_kept_.keep(PL_Wins);
        level_kept_.keep(Counter_hi);
        PL_Wins[0] = PL_Wins[1] = 0;
        Counter_hi = 99;
    }
    // A projectile work set by hand, live (id 13) but in no list: the guard
    // byte of its attack and its vital_new (below 256 on its last hit).
    static WORK& loneProjectile(u8 guard, s16 vital = 0x100) {
        static WORK shell;
        shell = WORK{};
        shell.be_flag = 1;
        shell.id = 13;
        shell.att.guard = guard;
        shell.vital_new = vital;
        return shell;
    }
    // Where every random stream stands.
    static std::array<s16, 9> streams() {
        return {Random_ix16,     Random_ix32,     Random_ix16_ex,     Random_ix32_ex, Random_ix16_bg,
                Random_ix16_com, Random_ix32_com, Random_ix16_ex_com, Random_ix32_ex_com};
    }
    // The whole computer state, to see what a call left alone.
    static std::vector<u8> cpuState() {
        std::vector<u8> bytes;
        forEachCpuState([&bytes](void* p, size_t n) {
            const u8* b = static_cast<const u8*>(p);
            bytes.insert(bytes.end(), b, b + n);
        });
        return bytes;
    }

private:
    KeptGlobals names_kept_;
    KeptGlobals level_kept_;
    std::vector<Script> steps_[CPU_TABLE_KINDS][20];
    std::vector<CPU_SCRIPT> views_[CPU_TABLE_KINDS][20];
    CPU_TABLE tables_[CPU_TABLE_KINDS][20] = {};
};

// The step tests' start: no idling seen in the steps' frames, side 1's own
// frame free of any attack.
class CpuStepTest : public CpuTest {
protected:
    void SetUp() override {
        CpuTest::SetUp();
        Standing_Master_Timer[1] = 100;
        ownFrame(0);
    }
};
