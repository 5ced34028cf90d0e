# A versus fight on the demo disc in which side 0 (character 11, facing +x,
# so right is forward) enters two commands of its table and its taunt:
# down, down-forward, forward with punch (slot 29, special slot 0); down,
# down-back, back with kick (slot 30, special slot 2); heavy punch + heavy
# kick (the personal action, slot 14). Two runs show the same last picture.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)
# Script frame n is fight frame n - 345; the round call lets the fight
# begin at fight frame 172.
set(moves "647 0 press down
650 0 press right
653 0 release down
655 0 press square
658 0 release right square
787 0 press down
790 0 press left
793 0 release down
795 0 press cross
798 0 release left cross
947 0 press r1 r2
950 0 release r1 r2
")
run_versus_fight("${moves}" 1147 first --test fight-log --hash)
# Side 0's attack states (family 4) in order, with their table-5
# animations.
string(REGEX MATCHALL "fight-log [0-9]+ state 0 4\\.[0-9]+ anim [0-9.]+" lines "${first}")
string(REGEX REPLACE "fight-log [0-9]+ state 0 " "" got "${lines}")
set(want "4.16 anim 5.15" "4.18 anim 5.19" "4.30 anim 5.61")
if(NOT got STREQUAL "${want}")
  message(FATAL_ERROR "side 0's special moves: [${got}], not [${want}], in:\n${first}")
endif()
# The same pads again from a fresh card: the same events and picture.
file(REMOVE_RECURSE ${WORK}/save)
run_versus_fight("${moves}" 1147 second --test fight-log --hash)
# The hash is the last line, after the events.
foreach(run first second)
  if(NOT ${run} MATCHES "\n([0-9a-f]+)\n$")
    message(FATAL_ERROR "${run} run: no picture hash in [${${run}}]")
  endif()
  set(${run}_hash ${CMAKE_MATCH_1})
endforeach()
if(NOT first_hash STREQUAL second_hash OR NOT first STREQUAL second)
  message(FATAL_ERROR "two runs differ: [${first}] and [${second}]")
endif()
