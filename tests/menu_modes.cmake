# The mode menu worked with the pads after the title: down twice and
# decide opens the training choice, cancel comes back to the mode menu
# with the cursor on TRAINING, up twice and decide starts arcade and the
# fight follows. With port 1 empty, one down goes from ARCADE straight to
# TRAINING, and SELECT GAME's OK leaves the program (status 0) before the
# run's last frame. The pictures: the mode menu's labels with the cursor
# row highlighted over the menu frame's band, and the quit confirmation.
include(${CMAKE_CURRENT_LIST_DIR}/menu_run.cmake)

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

# Colour runs of `colour` starting along row `y` of dumped frame `frame`;
# fails when there are none.
function(expect_runs name frame y colour what)
  padded(${frame} n)
  probe_frame(${WORK}/frame-${n}.png runs --find-row ${y} ${colour})
  if(runs STREQUAL "")
    message(FATAL_ERROR "${name}: no ${what} (${colour} along row ${y} of frame ${frame})")
  endif()
endfunction()

# The mode menu 45 frames after its first step, when the last label has
# stopped: ARCADE in the cursor's yellow, VERSUS (and the rows below) in
# the labels' grey-white, all on the menu frame's blue band.
math(EXPR shown "${first} + 45")
math(EXPR length "${shown} + 1")
run_menu(modes "${modes}" ${length} ignored --dump-frames ${shown})
expect_runs(modes ${shown} 72 e0e207 "yellow ARCADE row")
expect_runs(modes ${shown} 102 dcdee2 "white VERSUS row")
expect_runs(modes ${shown} 263 dcdee2 "white SELECT GAME row")
padded(${shown} n)
probe_frame(${WORK}/frame-${n}.png highlight --find-row 102 e0e207)
probe_frame(${WORK}/frame-${n}.png band 400 300)
if(NOT highlight STREQUAL "" OR NOT band STREQUAL "101e3c")
  message(FATAL_ERROR "VERSUS highlighted [${highlight}] or the band not blue [${band}]")
endif()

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

# The question shown: its first and last lines in the message grey over the
# dark window, the cross and circle pictures in front of them.
math(EXPR shown "${asking} + 15")
math(EXPR length "${shown} + 1")
run_menu(alone "${alone}" ${length} ignored --dump-frames ${shown})
expect_runs(quit ${shown} 344 96999c "first line of the question")
expect_runs(quit ${shown} 376 96999c "OK / CANCEL line")
expect_runs(quit ${shown} 240 2042b1 "cross picture")
expect_runs(quit ${shown} 240 b02121 "circle picture")
