/*
 * Builds the table that turns an effect number into the function that moves a work of that kind,
 * and converts between such numbers and their two-character names. built() first gives each slot
 * the do-nothing move, then overwrites the slots of the kinds that have a move. The result exists
 * twice: effmovejptbl_built() keeps a constant table, and effmovejptbl is a writable copy taken
 * from it at start-up, so replaced entries can be put back. A number's run list and work id come
 * from effect_kind() instead, so a new kind needs its entry in both places.
 */
#include "Source/Game/effects/eff_dispatch.h"

#include "Source/Game/effects/after_images.h"
#include "Source/Game/effects/ball_projectile.h"
#include "Source/Game/effects/body_marks.h"
#include "Source/Game/effects/box_display.h"
#include "Source/Game/effects/box_glide.h"
#include "Source/Game/effects/color_flash.h"
#include "Source/Game/effects/colour_controllers.h"
#include "Source/Game/effects/fighter_effects.h"
#include "Source/Game/effects/fighter_parts.h"
#include "Source/Game/effects/fighter_timed.h"
#include "Source/Game/effects/projectile.h"
#include "Source/Game/effects/projectile_sparks.h"
#include "Source/Game/effects/hit_marks.h"
#include "Source/Game/effects/sa_screen_objects.h"
#include "Source/Game/effects/sa_signs.h"
#include "Source/Game/effects/special_objects.h"
#include "Source/Game/effects/steer_ball.h"
#include "Source/Game/effects/suction_rose.h"
#include "Source/Game/effects/thrown_objects.h"
#include "Source/Game/effects/wipe_props.h"
#include "Source/Game/endings/pending_endings.h"
#include "Source/Game/presentation/ball_game.h"
#include "Source/Game/presentation/bonus_car.h"
#include "Source/Game/presentation/bonus_displays.h"
#include "Source/Game/presentation/bonus_effects.h"
#include "Source/Game/presentation/car_debris.h"
#include "Source/Game/presentation/center_messages.h"
#include "Source/Game/presentation/challenger.h"
#include "Source/Game/presentation/conclusion_effects.h"
#include "Source/Game/presentation/entrance_props.h"
#include "Source/Game/presentation/entrance_vehicles.h"
#include "Source/Game/presentation/judges.h"
#include "Source/Game/presentation/round_call.h"
#include "Source/Game/presentation/round_objects.h"
#include "Source/Game/presentation/tally_displays.h"
#include "Source/Game/presentation/special_finishes.h"
#include "Source/Game/presentation/training_controllers.h"
#include "Source/Game/presentation/win_objects.h"
#include "Source/Game/screen_effects/eff10.h"
#include "Source/Game/screen_effects/eff18.h"
#include "Source/Game/screen_effects/eff40.h"
#include "Source/Game/screen_effects/eff45.h"
#include "Source/Game/screen_effects/eff51.h"
#include "Source/Game/screen_effects/eff57.h"
#include "Source/Game/screen_effects/eff61.h"
#include "Source/Game/screen_effects/eff58.h"
#include "Source/Game/screen_effects/eff66.h"
#include "Source/Game/screen_effects/effA3.h"
#include "Source/Game/screen_effects/effC4.h"
#include "Source/Game/screen_effects/eff76.h"
#include "Source/Game/screen_effects/select_widgets.h"
#include "Source/Game/screen_effects/value_letters.h"
#include "Source/Game/screen_effects/vs_result_marks.h"
#include "Source/Game/stages/companion_figure.h"
#include "Source/Game/stages/crows_flicker.h"
#include "Source/Game/stages/ambient_props.h"
#include "Source/Game/stages/hittable_object.h"
#include "Source/Game/stages/breakables.h"
#include "Source/Game/stages/debris.h"
#include "Source/Game/stages/dragonflies.h"
#include "Source/Game/stages/quake_hoppers.h"
#include "Source/Game/stages/quake_props.h"
#include "Source/Game/stages/signs_crowd.h"
#include "Source/Game/stages/stage_props.h"
#include "Source/Game/stages/swallow.h"

// An empty move neither advances nor releases the work it is given.
void effect_dummy_move(WORK*) {}
// 28, 87 and F4 behave like the dummy but are functions of their own, so their table entries can
// be told apart from the filler. All three are marked '-' in kLists, and effect_kind() therefore
// reports list -1 for them.
void effect_28_move(WORK*) {}
void effect_87_move(WORK*) {}
void effect_F4_move(WORK*) {}

namespace {
// Turns a two-character name into a table index: the first character counts 0 to 9 and goes on
// with A as 10, the second is a decimal digit. "28" gives 28, "A0" gives 10 * 10 + 0 = 100, and
// "M8" gives 22 * 10 + 8 = 228, the last of the 229 slots. Callers must keep to 00 .. M8 with
// capital letters, because neither this function nor the array's operator[] checks the range.
// effect_name() is the reverse.
constexpr s16 num(char tens, char units) {
    return static_cast<s16>((tens <= '9' ? tens - '0' : tens - 'A' + 10) * 10 + (units - '0'));
}

// The fill has to come before the assignments, since it overwrites the whole array. After it the
// entries may stand in any order, but a second assignment to the same number would silently
// replace the first.
std::array<EffMoveFn, kEffectNumbers> built() {
    // The braces leave null pointers; the fill replaces them all, so a number without an entry
    // below still has a function that can be called.
    std::array<EffMoveFn, kEffectNumbers> t{};
    // The dummy numbers, and the kinds not built yet: no work of theirs is
    // ever made.
    t.fill(&effect_dummy_move);
    t[num('2', '8')] = &effect_28_move;
    t[num('8', '7')] = &effect_87_move;
    t[num('F', '4')] = &effect_F4_move;
    // The kinds built so far.
    t[num('0', '0')] = &effect_00_move;
    // C2 is 12 * 10 + 2 = 122 and C3 is 123. workIdOf() in eff_kinds.cpp switches on these decimal
    // values, so convert the name when matching an entry here with a case there.
    t[num('C', '2')] = &effect_C2_move;
    t[num('C', '3')] = &effect_C3_move;
    t[num('0', '1')] = &effect_01_move;
    t[num('0', '3')] = &effect_03_move;
    t[num('L', '0')] = &effect_L0_move;
    t[num('K', '5')] = &effect_K5_move;
    t[num('E', '5')] = &effect_E5_move;
    // J7 is number 197. Like L8 (218) and K7 (207) further down, it is a controller of list 6.
    // When it runs relative to other kinds depends on its run list, not on its position among
    // these assignments.
    t[num('J', '7')] = &effect_J7_move;
    t[num('8', '4')] = &effect_84_move;
    t[num('G', '0')] = &effect_G0_move;
    t[num('3', '5')] = &effect_35_move;
    t[num('0', '5')] = &effect_05_move;
    t[num('0', '6')] = &effect_06_move;
    t[num('1', '2')] = &effect_12_move;
    t[num('4', '4')] = &effect_44_move;
    t[num('6', '0')] = &effect_60_move;
    t[num('0', '7')] = &effect_07_move;
    t[num('1', '1')] = &effect_11_move;
    t[num('J', '4')] = &effect_J4_move;
    t[num('7', '7')] = &effect_77_move;
    t[num('K', '8')] = &effect_K8_move;
    t[num('K', '9')] = &effect_K9_move;
    t[num('1', '3')] = &effect_13_move;
    t[num('9', '6')] = &effect_96_move;
    t[num('I', '9')] = &effect_I9_move;
    t[num('J', '0')] = &effect_J0_move;
    t[num('0', '2')] = &effect_02_move;
    t[num('A', '7')] = &effect_A7_move;
    t[num('C', '7')] = &effect_C7_move;
    t[num('F', '8')] = &effect_F8_move;
    t[num('D', '9')] = &effect_D9_move;
    t[num('E', '7')] = &effect_E7_move;
    t[num('E', '8')] = &effect_E8_move;
    t[num('E', '2')] = &effect_E2_move;
    t[num('C', '0')] = &effect_C0_move;
    t[num('G', '5')] = &effect_G5_move;
    t[num('I', '0')] = &effect_I0_move;
    t[num('4', '1')] = &effect_41_move;
    t[num('0', '9')] = &effect_09_move;
    t[num('I', '7')] = &effect_I7_move;
    t[num('L', '8')] = &effect_L8_move;
    t[num('K', '7')] = &effect_K7_move;
    // The steerable ball's impact mark.
    t[num('B', '4')] = &effect_B4_move;
    // The suction wind and the rose.
    t[num('D', '4')] = &effect_D4_move;
    t[num('G', '3')] = &effect_G3_move;
    // D5 is 135. With D7 (137) and I8 (188) below, it is one of the numbers that effect_kind()
    // gives work id 2 instead of the default 16.
    t[num('D', '5')] = &effect_D5_move;
    t[num('D', '6')] = &effect_D6_move;
    // The ball.
    t[num('D', '7')] = &effect_D7_move;
    // The ball game's balls.
    t[num('I', '8')] = &effect_I8_move;
    // Thrown objects, debris, the sprite copy and the props kept till the wipe.
    t[num('3', '4')] = &effect_34_move;
    t[num('4', '7')] = &effect_47_move;
    t[num('7', '3')] = &effect_73_move;
    t[num('F', '0')] = &effect_F0_move;
    t[num('D', '0')] = &effect_D0_move;
    t[num('D', '1')] = &effect_D1_move;
    // The fighter-timed effects.
    t[num('G', '4')] = &effect_G4_move;
    t[num('G', '6')] = &effect_G6_move;
    t[num('G', '9')] = &effect_G9_move;
    t[num('L', '7')] = &effect_L7_move;
    t[num('I', '3')] = &effect_I3_move;
    // Background 15's hittable object and its breakable child.
    t[num('I', '4')] = &effect_I4_move;
    t[num('J', '6')] = &effect_J6_move;
    // The crows, the flicker pair and the companion figure.
    t[num('7', '8')] = &effect_78_move;
    t[num('7', '1')] = &effect_71_move;
    t[num('7', '2')] = &effect_72_move;
    t[num('L', '2')] = &effect_L2_move;
    // Background 4's signs, background 6's crowd.
    t[num('5', '3')] = &effect_53_move;
    t[num('5', '4')] = &effect_54_move;
    t[num('2', '4')] = &effect_24_move;
    // The breakable stage objects, their pieces and debris.
    t[num('2', '5')] = &effect_25_move;
    t[num('2', '6')] = &effect_26_move;
    t[num('2', '7')] = &effect_27_move;
    // The quake-reacting props.
    t[num('9', '4')] = &effect_94_move;
    t[num('1', '9')] = &effect_19_move;
    // Background 15's swallow.
    t[num('8', '5')] = &effect_85_move;
    // The ambient props of backgrounds 8, 9, 10, 12, 18 and 19.
    t[num('6', '8')] = &effect_68_move;
    t[num('2', '1')] = &effect_21_move;
    t[num('2', '2')] = &effect_22_move;
    t[num('2', '9')] = &effect_29_move;
    t[num('5', '5')] = &effect_55_move;
    t[num('L', '4')] = &effect_L4_move;
    // Background 7's dragonflies.
    t[num('J', '8')] = &effect_J8_move;
    // The special knockout finishes, their sparks, sign and pictures.
    t[num('D', '3')] = &effect_D3_move;
    t[num('G', '8')] = &effect_G8_move;
    t[num('2', '0')] = &effect_20_move;
    t[num('L', '9')] = &effect_L9_move;
    // The training controllers.
    t[num('E', '3')] = &effect_E3_move;
    t[num('E', '4')] = &effect_E4_move;
    // The round call.
    t[num('B', '2')] = &effect_B2_move;
    t[num('B', '3')] = &effect_B3_move;
    t[num('B', '9')] = &effect_B9_move;
    t[num('I', '6')] = &effect_I6_move;
    t[num('L', '5')] = &effect_L5_move;

    // The centre messages and victory marks.
    t[num('5', '6')] = &effect_56_move;
    t[num('9', '2')] = &effect_92_move;

    // The tally displays and bonus notices.
    t[num('0', '8')] = &effect_08_move;
    t[num('1', '4')] = &effect_14_move;
    // The bonus games' displays.
    t[num('1', '6')] = &effect_16_move;
    t[num('B', '1')] = &effect_B1_move;
    t[num('H', '0')] = &effect_H0_move;
    t[num('H', '9')] = &effect_H9_move;
    t[num('J', '2')] = &effect_J2_move;

    // The judges.
    t[num('C', '9')] = &effect_C9_move;
    t[num('3', '7')] = &effect_37_move;
    t[num('H', '2')] = &effect_H2_move;
    t[num('3', '3')] = &effect_33_move;

    // The challenger banner and picture.
    t[num('A', '2')] = &effect_A2_move;
    t[num('8', '1')] = &effect_81_move;

    // The entrance props, vehicles and animals.
    t[num('4', '6')] = &effect_46_move;
    t[num('8', '6')] = &effect_86_move;
    t[num('9', '7')] = &effect_97_move;
    t[num('C', '8')] = &effect_C8_move;
    t[num('M', '1')] = &effect_M1_move;
    t[num('M', '7')] = &effect_M7_move;
    t[num('C', '5')] = &effect_C5_move;
    t[num('C', '6')] = &effect_C6_move;
    // The groups here follow subject, not run list: in kLists M0 and M1 are on list 4, while M5 to
    // M8 are on list 3. Moving an entry to another group changes nothing at run time.
    t[num('M', '5')] = &effect_M5_move;
    t[num('M', '6')] = &effect_M6_move;
    t[num('M', '0')] = &effect_M0_move;
    t[num('M', '8')] = &effect_M8_move;
    // The win and lose pose objects.
    t[num('3', '0')] = &effect_30_move;
    t[num('3', '1')] = &effect_31_move;
    t[num('3', '2')] = &effect_32_move;
    t[num('8', '2')] = &effect_82_move;
    t[num('8', '3')] = &effect_83_move;
    t[num('C', '1')] = &effect_C1_move;
    t[num('L', '3')] = &effect_L3_move;
    t[num('L', '6')] = &effect_L6_move;
    t[num('M', '2')] = &effect_M2_move;
    // The car's base part, fragments and particles.
    t[num('J', '9')] = &effect_J9_move;
    // K2 (202) and K3 (203) are on list 1, but the base part J9 (199) is on list 3, so the three
    // are not reached in the same list walk.
    t[num('K', '2')] = &effect_K2_move;
    t[num('K', '3')] = &effect_K3_move;

    // The menu widgets: cursor, message windows, titles and frame, labels,
    // rule pages' labels, values and marks.
    // windows, value letters, the pause's and training's font labels.
    // windows, value letters, the versus result's numbers and choices; the
    t[num('0', '4')] = &effect_04_move;
    t[num('1', '0')] = &effect_10_move;
    t[num('1', '8')] = &effect_18_move;
    t[num('4', '0')] = &effect_40_move;
    t[num('5', '1')] = &effect_51_move;
    t[num('C', '4')] = &effect_C4_move;
    t[num('2', '3')] = &effect_23_move;
    t[num('4', '5')] = &effect_45_move;
    t[num('5', '7')] = &effect_57_move;
    t[num('5', '8')] = &effect_58_move;
    t[num('6', '1')] = &effect_61_move;
    t[num('6', '3')] = &effect_63_move;
    t[num('6', '4')] = &effect_64_move;
    t[num('6', '6')] = &effect_66_move;
    t[num('A', '3')] = &effect_A3_move;
    t[num('A', '8')] = &effect_A8_move;
    t[num('A', '0')] = &effect_A0_move;
    t[num('9', '1')] = &effect_91_move;
    // The opening scenes' stand-in objects.
    t[num('4', '8')] = &effect_48_move;
    // The select screen's widgets.
    t[num('7', '0')] = &effect_70_move;
    t[num('D', '8')] = &effect_D8_move;
    // 38 and 39 share one move. A move receives just the work and not the index it was found
    // under, so a difference between the two has to be read from the work or from other state.
    t[num('3', '8')] = &select_name_move;
    t[num('3', '9')] = &select_name_move;
    // K6 (206), 52, 69 and 75 all use this move, and kLists puts all four on list 4. A change to
    // the function reaches each of them; to change one alone, give its number a separate move
    // here.
    t[num('K', '6')] = &select_plain_move;
    t[num('5', '2')] = &select_plain_move;
    t[num('6', '9')] = &select_plain_move;
    t[num('7', '5')] = &select_plain_move;
    t[num('A', '5')] = &effect_A5_move;
    t[num('4', '2')] = &effect_42_move;
    t[num('7', '9')] = &effect_79_move;
    t[num('5', '0')] = &effect_50_move;
    t[num('9', '3')] = &effect_93_move;
    // The next-opponent screens' plates and the result objects.
    t[num('E', '0')] = &effect_E0_move;
    t[num('7', '6')] = &effect_76_move;

    return t;
}
}  // namespace

// The static local is built on the first call, so start-up code in another source file gets a
// complete table whatever the initialisation order. Assigning the returned array to effmovejptbl
// copies all 229 pointers back in one step.
const std::array<EffMoveFn, kEffectNumbers>& effmovejptbl_built() {
    static const std::array<EffMoveFn, kEffectNumbers> t = built();
    return t;
}
// A copy and not a reference: writing an entry here leaves the table behind effmovejptbl_built()
// as it was. Its initialiser runs at start-up, so static initialisers in other source files must
// not count on it being filled yet; they can call effmovejptbl_built().
std::array<EffMoveFn, kEffectNumbers> effmovejptbl = effmovejptbl_built();

// Splits the number into tens and units, the reverse of num(): 197 has 19 tens, and 'A' + 19 - 10
// is 'J', so the name is "J7". The result has two characters for any input, which fits the
// 3-column step that disp_effect_work() uses between columns.
std::string effect_name(s16 n) {
    // Tested first because the arithmetic below has no limits of its own: 229 would come out as
    // "M9", and a negative n has a negative remainder, which falls before '0'.
    if (n < 0 || n >= kEffectNumbers) return "??";
    // Keeps the leading zero, so 7 gives "07". The braces choose the string's character-list
    // constructor, and the casts are required because narrowing an int to char is not allowed
    // inside them.
    if (n < 100) return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    // The letters continue straight after 99: 100 / 10 - 10 is 0, which gives "A0", and 228 gives
    // 'A' + 12, so "M8".
    return {static_cast<char>('A' + n / 10 - 10), static_cast<char>('0' + n % 10)};
}
