# Fights in a row at game level, each showing its own stage's props. The
# stand-in select puts every fight on the stage option's stage, so the
# other stage of a run is the car bonus stage (background 20) after the
# first won arcade match; the fight after it is on the option's stage again.
# In each stretch of the background task, from its first set-up step on,
# the generic props (05, 06, 12, 44) are exactly its background's: none on
# the first step (nothing left of the stretch before), spawned by the
# second, started and shown from the third on, each where it stood. The
# run lasts until the fight after the bonus stage has shown its props a
# while (the tally's lines and the bonus notices take their time, and the
# car game, with no car to break, runs to the end of its clock).
file(WRITE ${WORK}/arcade.txt "koval-input 1
20 0 press start
22 0 release start
80 0 press start
82 0 release start
")

# Each background's generic props, "EFFECT TYPE" in run-list order.
set(props_1 "05 0;05 1;06 0;06 1;06 2;06 3;06 4;06 5")
set(props_6 "05 0;44 0")
set(props_20 "05 0")
# The places the game pins: background 1's still props.
set(pinned_1 "05 0 x 568 y 48 family 1;05 1 x 528 y 47 family 2")
set(prop_re "^stage-prop [0-9]+ effect ([0-9A-Z][0-9]) type ([0-9]+) routine (-?[0-9]+) (-?[0-9]+) x (-?[0-9]+) y (-?[0-9]+) family (-?[0-9]+) disp (-?[0-9]+)$")

foreach(stage 1 6)
  execute_process(COMMAND ${KOVAL} --headless --frames 6400 --test round-winner=0 --test bonus-stage=car
    --test stage=${stage} --test stage-trace=6100 --input ${WORK}/arcade.txt --save-dir ${WORK}/save-${stage}
    RESULT_VARIABLE rc OUTPUT_FILE ${WORK}/out-${stage}.txt ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "stage ${stage}: exit status ${rc}: ${err}")
  endif()
  file(STRINGS ${WORK}/out-${stage}.txt lines REGEX "^stage-trace |^stage-prop [0-9]+ effect (05|06|12|44) ")
  list(APPEND lines "stage-trace end")
  set(stretches "")
  set(shown_steps "")
  set(step "")
  foreach(line IN LISTS lines)
    if(line MATCHES "${prop_re}")
      list(APPEND props "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
      list(APPEND places "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} x ${CMAKE_MATCH_5} y ${CMAKE_MATCH_6} family ${CMAKE_MATCH_7}")
      list(APPEND states "${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_8}")
      continue()
    endif()
    # A step's lines are complete: check them.
    if(NOT step STREQUAL "")
      set(where "stage ${stage}, stretch ${stretch} (background ${bg}), '${trace}'")
      if(step EQUAL 1)
        if(NOT props STREQUAL "")
          message(FATAL_ERROR "${where}: props before the set-up spawned any: [${props}]")
        endif()
      else()
        if(NOT props STREQUAL "${props_${bg}}")
          message(FATAL_ERROR "${where}: props [${props}], not [${props_${bg}}]")
        endif()
        list(REMOVE_DUPLICATES states)
        if(step EQUAL 2)
          set(want_state "0 0 0")
          set(spawned_at "${places}")
          foreach(p IN LISTS pinned_${bg})
            list(FIND places "${p}" at)
            if(at LESS 0)
              message(FATAL_ERROR "${where}: no prop at [${p}] in [${places}]")
            endif()
          endforeach()
        else()
          set(want_state "1 0 1")
          math(EXPR shown "${shown} + 1")
        endif()
        if(NOT states STREQUAL want_state)
          message(FATAL_ERROR "${where}: routine and disp [${states}], not [${want_state}]")
        endif()
        if(NOT places STREQUAL "${spawned_at}")
          message(FATAL_ERROR "${where}: props at [${places}], spawned at [${spawned_at}]")
        endif()
      endif()
    endif()
    set(props "")
    set(places "")
    set(states "")
    if(line STREQUAL "stage-trace end")
      list(APPEND shown_steps ${shown})
      break()
    endif()
    if(NOT line MATCHES "^stage-trace [0-9]+ step ([0-9]) bg ([0-9]+) ")
      message(FATAL_ERROR "stage ${stage}: '${line}'")
    endif()
    set(trace "${line}")
    set(new_step ${CMAKE_MATCH_1})
    set(bg ${CMAKE_MATCH_2})
    if(NOT DEFINED props_${bg})
      message(FATAL_ERROR "stage ${stage}: no props known for background ${bg}: '${line}'")
    endif()
    if(new_step EQUAL 1)
      if(NOT stretches STREQUAL "")
        list(APPEND shown_steps ${shown})
      endif()
      list(APPEND stretches ${bg})
      list(LENGTH stretches stretch)
      set(shown 0)
      set(spawned_at "")
    elseif(step STREQUAL "" OR NOT (new_step EQUAL next_step OR (new_step EQUAL 3 AND step EQUAL 3)))
      message(FATAL_ERROR "stage ${stage}: step ${new_step} after step '${step}': '${line}'")
    endif()
    set(step ${new_step})
    math(EXPR next_step "${step} + 1")
  endforeach()
  list(LENGTH stretches n)
  if(NOT stretches STREQUAL "${stage};20;${stage}")
    message(FATAL_ERROR "stage ${stage}: the background task ran on [${stretches}], not [${stage};20;${stage}]")
  endif()
  foreach(n IN LISTS shown_steps)
    if(n LESS 50)
      message(FATAL_ERROR "stage ${stage}: the stretches showed their props for [${shown_steps}] steps")
    endif()
  endforeach()
endforeach()

# The props that react to a blow's shake, and the blinking signs.
include(${CMAKE_CURRENT_LIST_DIR}/stage_props_quake.cmake)
