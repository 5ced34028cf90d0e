# The camera follows the fighters: in a versus fight on stage 5 with both
# pads holding right, the base layer's camera moves right by at most six
# a step until it holds on its right limit (from near fight frame 270),
# and layer 0 follows at half its displacement. On stage 1 the stage's first still prop stands where
# its record puts it, on layer 0's family.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

set(moves "403 0 press right
403 1 press right
")
run_versus_fight("${moves}" 673 out --test stage=5 --test stage-trace=330)
string(REGEX MATCHALL "stage-trace [^\n]*" lines "${out}")
set(last 512)
set(moved 0)
set(held 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^stage-trace ([0-9]+) step 3 bg 5 .* camera (-?[0-9]+) -?[0-9]+ layers (-?[0-9]+),")
    continue()
  endif()
  set(camera ${CMAKE_MATCH_2})
  set(layer0 ${CMAKE_MATCH_3})
  math(EXPR step "${camera} - ${last}")
  if(step LESS 0 OR step GREATER 6)
    message(FATAL_ERROR "the camera stepped ${step} to ${camera}: '${line}'")
  endif()
  math(EXPR want "320 + (${camera} - 512) / 2")
  if(NOT layer0 EQUAL want)
    message(FATAL_ERROR "layer 0 at ${layer0}, not ${want}: '${line}'")
  endif()
  if(step GREATER 0)
    math(EXPR moved "${moved} + 1")
  endif()
  if(camera EQUAL 752)
    math(EXPR held "${held} + 1")
  endif()
  set(last ${camera})
endforeach()
if(moved LESS 40 OR held LESS 20 OR NOT last EQUAL 752)
  message(FATAL_ERROR "the camera moved on ${moved} steps and held on 752 for ${held}, ending at ${last}:\n${out}")
endif()

run_versus_fight("" 363 out --test stage=1 --test stage-trace=10)
if(NOT out MATCHES "stage-prop [0-9]+ effect 05 type 0 routine 1 0 x 568 y 48 family 1 disp 1")
  message(FATAL_ERROR "stage 1 shows no still prop at (568, 48) on family 1:\n${out}")
endif()
