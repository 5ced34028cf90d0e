# A versus fight on the demo disc in which side 0 (character 11, facing +x,
# so right is forward) attacks in turn: light punch; light punch, then
# medium punch in the chain window; forward, down, down-forward with punch
# (slot 28's special); heavy punch + heavy kick (the taunt); light punch +
# light kick (the throw attempt); medium punch + medium kick with no lever
# (the leap: the default system direction allows it); its gauge rises at
# each new attack.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)
# Script frame n is fight frame n - 345; the round call lets the fight
# begin at fight frame 172.
run_versus_fight("647 0 press square
649 0 release square
707 0 press square
709 0 release square
712 0 press triangle
714 0 release triangle
787 0 press right
789 0 release right
790 0 press down
793 0 press right
795 0 release down
796 0 press square
799 0 release right square
907 0 press r1 r2
910 0 release r1 r2
987 0 press square cross
990 0 release square cross
1067 0 press triangle circle
1070 0 release triangle circle
" 1147 out --test fight-log)
# Side 0's attack states (family 4) in order, with the animations they
# play: table 4 for the normals and the throw, table 5 for the rest.
string(REGEX MATCHALL "fight-log [0-9]+ state 0 4\\.[0-9]+ anim [0-9.]+" lines "${out}")
string(REGEX REPLACE "fight-log [0-9]+ state 0 " "" got "${lines}")
set(want "4.0 anim 4.1" "4.0 anim 4.1" "4.0 anim 4.4" "4.17 anim 5.11" "4.30 anim 5.61" "4.14 anim 4.144"
  "4.10 anim 5.57")
if(NOT got STREQUAL "${want}")
  message(FATAL_ERROR "side 0's attacks: [${got}], not [${want}], in:\n${out}")
endif()
# The gauge starts empty and gains at each new attack by the adder's
# result under the default rules (x 120 / 100): light and medium normals
# and the throw 2 units, the special 3 at each of its two blows (the rush
# and the rising blow), the leap 3; the taunt's type-40 frame its
# personal-action bonus, 4.
string(REGEX MATCHALL "fight-log [0-9]+ gauge 0 [0-9]+ [0-9]+" gauges "${out}")
string(REGEX REPLACE "fight-log [0-9]+ gauge 0 " "" gauges "${gauges}")
set(want_gauge "0 0" "0 2" "0 4" "0 6" "0 9" "0 12" "0 16" "0 18" "0 21")
if(NOT gauges STREQUAL "${want_gauge}")
  message(FATAL_ERROR "side 0's gauge: [${gauges}], not [${want_gauge}], in:\n${out}")
endif()
