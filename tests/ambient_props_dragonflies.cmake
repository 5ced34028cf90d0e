# Stage 7 (background 7, base-layer camera limits 271..752, half view
# 192): the two dragonflies are spawned on the set-up step, shown on the
# next where they were spawned, and on their first step of the program
# dragonfly 1 comes in at R + 32 = 752 + 192 + 32, height 107, while
# dragonfly 0 waits at its start (16, 120) in step 4.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

set(kept_work ${WORK})
set(WORK ${PART_WORK})
run_versus_fight("" 350 out --test stage=7 --test stage-trace=4)
set(WORK ${kept_work})

math(EXPR enter_x "752 + 192 + 32")
foreach(t 0 1)
  string(REGEX MATCHALL "stage-prop [0-9]+ effect J8 type ${t} [^\n]*" lines_${t} "${out}")
endforeach()
set(want_0
  "stage-prop 2 effect J8 type 0 routine 0 4 x 16 y 120 family 2 disp 0"
  "stage-prop 3 effect J8 type 0 routine 1 4 x 16 y 120 family 2 disp 1"
  "stage-prop 4 effect J8 type 0 routine 1 4 x 16 y 120 family 2 disp 1")
set(want_1
  "stage-prop 2 effect J8 type 1 routine 0 0 x -1 y 104 family 2 disp 0"
  "stage-prop 3 effect J8 type 1 routine 1 0 x -1 y 104 family 2 disp 1"
  "stage-prop 4 effect J8 type 1 routine 1 0 x ${enter_x} y 107 family 2 disp 1")
foreach(t 0 1)
  if(NOT lines_${t} STREQUAL "${want_${t}}")
    string(REPLACE ";" "\n" got "${lines_${t}}")
    string(REPLACE ";" "\n" want "${want_${t}}")
    message(FATAL_ERROR "stage 7, dragonfly ${t}:\n${got}\nnot\n${want}")
  endif()
endforeach()
