# A versus fight on the demo disc in which side 0 (character 11, facing +x,
# so right is forward) walks right, lets go, jumps straight, jumps
# forward, crouches and stands, double-taps forward and walks back; the
# fight log shows its normal states in that order, and the frame at the
# top of the straight jump shows its box high above where it stood.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)
# Script frame n is fight frame n - 345; side 0 may move once the round
# call lets the fight begin, at fight frame 172.
run_versus_fight("647 0 press right
677 0 release right
707 0 press up
717 0 release up
807 0 press up right
817 0 release up right
907 0 press down
947 0 release down
987 0 press right
990 0 release right
993 0 press right
997 0 release right
1047 0 press left
1077 0 release left
" 1147 out --test fight-log --dump-frames 731 --dump-dir ${WORK}/frames)
string(REGEX MATCHALL "fight-log [0-9]+ state 0 0\\.[0-9]+ anim [0-9.]+ x [0-9]+" lines "${out}")
# Walk, walk stop, stand; jump start, straight jump, stand; jump start,
# forward jump, stand; crouch down, crouch, stand up, stand; forward dash,
# dash end, stand; walk back. Other states may come between.
set(want 3 39 1 16 22 1 16 21 1 8 9 7 1 5 36 1 4)
set(seen "")
set(x_walk "")
set(x_stop "")
foreach(line ${lines})
  string(REGEX MATCH "0\\.([0-9]+) anim [0-9.]+ x ([0-9]+)" _ "${line}")
  set(state ${CMAKE_MATCH_1})
  if(state EQUAL 3 AND x_walk STREQUAL "")
    set(x_walk ${CMAKE_MATCH_2})
  elseif(state EQUAL 39 AND x_stop STREQUAL "")
    set(x_stop ${CMAKE_MATCH_2})
  endif()
  list(LENGTH want left)
  if(left GREATER 0)
    list(GET want 0 next)
    if(state EQUAL next)
      list(REMOVE_AT want 0)
      list(APPEND seen ${state})
    endif()
  endif()
endforeach()
list(LENGTH want left)
if(left GREATER 0)
  string(JOIN "\n" log ${lines})
  message(FATAL_ERROR "side 0 passed through ${seen}, then not ${want}, in:\n${log}")
endif()
if(NOT x_stop GREATER x_walk)
  message(FATAL_ERROR "the walk went from x ${x_walk} to ${x_stop}")
endif()
# Fight frame 388, the top of the straight jump at x 192: the box's left
# edge stands far above the floor and nothing of it reaches down to where
# a standing box (display rows 248-447) would be less 60 pixels (120 rows),
# probed at a point the super-art gauges (display rows 400-447) leave to
# the stage: its panel, its far post and its buildings show there.
execute_process(COMMAND ${PROBE} ${WORK}/frames/frame-000731.png 222 120 220 330 256 330 220 400
  RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
if(NOT rc EQUAL 0 OR NOT probe STREQUAL "512x448\nf85038\n182040\nf800f8\n585870\n")
  message(FATAL_ERROR "the jump's top: [${probe}]")
endif()
