# Normal training worked with the first pad: TRAINING, NORMAL TRAINING,
# DUMMY SETTING with ACTION moved right to CROUCH, back, and NORMAL MODE;
# the dummy then crouches. Start pauses ("1P PAUSE" flashing), and TRAINING
# MENU restarts the round behind the wipe and opens the main menu again on
# NORMAL MODE. The pictures: the pause text shown and, 60 frames later,
# hidden; the main menu over the darkened fight with REPLAY greyed.
include(${CMAKE_CURRENT_LIST_DIR}/menu_run.cmake)

set(script "")
tap(160 down script)
tap(170 down script)
tap(180 cross script)   # TRAINING
tap(260 cross script)   # NORMAL TRAINING
# The main menu takes input once the entrances are over (about 507).
tap(520 down script)
tap(530 down script)    # RECORDING MODE, then REPLAY passed: no recording
tap(550 cross script)   # DUMMY SETTING
tap(580 right script)   # ACTION: CROUCH
tap(600 circle script)
tap(630 up script)      # back on DUMMY SETTING: up passes REPLAY
tap(640 up script)
tap(660 cross script)   # NORMAL MODE
set(pause 880)
tap(${pause} start script)
tap(1000 cross script)  # the pause menu
tap(1010 down script)
tap(1020 cross script)  # TRAINING MENU
math(EXPR shown "${pause} + 11")
math(EXPR hidden "${shown} + 60")
set(menu_shown 1061)
run_menu(training "${script}" 1062 out --test fighters=430 --dump-frames ${shown},${hidden},${menu_shown})

menu_frame("${out}" "mode 7 page 1 step 1 cursor 0 0" 0 opened)
menu_frame("${out}" "mode 7 page 3 step 1" ${opened} dummy_page)
menu_frame("${out}" "training 2 0 1" ${dummy_page} crouch)
menu_frame("${out}" "mode 10 page 0 step 0" ${crouch} started)
menu_frame("${out}" "training 0 7 0" ${crouch} normal_mode)
if(NOT started EQUAL 660 OR NOT normal_mode EQUAL 660)
  message(FATAL_ERROR "NORMAL MODE started at ${started} (mode 0 at ${normal_mode}), not at its press (660)")
endif()
# After the fight begins the dummy has crouched (its state 9), the player
# stands (1).
if(NOT out MATCHES "fighter 0 char 11 rno 4 0 1 [^\n]*\nfighter 1 char 2 rno 4 0 9 ")
  message(FATAL_ERROR "the dummy does not crouch:\n${out}")
endif()
menu_frame("${out}" "mode 10 page 2 step 0" ${started} paused)
if(NOT paused EQUAL ${pause})
  message(FATAL_ERROR "paused at ${paused}, not at the start press (${pause})")
endif()
menu_frame("${out}" "mode 11 page 0" ${paused} reset)
menu_frame("${out}" "mode 7 page 0 step 0" ${reset} again)
menu_frame("${out}" "mode 7 page 1 step 1 cursor 0" ${again} reopened)

# "1P PAUSE" at cell (20, 9): lit from dump x 213 on row 150, then gone.
padded(${shown} s)
padded(${hidden} h)
probe_frame(${WORK}/frame-${s}.png text --first-lit 150 200 200)
probe_frame(${WORK}/frame-${h}.png gone --first-lit 150 200 200)
if(text STREQUAL "" OR text GREATER 240)
  message(FATAL_ERROR "no 1P PAUSE in frame ${shown}: lit from [${text}]")
endif()
if(NOT gone STREQUAL "" AND gone LESS 300)
  message(FATAL_ERROR "1P PAUSE still shown 60 frames later: lit from ${gone}")
endif()

# The main menu: the title on the band, eight rows from x 120 (dump 160),
# REPLAY in grey, RECORDING MODE not.
padded(${menu_shown} m)
probe_frame(${WORK}/frame-${m}.png title --first-lit 52 100 200)
if(title STREQUAL "" OR title LESS 135 OR title GREATER 150)
  message(FATAL_ERROR "no NORMAL TRAINING title: lit from [${title}] on row 52")
endif()
foreach(row_y 122 162 194 234 266 298 330 370)
  probe_frame(${WORK}/frame-${m}.png x --first-lit ${row_y} 100 120)
  if(x STREQUAL "" OR x LESS 160 OR x GREATER 166)
    message(FATAL_ERROR "no menu row on dump row ${row_y}: lit from [${x}]")
  endif()
endforeach()
probe_frame(${WORK}/frame-${m}.png recording --first-lit 162 100 200)
probe_frame(${WORK}/frame-${m}.png replay --first-lit 194 100 200)
if(recording STREQUAL "" OR NOT replay STREQUAL "")
  message(FATAL_ERROR "RECORDING MODE lit from [${recording}], REPLAY from [${replay}]: REPLAY alone is grey")
endif()
message(STATUS "menu ${opened}, crouch ${crouch}, run ${started}, pause ${paused}, restart ${reset}, menu ${reopened}")
