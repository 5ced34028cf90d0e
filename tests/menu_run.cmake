# The helpers of the menu runs: a scripted run after the title with the
# menu log, lines in their order, the frame of a logged line, taps, and
# colour runs in a dump.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

function(run_menu name script frames out_var)
  # The fights after the menus come by the quick select, unless the
  # caller chose, or the including script wants the select screen
  # (NO_QUICK_SELECT).
  set(quick --test select=11,2)
  if("${ARGN}" MATCHES "select=" OR NO_QUICK_SELECT)
    set(quick)
  endif()
  file(WRITE ${WORK}/${name}.txt "${title_presses}${script}")
  execute_process(COMMAND ${KOVAL} --headless --frames ${frames} --test menu-log --test fight-log ${quick} ${ARGN}
    --input ${WORK}/${name}.txt --save-dir ${WORK}/${name} --dump-dir ${WORK}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: exit status ${rc}: ${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# `text` must hold the further arguments in their order.
function(expect_in_order name text)
  set(at 0)
  foreach(want ${ARGN})
    string(SUBSTRING "${text}" ${at} -1 rest)
    string(FIND "${rest}" "${want}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${name}: no '${want}' after offset ${at} in:\n${text}")
    endif()
    math(EXPR at "${at} + ${found}")
  endforeach()
endfunction()

# The frame of the first menu-log line matching `pattern` after frame `after`.
function(menu_frame text pattern after out_var)
  string(REGEX MATCHALL "menu [0-9]+ ${pattern}" lines "${text}")
  foreach(line ${lines})
    string(REGEX MATCH "^menu ([0-9]+)" ignored "${line}")
    if(CMAKE_MATCH_1 GREATER after)
      set(${out_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no [menu F ${pattern}] after ${after} in:\n${text}")
endfunction()

# A press of `buttons` at frame `f`, released two frames later, on port 0
# or on the port given after `out_var`.
function(tap f buttons out_var)
  set(port 0)
  if(ARGC GREATER 3)
    set(port ${ARGV3})
  endif()
  math(EXPR r "${f} + 2")
  set(${out_var} "${${out_var}}${f} ${port} press ${buttons}\n${r} ${port} release ${buttons}\n" PARENT_SCOPE)
endfunction()

# Colour runs of `colour` starting along row `y` of dumped frame `frame`;
# fails when there are none.
function(expect_runs name frame y colour what)
  padded(${frame} n)
  probe_frame(${WORK}/frame-${n}.png runs --find-row ${y} ${colour})
  if(runs STREQUAL "")
    message(FATAL_ERROR "${name}: no ${what} (${colour} along row ${y} of frame ${frame})")
  endif()
endfunction()

