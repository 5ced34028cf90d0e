# What the menu runs share: a headless run of an input script that starts
# with the title's presses, with the menu and fight logs; the frames of
# menu-log lines; taps of buttons.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

function(run_menu name script frames out_var)
  file(WRITE ${WORK}/${name}.txt "${title_presses}${script}")
  execute_process(COMMAND ${KOVAL} --headless --frames ${frames} --test menu-log --test fight-log ${ARGN}
    --input ${WORK}/${name}.txt --save-dir ${WORK}/${name} --dump-dir ${WORK}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: exit status ${rc}: ${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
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

# A press of `buttons` on port 0 at frame `f`, released two frames later.
function(tap f buttons out_var)
  math(EXPR r "${f} + 2")
  set(${out_var} "${${out_var}}${f} 0 press ${buttons}\n${r} 0 release ${buttons}\n" PARENT_SCOPE)
endfunction()
