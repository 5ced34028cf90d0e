# The option pages worked with the pads, each change in settings set 1 in
# the frame of its press: TIME LIMIT to no limit on GAME OPTION; on BUTTON
# CONFIG. side 1 steps its first button and both sides switch VIBRATION
# on, which the pad without motors (port 1) cannot keep; on SCREEN ADJUST
# X POSITION three steps right and X RANGE three steps left, which narrows
# the shown picture to 94 % of its width about its centre.
include(${CMAKE_CURRENT_LIST_DIR}/menu_run.cmake)

set(opts "100 1 disconnect\n104 1 vibration none\n108 1 connect\n")
foreach(f 160 170 180 190 200)
  tap(${f} down opts)
endforeach()
tap(210 cross opts)       # OPTION
tap(270 cross opts)       # GAME OPTION
tap(350 down opts)
tap(360 right opts)       # TIME LIMIT: no limit
tap(370 circle opts)
tap(440 down opts)
tap(450 cross opts)       # BUTTON CONFIG.
tap(540 right opts 1)     # side 1's BUTTON 1
foreach(f 550 560 570 580 590 600 610 620)
  tap(${f} down opts)
  math(EXPR g "${f} + 5")
  tap(${g} down opts 1)
endforeach()
tap(630 right opts)       # VIBRATION ON, both sides
tap(635 right opts 1)
tap(660 circle opts 1)
tap(720 down opts)
tap(730 cross opts)       # SCREEN ADJUST
foreach(f 800 810 820)
  tap(${f} right opts)    # X POSITION
endforeach()
tap(830 down opts)
tap(840 down opts)
foreach(f 850 860 870)
  tap(${f} left opts)     # X RANGE
endforeach()
set(config_shown 645)
set(before 845)
set(after 880)
run_menu(options "${opts}" 881 out --dump-frames ${config_shown},${before},${after})

# Each change in set 1 in the frame of its press; port 1's pad has no
# motors, so its VIBRATION ON never reaches the set.
menu_frame("${out}" "set1 Time_Limit -1" 0 limit)
menu_frame("${out}" "set1 Pad_Infor.1.Shot.0 1" ${limit} button)
menu_frame("${out}" "set1 Pad_Infor.0.Vibration 1" ${button} vibration)
menu_frame("${out}" "set1 Adjust_X 6" ${vibration} moved)
menu_frame("${out}" "set1 Screen_Size 96" ${moved} narrowed)
if(NOT limit EQUAL 360 OR NOT button EQUAL 540 OR NOT vibration EQUAL 630 OR NOT moved EQUAL 820
   OR NOT narrowed EQUAL 870)
  message(FATAL_ERROR "changes not in their press frames: ${limit} ${button} ${vibration} ${moved} ${narrowed}")
endif()
if(out MATCHES "set1 Pad_Infor.1.Vibration")
  message(FATAL_ERROR "VIBRATION came on for the pad without motors")
endif()

# The button configuration: two columns, the heading and eleven rows each,
# lit from the same column on every row.
padded(${config_shown} n)
foreach(y 40 72 104 136 168 200 232 264 296 328 360 392)
  probe_frame(${WORK}/frame-${n}.png left --first-lit ${y} 0 128)
  probe_frame(${WORK}/frame-${n}.png right --first-lit ${y} 200 128)
  if(NOT left MATCHES "^2[0-6]$" OR NOT right MATCHES "^2(7[6-9]|8[0-2])$")
    message(FATAL_ERROR "button configuration row at y ${y}: columns lit from [${left}] and [${right}]")
  endif()
endforeach()

# X RANGE 94: the band that filled the width now leaves black at both
# edges, 481 of 512 columns about the centre, and a label's first lit
# column has moved towards the centre by the same ratio.
set(band 3c1414)
padded(${before} b)
padded(${after} a)
probe_frame(${WORK}/frame-${b}.png left_before 4 300)
probe_frame(${WORK}/frame-${b}.png right_before 508 300)
probe_frame(${WORK}/frame-${a}.png band_start --find-row 300 ${band})
probe_frame(${WORK}/frame-${a}.png black_starts --find-row 300 000000)
probe_frame(${WORK}/frame-${b}.png label_before --first-lit 72 0 128)
probe_frame(${WORK}/frame-${a}.png label_after --first-lit 72 0 128)
math(EXPR expected "256 - ((256 - ${label_before}) * 94 + 50) / 100")
math(EXPR off "${label_after} - ${expected}")
if(NOT left_before STREQUAL "${band}" OR NOT right_before STREQUAL "${band}" OR NOT black_starts MATCHES "^0 49[5-7]$" OR NOT band_start MATCHES "^1[4-6]$"
   OR off GREATER 1 OR off LESS -1)
  message(FATAL_ERROR "X RANGE 94: edges before [${left_before}] [${right_before}], band from [${band_start}], "
    "black from [${black_starts}], label column ${label_before} -> ${label_after} (expected ${expected})")
endif()
message(STATUS "options: changes at ${limit} ${button} ${vibration} ${moved} ${narrowed}; label ${label_before} -> ${label_after}")
