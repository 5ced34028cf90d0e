# The fight log of a versus fight: the fight's set-up line (the stand-in
# select's characters 11 and 2), both fighters standing once the round
# begins, side 0's walk forward on the frame its lever is pushed (script
# frame n is fight frame n - 345; the round call lets the fight begin at
# fight frame 172) and the walk stop when it is let go.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)
run_versus_fight("649 0 press right
669 0 release right
" 749 out --test fight-log)
string(REGEX MATCHALL "fight-log [^\n]*" lines "${out}")
list(GET lines 0 first)
if(NOT first STREQUAL "fight-log 0 fight 11 2 stage 2")
  message(FATAL_ERROR "the log starts with '${first}' in:\n${out}")
endif()
# The animations' numbers and the walk's distance are the disc's; the
# states and frames are the fighters'.
foreach(want
    "fight-log [0-9]+ state 0 0\\.1 anim 0\\.0 x 424 y 0"
    "fight-log [0-9]+ state 1 0\\.1 anim 0\\.0 x 600 y 0"
    "fight-log 304 state 0 0\\.3 anim 0\\.[0-9]+ x 42[4-9] y 0"
    "fight-log 324 state 0 0\\.39 anim 0\\.[0-9]+ x [0-9]+ y 0")
  string(REGEX MATCH "${want}" found "${out}")
  if(NOT found)
    message(FATAL_ERROR "no line like '${want}' in:\n${out}")
  endif()
endforeach()

# The select option gives the stand-in select's characters.
run_versus_fight("" 365 out --test fight-log --test select=9,4)
if(NOT out MATCHES "fight-log 0 fight 9 4 stage 2\n")
  message(FATAL_ERROR "the select option's fight: ${out}")
endif()
