# The pause menu of a versus fight worked with the first pad: start pauses,
# decide opens the menu, EXIT asks with NO chosen, left and decide answer
# YES, and the soft reset ends the menu task; a start press at the title
# that follows brings the mode menu back. The pictures: the first pause
# screen (its two lines and the decide button's picture over the dark
# panel) and the menu's three labels.
include(${CMAKE_CURRENT_LIST_DIR}/menu_run.cmake)

# The round has been called by frame 700.
set(pause "700 0 press start\n702 0 release start\n")
tap(730 cross pause)   # the menu
tap(760 down pause)
tap(770 down pause)
tap(780 cross pause)   # EXIT
tap(800 left pause)    # YES
tap(810 cross pause)
tap(950 start pause)   # at the title
set(before 690)
set(first_screen 715)
set(shown_menu 750)
run_menu(pause "${pause}" 980 out --test mode-menu=versus --test no-entrances
  --dump-frames ${before},${first_screen},${shown_menu})

# Each line after the one before: paused, the menu, the question on NO,
# YES, the task's end, the mode menu.
set(at 699)
set(frames)
foreach(line "mode 1 page 1 step 0 cursor 0 0" "mode 1 page 1 step 2 cursor 0 0" "mode 1 page 1 step 3 cursor 1 0"
             "mode 1 page 1 step 3 cursor 0 0" "end" "mode 0 page 1 step 0")
  menu_frame("${out}" "${line}" ${at} at)
  list(APPEND frames ${at})
endforeach()
if(out MATCHES "menu [0-9]+ mode 1 page 1 step 99")
  message(FATAL_ERROR "the pause ended by start before the quit")
endif()

# Where the lit text of a cell row starts inside the panel (dump x 165 on):
# cell column c is dump x 4c/3.
function(expect_text_from frame y low high what)
  padded(${frame} n)
  probe_frame(${WORK}/frame-${n}.png x --first-lit ${y} 165 200)
  if(x STREQUAL "" OR x LESS ${low} OR x GREATER ${high})
    message(FATAL_ERROR "${what}: lit from [${x}] on row ${y} of frame ${frame}, not ${low}..${high}")
  endif()
endfunction()

expect_text_from(${first_screen} 201 180 186 "PRESS   BUTTON (cell 17)")
expect_text_from(${first_screen} 232 190 198 "TO PAUSE MENU (cell 18)")
expect_runs(pause ${first_screen} 197 3060ff "decide button's picture")
# The panel darkens the fight behind it.
padded(${before} b)
padded(${first_screen} f)
probe_frame(${WORK}/frame-${b}.png open 200 180)
probe_frame(${WORK}/frame-${f}.png dimmed 200 180)
math(EXPR dimmed_sum "(0x${dimmed} >> 16 & 255) + (0x${dimmed} >> 8 & 255) + (0x${dimmed} & 255)")
math(EXPR open_sum "(0x${open} >> 16 & 255) + (0x${open} >> 8 & 255) + (0x${open} & 255)")
if(NOT dimmed_sum LESS open_sum)
  message(FATAL_ERROR "no dark panel: ${open} before the pause, ${dimmed} in it")
endif()

expect_text_from(${shown_menu} 201 210 217 "CONTINUE (cell 20)")
expect_text_from(${shown_menu} 232 168 175 "CHARACTER CHANGE (cell 16)")
expect_text_from(${shown_menu} 264 232 239 "EXIT (cell 22)")
message(STATUS "pause, menu, question, YES, end, mode menu at ${frames}")
