# The option pages worked with the pads, each change in settings set 1 in
# the frame of its press: TIME LIMIT to no limit on GAME OPTION; on BUTTON
# CONFIG. side 1 steps its first button and both sides switch VIBRATION
# on, which the pad without motors (port 1) cannot keep; on SCREEN ADJUST
# X POSITION three steps right, which moves the shown picture right, X
# RANGE three steps left, which narrows it to 94 % of its width about its
# centre, and Y POSITION two steps down, which moves it down.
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
tap(880 up opts)
tap(890 right opts)       # Y POSITION
tap(900 right opts)
set(config_shown 645)
set(unmoved 795)
set(before 845)
set(after 880)
set(lowered 915)
run_menu(options "${opts}" 916 out --dump-frames ${config_shown},${unmoved},${before},${after},${lowered})

# Each change in set 1 in the frame of its press; port 1's pad has no
# motors, so its VIBRATION ON never reaches the set.
menu_frame("${out}" "set1 Time_Limit -1" 0 limit)
menu_frame("${out}" "set1 Pad_Infor.1.Shot.0 1" ${limit} button)
menu_frame("${out}" "set1 Pad_Infor.0.Vibration 1" ${button} vibration)
menu_frame("${out}" "set1 Adjust_X 6" ${vibration} moved)
menu_frame("${out}" "set1 Screen_Size 96" ${moved} narrowed)
menu_frame("${out}" "set1 Adjust_Y 4" ${narrowed} down)
if(NOT limit EQUAL 360 OR NOT button EQUAL 540 OR NOT vibration EQUAL 630 OR NOT moved EQUAL 820
   OR NOT narrowed EQUAL 870 OR NOT down EQUAL 900)
  message(FATAL_ERROR "changes not in their press frames: ${limit} ${button} ${vibration} ${moved} ${narrowed} ${down}")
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

# X POSITION 6: 24 video clocks, 4.8 pixels of 5 clocks, so the band
# that filled the width starts 5 columns in, black before it, and a
# label's first lit column has moved as far.
set(band 3c1414)
padded(${unmoved} u)
padded(${before} b)
padded(${after} a)
padded(${lowered} l)
probe_frame(${WORK}/frame-${u}.png left_unmoved 0 300)
probe_frame(${WORK}/frame-${u}.png right_unmoved 511 300)
probe_frame(${WORK}/frame-${b}.png band_moved --find-row 300 ${band})
probe_frame(${WORK}/frame-${b}.png black_moved --find-row 300 000000)
probe_frame(${WORK}/frame-${u}.png label_unmoved --first-lit 72 0 128)
probe_frame(${WORK}/frame-${b}.png label_moved --first-lit 72 0 128)
math(EXPR label_want "${label_unmoved} + 5")
if(NOT left_unmoved STREQUAL "${band}" OR NOT right_unmoved STREQUAL "${band}" OR NOT band_moved STREQUAL "5"
   OR NOT black_moved STREQUAL "0" OR NOT label_moved EQUAL label_want)
  message(FATAL_ERROR "X POSITION 6: edges before [${left_unmoved}] [${right_unmoved}], band from [${band_moved}], "
    "black from [${black_moved}], label column ${label_unmoved} -> ${label_moved} (expected ${label_want})")
endif()

# X RANGE 94 on top: 481 of the 512 columns about the centre, moved 5 to
# the right, black at both edges, and the label's first lit column moved
# towards the centre by the same ratio.
probe_frame(${WORK}/frame-${a}.png band_start --find-row 300 ${band})
probe_frame(${WORK}/frame-${a}.png black_starts --find-row 300 000000)
probe_frame(${WORK}/frame-${a}.png label_after --first-lit 72 0 128)
math(EXPR expected "5 + 256 - ((256 - ${label_unmoved}) * 94 + 50) / 100")
math(EXPR off "${label_after} - ${expected}")
if(NOT black_starts MATCHES "^0 50[0-2]$" OR NOT band_start MATCHES "^(19|20|21)$" OR off GREATER 1 OR off LESS -1)
  message(FATAL_ERROR "X RANGE 94: band from [${band_start}], black from [${black_starts}], "
    "label column ${label_unmoved} -> ${label_after} (expected ${expected})")
endif()

# Y POSITION 4: 4 lines, 4 rows; the band's top edge down the middle
# column moves down as far.
function(band_top file out_var)
  set(points)
  foreach(y RANGE 30 80)
    list(APPEND points 256 ${y})
  endforeach()
  execute_process(COMMAND ${PROBE} ${file} ${points} RESULT_VARIABLE rc OUTPUT_VARIABLE probed)
  string(REGEX MATCHALL "[0-9a-f]+\n" colours "${probed}")
  list(REMOVE_AT colours 0)
  set(y 30)
  foreach(c ${colours})
    if(NOT c STREQUAL "000000\n")
      set(${out_var} ${y} PARENT_SCOPE)
      return()
    endif()
    math(EXPR y "${y} + 1")
  endforeach()
  message(FATAL_ERROR "${file}: no band down column 256 from row 30 [${rc}] [${probed}]")
endfunction()
band_top(${WORK}/frame-${a}.png top_before)
band_top(${WORK}/frame-${l}.png top_after)
math(EXPR top_want "${top_before} + 4")
if(NOT top_after EQUAL top_want)
  message(FATAL_ERROR "Y POSITION 4: the band's top edge at row ${top_before}, then ${top_after} (expected ${top_want})")
endif()
message(STATUS "options: changes at ${limit} ${button} ${vibration} ${moved} ${narrowed} ${down}; "
  "label ${label_unmoved} -> ${label_moved} -> ${label_after}; band top ${top_before} -> ${top_after}")
