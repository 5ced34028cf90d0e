# The mode menu worked with the pads after the title: down twice and
# decide opens the training choice, cancel comes back to the mode menu
# with the cursor on TRAINING, up twice and decide starts arcade and the
# fight follows. With port 1 empty, one down goes from ARCADE straight to
# TRAINING, and SELECT GAME's OK leaves the program (status 0) before the
# run's last frame. The pictures: the mode menu's labels with the cursor
# row highlighted over the menu frame's band, and the quit confirmation.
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

set(modes "")
tap(160 down modes)
tap(170 down modes)
tap(180 cross modes)
tap(260 circle modes)
tap(330 up modes)
tap(340 up modes)
tap(350 cross modes)
run_menu(modes "${modes}" 700 out)
menu_frame("${out}" "mode 0 page 1 step 0 cursor 0 0" 0 first)
menu_frame("${out}" "mode 0 page 1 step 3 cursor 2 0" ${first} down)
menu_frame("${out}" "mode 0 page 4 step 0" ${down} training)
menu_frame("${out}" "io 0x0200" ${training} cancelled)
menu_frame("${out}" "mode 0 page 1 step 1 cursor 2 0" ${cancelled} back)
menu_frame("${out}" "mode 5 page 1 step 3 cursor 0 0" ${back} arcade)
menu_frame("${out}" "end" ${arcade} ended)
logged_frame("${out}" fight-log "fight [0-9]+ [0-9]+ stage" fought)
message(STATUS "mode menu ${first}, training ${training}, back ${back}, arcade ${arcade}, fight")

# Port 1 empty: VERSUS is passed over; up twice from TRAINING reaches
# SELECT GAME, whose OK quits.
set(alone "100 1 disconnect\n")
tap(160 down alone)
tap(170 up alone)
tap(180 up alone)
tap(190 cross alone)
tap(250 cross alone)
run_menu(alone "${alone}" 2000 quit)
menu_frame("${quit}" "mode 0 page 1 step 3 cursor 2 0" 0 skipped)
menu_frame("${quit}" "mode 0 page 1 step 3 cursor 6 0" ${skipped} select_game)
menu_frame("${quit}" "mode 0 page 8 step 3" ${select_game} asking)
menu_frame("${quit}" "mode 0 page 8 step 11" ${asking} leaving)
if(leaving GREATER 1900)
  message(FATAL_ERROR "the quit came only at ${leaving}")
endif()
