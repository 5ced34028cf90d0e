# The background task over versus fights on stages 17 and 4, both drawn
# from background 4: the trace's lines show the task's set-up steps, the
# background, each stage's floor line and the camera on its start; side 0's
# standing heavy punch shakes the screen from index 26 down, one a line,
# and while the second pad's R3 holds the game the lines repeat.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

# Script frame n is fight frame n - 345; the round call lets the fight
# begin at fight frame 172.
set(moves "647 0 press r1
649 0 release r1
662 1 press r3
663 1 release r3
672 1 press r3
673 1 release r3
")
foreach(stage 17 4)
  run_versus_fight("${moves}" 727 out --test stage=${stage} --test stage-trace=364)
  string(REGEX MATCHALL "stage-trace [^\n]*" lines "${out}")
  list(LENGTH lines n)
  if(NOT n EQUAL 364)
    message(FATAL_ERROR "stage ${stage}: ${n} trace lines, not 364:\n${out}")
  endif()
  if(stage EQUAL 4)
    set(floor 48)
  else()
    set(floor 40)
  endif()
  set(i 0)
  set(held 0)
  set(shake "")
  set(last_rest "")
  foreach(line IN LISTS lines)
    math(EXPR i "${i}+1")
    if(NOT line MATCHES "^stage-trace ${i} step ([0-3]) bg 4 base-y ${floor} quake 0 ([0-9]+) camera ([0-9]+) 0 layers ([^ ]+) ([^ ]+) shift")
      message(FATAL_ERROR "stage ${stage}, line ${i}: '${line}'")
    endif()
    set(step ${CMAKE_MATCH_1})
    set(q ${CMAKE_MATCH_2})
    set(camera ${CMAKE_MATCH_3})
    if(i LESS 3)
      set(want_step ${i})
    else()
      set(want_step 3)
    endif()
    if(NOT step EQUAL want_step OR (i GREATER 1 AND NOT camera EQUAL 512))
      message(FATAL_ERROR "stage ${stage}, line ${i}: step ${step} (not ${want_step}), camera ${camera}")
    endif()
    # The rest of the line, without its frame.
    string(REGEX REPLACE "^stage-trace [0-9]+ " "" rest "${line}")
    if(q GREATER 0)
      list(APPEND shake "${q}")
      if(rest STREQUAL last_rest)
        math(EXPR held "${held}+1")
      endif()
    endif()
    set(last_rest "${rest}")
  endforeach()
  # From 26 down to 1, with the lines the freeze held repeating one value.
  list(REMOVE_DUPLICATES shake)
  set(want "")
  foreach(v RANGE 26 1 -1)
    list(APPEND want ${v})
  endforeach()
  if(NOT shake STREQUAL "${want}" OR held LESS 8)
    message(FATAL_ERROR "stage ${stage}: the vertical shake went [${shake}], ${held} lines held:\n${out}")
  endif()
endforeach()
