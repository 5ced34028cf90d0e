# Rounds that end on the fighters' own decision, and a throw on the demo
# disc. A versus match where side 0 lands the test option's killing hit
# in each round: the knockout decides round 1, then round 2, and the match
# is saved. Then side 0 (character 11) walks in and throws side 1 with
# light punch and light kick: the throw connects and takes vitality;
# pressed by side 1 within the escape window it is escaped and takes none.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

# The result page takes input from 2629, after the winner screen: side 0
# chooses REPLAY SAVE.
run_versus_fight("2635 0 press down\n2637 0 release down\n2640 0 press cross\n2642 0 release cross\n" 2700 out
  --test round-winner=0 --test fight-log --test fight-digest=600)
string(REGEX MATCHALL "fight-log [0-9]+ round [^\n]*\n|replay saved\n" lines "${out}")
string(REGEX REPLACE "fight-log [0-9]+ " "" lines "${lines}")
if(NOT lines STREQUAL "round 1 knockout winner 0\n;round 2 knockout winner 0\n;replay saved\n")
  message(FATAL_ERROR "the match's rounds and save: [${lines}]")
endif()

set(walk "547 0 press right\n667 0 press square cross\n670 0 release square cross\n")
run_versus_fight("${walk}747 0 release right\n" 847 out --test fight-log)
if(NOT out MATCHES "fight-log ([0-9]+) throw 0\n" OR out MATCHES "escape")
  message(FATAL_ERROR "no throw by side 0: [${out}]")
endif()
if(NOT out MATCHES "fight-log [0-9]+ vital 1 1[0-5][0-9]\n")
  message(FATAL_ERROR "the throw took no vitality: [${out}]")
endif()

run_versus_fight("${walk}672 1 press square cross\n675 1 release square cross\n747 0 release right\n" 847 out --test fight-log)
if(NOT out MATCHES "throw 0\n.*escape 1\n" OR out MATCHES "vital 1 1[0-5][0-9]\n")
  message(FATAL_ERROR "side 1 did not escape the throw: [${out}]")
endif()
