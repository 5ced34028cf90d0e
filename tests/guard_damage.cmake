# A versus fight on the demo disc: side 1 holds back against side 0's jab
# (a guard), taps forward just before the next jab's active frame (a
# parry, scored by the versus row), takes a jab (a hit recoil) and side 0's
# launcher (a flight through its landing), then side 0 hits on with heavy
# punches until side 1 is knocked out (near script frame 1,809) and its
# reaction turns into a knockout state (24, or a launch: 18 or 19).
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)
# Script frame n is fight frame n - 345; side 0 holds forward throughout.
set(moves "403 0 press right
403 1 press left
563 1 release left
573 1 press right
603 0 press square
606 0 release square
643 1 release right
699 1 press left
701 1 release left
703 0 press square
706 0 release square
803 0 press square
806 0 release square
903 0 press down
903 0 press r1
907 0 release r1
915 0 release down
993 1 press left
")
foreach(i RANGE 0 21)
  math(EXPR f "1003 + ${i} * 40")
  math(EXPR r "${f} + 3")
  string(APPEND moves "${f} 0 press r1\n${r} 0 release r1\n")
endforeach()
run_versus_fight("${moves}" 1843 out --test fight-log)
string(REGEX MATCHALL "fight-log [0-9]+ (state 1 [0-9.]+ anim [0-9.]+ x [0-9]+ y -?[0-9]+|parry [^\n]*|dead 1)\n" lines "${out}")
# In order: a guard state, the parry (its points and its state), a hit
# recoil, the launch, its landing, the knockout and its state.
set(want guard parry parry_state 12 16 landed dead dead_state)
set(seen "")
set(points "")
set(last_frame -1)
set(last_state "")
foreach(line ${lines})
  list(LENGTH want left)
  if(left EQUAL 0)
    break()
  endif()
  list(GET want 0 next)
  set(hit FALSE)
  if(line MATCHES "state 1 ([0-9]+)\\.([0-9]+) anim [0-9.]+ x [0-9]+ y (-?[0-9]+)")
    set(family ${CMAKE_MATCH_1})
    set(state ${CMAKE_MATCH_2})
    set(y ${CMAKE_MATCH_3})
    if(next STREQUAL "guard" AND family EQUAL 1 AND state GREATER_EQUAL 4 AND state LESS_EQUAL 6)
      set(hit TRUE)
    elseif(next STREQUAL "parry_state" AND family EQUAL 0 AND (state EQUAL 31 OR state EQUAL 32))
      set(hit TRUE)
    elseif(next MATCHES "^[0-9]+$" AND family EQUAL 1 AND state EQUAL next)
      set(hit TRUE)
    elseif(next STREQUAL "landed")
      # The launch's state lasts until the fighter is back on the floor.
      if(NOT (family EQUAL 1 AND state EQUAL 16))
        if(NOT y EQUAL 0)
          message(FATAL_ERROR "the launch ended in the air: ${line}")
        endif()
        set(hit TRUE)
      endif()
    elseif(next STREQUAL "dead_state")
      if(NOT (family EQUAL 1 AND (state EQUAL 24 OR state EQUAL 18 OR state EQUAL 19)))
        message(FATAL_ERROR "the knockout's reaction is not a knockout state: ${line}")
      endif()
      set(hit TRUE)
    endif()
  elseif(line MATCHES "parry ([0-9]+) ([0-9]+)")
    if(next STREQUAL "parry")
      set(points "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
      set(hit TRUE)
    endif()
  elseif(line MATCHES "^fight-log ([0-9]+) dead 1" AND next STREQUAL "dead")
    set(hit TRUE)
    # The fight log prints a frame's states before its knockout.
    if(last_frame EQUAL CMAKE_MATCH_1)
      list(REMOVE_AT want 0)
      list(APPEND seen dead)
      set(line "${last_state}")
      set(next dead_state)
      if(NOT last_state MATCHES "state 1 1\\.(24|18|19) ")
        message(FATAL_ERROR "the knockout's reaction is not a knockout state: ${last_state}")
      endif()
    endif()
  endif()
  if(line MATCHES "^fight-log ([0-9]+) state 1 ")
    set(last_frame ${CMAKE_MATCH_1})
    set(last_state "${line}")
  endif()
  if(hit)
    list(REMOVE_AT want 0)
    list(APPEND seen ${next})
  endif()
endforeach()
list(LENGTH want left)
if(left GREATER 0)
  string(JOIN "" log ${lines})
  message(FATAL_ERROR "side 1 went through ${seen}, then not ${want}, in:\n${log}")
endif()
if(NOT points STREQUAL "1 20")
  message(FATAL_ERROR "the parry scored [${points}], not side 1's 20 of the versus row")
endif()
