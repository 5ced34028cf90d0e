# A versus match on the demo disc that round-winner=0 decides in two
# rounds: both sides walk into each other, side 0 (character 11) lands one
# light punch, then light punch and light kick in the chain window. The
# first hit of the fight shows its window and pays 1500; the lone jab's
# combo shows none; the chain's two hits (kinds 0 and 1, row 0 of the combo
# score: 300 + 200 x 1) show a two-hit window of 500, paid when it is in
# place. At the match end both players' stages are graded by grade_t_table.
#
# The moves are also played by fight_sound.cmake, which includes this file
# for them alone.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)
set(combo_grading_moves "547 0 press right
547 1 press left
707 0 press square
709 0 release square
757 0 press square
759 0 release square
761 0 press cross
763 0 release cross
")
if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  return()
endif()
run_versus_fight("${combo_grading_moves}" 2143 out --test round-winner=0 --test fight-log)
string(REGEX MATCHALL "fight-log [0-9]+ (combo|score|stage) [^\n]*" lines "${out}")
string(REGEX REPLACE "fight-log [0-9]+ " "" lines "${lines}")
list(FILTER lines EXCLUDE REGEX "^stage")
set(want "combo 0 kind 4 hits 0 points 1500" "score 0 +1500" "combo 0 kind 0 hits 2 points 500" "score 0 +500")
if(NOT lines STREQUAL "${want}")
  message(FATAL_ERROR "the windows and their points: [${lines}], not [${want}], in:\n${out}")
endif()

# Each stage's grade is the last row of grade_t_table its points reach.
set(thresholds 0 75 150 225 300 375 450 525 600 675 750 825 900 975 1050 1125
  1200 1275 1350 1425 1500 1550 1600 1650 1700 1750 1800 1850 1900 1940 1980 2020)
string(REGEX MATCHALL "fight-log [0-9]+ stage [01] grade -?[0-9]+ points -?[0-9]+" stages "${out}")
set(sides "")
foreach(line ${stages})
  string(REGEX MATCH "stage ([01]) grade (-?[0-9]+) points (-?[0-9]+)" _ "${line}")
  set(side ${CMAKE_MATCH_1})
  set(grade ${CMAKE_MATCH_2})
  set(points ${CMAKE_MATCH_3})
  set(row 0)
  set(i 0)
  foreach(t ${thresholds})
    if(NOT points LESS t)
      set(row ${i})
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  if(NOT grade EQUAL row)
    message(FATAL_ERROR "side ${side}'s stage of ${points} points graded ${grade}, not ${row}")
  endif()
  list(APPEND sides ${side})
endforeach()
if(NOT sides STREQUAL "0;1")
  message(FATAL_ERROR "stage lines of the winner, then the loser: [${stages}], in:\n${out}")
endif()
