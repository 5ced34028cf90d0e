/*
 * Routes each sound number to a handler and from there to the sound request. A call enters through
 * sound_effect_request, whose entry records it in sound_request_calls and runs the handler that
 * handlerOf chose for its number at compile time. Apart from Se_Dummy, the handlers may refuse the
 * work, replace the code or add the side offset, and then pan by the work's screen position.
 */
#include "Source/Game/sound/se_request.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "Source/Game/anim/work.h"
#include "Source/Game/effects/eff_work.h"
#include "Source/Game/flow/Game.h"
#include "Source/Game/flow/game_globals.h"
#include "Source/Game/sound/sound_code.h"
#include "Source/Game/stages/bg_pos.h"

SoundRequestCalls sound_request_calls;

const s16 SE_Shock_Data[kShockPlain] = {285, 286, 287, 288, 289, 305, 306};

namespace {

constexpr u16 kFirstVoice = 256;
constexpr u8 kCarGame = 20;
constexpr u16 kSideStep = 768;

constexpr std::array<u16, kBonusVoices> bonusVoices() {
    std::array<u16, kBonusVoices> v{};
    for (s32 i = 0; i < kBonusVoices; ++i) v[i] = static_cast<u16>(kFirstVoice + i);
    // Codes not listed keep their own number. Each `from` must lie in 256..1023, as it becomes an
    // index once 256 is taken off.
    const std::pair<u16, u16> swaps[] = {{256, 992}, {257, 993}, {258, 994}, {259, 994}, {260, 992},
                                         {261, 993}, {262, 994}, {263, 994}, {266, 994}, {267, 994},
                                         {604, 603}, {860, 859}, {892, 887}, {893, 886}};
    for (const auto& [from, to] : swaps) v[from - kFirstVoice] = to;
    return v;
}

bool isFighter(const WORK* wk) { return wk->work_id == 1; }
// The cast holds only for a work that really is an EFF_WORK, so callers test isFighter first.
const EFF_WORK& effect(const WORK* wk) { return *reinterpret_cast<const EFF_WORK*>(wk); }
s16 sideOf(const WORK* wk) { return isFighter(wk) ? wk->id : effect(wk).master_id; }

// Only sides 0 and 1 move a code on: a side of 2 or more would leave the
// codes.
u16 sideCode(const WORK* wk, u16 code) {
    const s16 uid = sideOf(wk);
    return code != 0 && uid == 1 ? static_cast<u16>(code + kSideStep) : code;
}

// A vitality of exactly 0 does not count as knocked out; only a negative one does.
bool knockedOut(const WORK* wk) { return wk != nullptr && isFighter(wk) && wk->vital_new < 0; }

s32 play(const WORK* wk, u16 code) {
    SsRequestPan(code, Get_Position(wk));
    return 0;
}

}  // namespace

const std::array<u16, kBonusVoices> Bonus_Voice_Data = bonusVoices();

s16 Get_Position(const WORK* wk) {
    const s16 cx = get_center_position();
    // The unsigned cast folds both screen edges into one test. With the centre at 500, x 500 gives
    // 192 / 4 + 16 = 64; x 300 gives -8, which wraps to 65528 and ends as 16398, so the last line
    // picks the edge by side.
    const s32 p = static_cast<u16>(wk->position_x - (cx - 192)) / 4 + 16;
    if (p < 112) return static_cast<s16>(p);
    return wk->position_x < cx ? 16 : 112;
}

u16 Check_Bonus_SE(u16 code) {
    if (Bonus_Game_Flag == 0 || Bonus_Type != kCarGame) return code;
    // The table ends at 1023: a side-1 or transformed code stays.
    if (code < kFirstVoice || code >= kFirstVoice + kBonusVoices) return code;
    return Bonus_Voice_Data[code - kFirstVoice];
}

s32 Call_Se(WORK* wk, u16 code) { return play(wk, code); }

s32 Se_Myself(WORK* wk, u16 code) {
    if (!isFighter(wk) && effect(wk).master_id >= 2) return 0;
    return play(wk, sideCode(wk, code));
}

s32 Se_Myself_Die(WORK* wk, u16 code) {
    if (!isFighter(wk) || wk->vital_new < 0) return 0;
    return play(wk, sideCode(wk, code));
}

// Substitution precedes the side offset because the table is keyed by codes without it: in the car
// game side 1's 256 becomes 992, then 1760.
s32 Se_Let(WORK* wk, u16 code) { return play(wk, sideCode(wk, Check_Bonus_SE(code))); }

s32 Se_Let_SP(WORK* wk, u16 code) {
    if (knockedOut(wk->target_adrs)) {
        if (code == 331) code = 344;
        else if (code == 314) code = 346;
    }
    return play(wk, sideCode(wk, code));
}

s32 Se_Shock(WORK* wk, u16 code) {
    code = Check_Bonus_SE(code);
    const WORK* opponent = wk->target_adrs;
    if (!isFighter(wk)) {
        const WORK* master = effect(wk).my_master;
        if (master == nullptr) return 0;
        opponent = master->target_adrs;
    }
    // The knockout variants 295..302 of 256..263 go to the request itself,
    // not to their entries (Se_Dummy).
    if (knockedOut(opponent) && std::find(std::begin(SE_Shock_Data), std::end(SE_Shock_Data), code) ==
                                    std::end(SE_Shock_Data))
        code = static_cast<u16>(code + 39);
    // Outside the car game, 256 against a knocked-out opponent is now 295, and goes out as 1063
    // for side 1.
    return play(wk, sideCode(wk, code));
}

s32 Se_Term(WORK* wk, u16 code) {
    if (!isFighter(wk)) return 0;
    // Both conditions must hold, so a rising fighter sounds even near the ground.
    if (wk->mvxy.a[1].h() < 0 && height_of(wk) < 65) return 0;
    return play(wk, sideCode(wk, code));
}

s32 Se_Dummy(WORK*, u16 code) {
    Store_Silent_Code(code);
    return 0;
}

namespace {

constexpr bool within(u16 n, std::initializer_list<std::pair<u16, u16>> ranges) {
    for (const auto& [a, b] : ranges)
        if (n >= a && n <= b) return true;
    return false;
}

// The tests run from special to general, and a number that matches no list takes its range's last
// return: 300 gets Se_Let, 700 gets Se_Myself. An exception must therefore stand before that
// return.
constexpr SoundRequestFn handlerOf(u16 n) {
    if (n < 256) return n == 168 || n == 169 ? Se_Let : Call_Se;
    if (n < 352) {
        if (within(n, {{256, 263}, {285, 289}})) return Se_Shock;
        if (within(n, {{295, 298}})) return Se_Dummy;
        if (n == 331) return Se_Let_SP;
        if (n == 336) return Call_Se;
        if (within(n, {{269, 270}, {274, 274}, {277, 279}, {281, 282}, {284, 284}, {320, 321}, {324, 330},
                       {332, 334}, {337, 338}, {342, 342}, {344, 348}, {350, 350}}))
            return Se_Myself;
        return Se_Let;
    }
    if (within(n, {{354, 355}, {366, 367}, {377, 378}, {389, 390}, {403, 403}, {414, 415}, {438, 439},
                   {450, 451}, {464, 465}, {482, 482}, {494, 495}}))
        return Se_Myself_Die;
    if (n == 396 || n == 402 || n == 526) return Se_Term;
    if (within(n, {{383, 383}, {486, 487}, {600, 607}, {761, 761}, {783, 783}, {799, 799}, {830, 831},
                   {854, 863}, {872, 873}, {891, 893}}))
        return Se_Let;
    if (n == 995 || n == 996) return Call_Se;
    return Se_Myself;
}

// N is fixed per table slot while `code` may be N + 1536, so both are recorded. The record is made
// before the null test, so a call without a work still counts, with x as 0.
template <u16 N>
s32 entry(WORK* wk, u16 code) {
    ++sound_request_calls.count;
    sound_request_calls.number = N;
    sound_request_calls.wk = wk;
    sound_request_calls.code = code;
    sound_request_calls.x = wk ? wk->position_x : 0;
    constexpr SoundRequestFn handler = handlerOf(N);
    return wk ? handler(wk, code) : 0;
}

// Expands to one instantiation of entry per index, so slot n holds the function built for n.
template <size_t... N>
constexpr std::array<SoundRequestFn, sizeof...(N)> entries(std::index_sequence<N...>) {
    return {&entry<static_cast<u16>(N)>...};
}

}  // namespace

const std::array<SoundRequestFn, kSoundEffects> sound_effect_request =
    entries(std::make_index_sequence<kSoundEffects>());
