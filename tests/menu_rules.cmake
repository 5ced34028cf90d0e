# The rule pages and the extra options worked with the pads, and the fight
# that follows playing by them. SYSTEM ORIGINAL, rule page 2 reached with
# R1 and JUMP switched off: side 0 holding up in the versus fight never
# jumps, while the same run that leaves JUMP on jumps. EXTRA OPTION page 3
# (reached backwards from page 0) with LIFE GAUGE DISPLAY off: the fight's
# picture lacks the life bar a run that leaves it on shows. A dumped rule
# page shows its rows, values, selector and heading.
include(${CMAKE_CURRENT_LIST_DIR}/menu_run.cmake)

# Taps of `buttons` from frame `f` on, ten frames apart; `f` moves past them.
function(taps f_var buttons count out_var)
  set(f ${${f_var}})
  foreach(i RANGE 1 ${count})
    tap(${f} ${buttons} ${out_var})
    math(EXPR f "${f} + 10")
  endforeach()
  set(${out_var} "${${out_var}}" PARENT_SCOPE)
  set(${f_var} ${f} PARENT_SCOPE)
endfunction()

# Back twice from frame `f`, 80 frames apart, then `ups` taps of up on the
# mode menu and decide: VERSUS.
function(back_to_versus f ups out_var)
  tap(${f} circle ${out_var})
  math(EXPR f "${f} + 80")
  tap(${f} circle ${out_var})
  math(EXPR f "${f} + 80")
  taps(f up ${ups} ${out_var})
  tap(${f} cross ${out_var})
  set(${out_var} "${${out_var}}" PARENT_SCOPE)
endfunction()

# --- The rule set ------------------------------------------------------------

# SYSTEM DIRECTION, SYSTEM ORIGINAL, DIRECTION; two pages on with R1, down
# to JUMP and, when `jump_off`, decide; back twice; VERSUS. Side 0 holds up
# from before the fight lets it move (its fight frame 239, about frame
# 1045 here) to the end.
function(rules_script jump_off out_var)
  set(s "")
  set(f 160)
  taps(f down 3 s)
  tap(${f} cross s)
  tap(260 right s)
  tap(270 down s)
  tap(280 cross s)
  tap(340 r1 s)
  tap(380 r1 s)
  set(f 420)
  taps(f down 2 s)
  if(jump_off)
    tap(450 cross s)
  endif()
  back_to_versus(470 2 s)
  set(${out_var} "${s}960 0 press up\n" PARENT_SCOPE)
endfunction()

set(frames 1080)
rules_script(ON script)
run_menu(rules "${script}" ${frames} out --dump-frames 445)
menu_frame("${out}" "mode 0 page 5 step 3" 0 system)
menu_frame("${out}" "working 1" ${system} original)
menu_frame("${out}" "mode 0 page 18 step 4 cursor 0 0" ${original} first_page)
menu_frame("${out}" "mode 0 page 18 step 4 cursor 2 " ${first_page} on_jump)
menu_frame("${out}" "direction 2 2 0" ${on_jump} jump_off)
menu_frame("${out}" "mode 0 page 5 step 1 cursor 1 " ${jump_off} back)
menu_frame("${out}" "end" ${back} versus)
# The menu task's life ends once; the versus flow's second end of it calls nothing.
string(REGEX MATCHALL "menu [0-9]+ end" ends "${out}")
list(LENGTH ends n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "the menu's life ended ${n} times: ${ends}")
endif()
logged_frame("${out}" fight-log "fight [0-9]+ [0-9]+ stage" fought)
if(out MATCHES "fight-log [0-9]+ state 0 0\\.16 ")
  message(FATAL_ERROR "side 0 jumped with JUMP off")
endif()
message(STATUS "rule pages ${first_page}, JUMP off ${jump_off}, versus ${versus}")

rules_script(OFF script)
run_menu(rules_kept "${script}" ${frames} kept)
if(kept MATCHES "menu [0-9]+ direction ")
  message(FATAL_ERROR "the rule set changed without the decide")
endif()
logged_frame("${kept}" fight-log "state 0 0\\.16 " jumped)

# The dumped rule page 2, its cursor on JUMP: the rule rows and their
# values in the labels' white, JUMP's row in the cursor's yellow, the
# selector's words, the page heading in yellow at the top right.
set(page ${WORK}/frame-000445.png)
set(white e2e2e2)
set(yellow e6e700)
expect_runs(rules 445 24 ${yellow} "PAGE 3 heading")
foreach(y 72 104 168 200)
  expect_runs(rules 445 ${y} ${white} "white rule row")
  probe_frame(${page} lit --find-row ${y} ${yellow})
  if(NOT lit STREQUAL "")
    message(FATAL_ERROR "the row at ${y} lit off the cursor: [${lit}]")
  endif()
endforeach()
expect_runs(rules 445 136 ${yellow} "yellow JUMP row")
expect_runs(rules 445 232 ${white} "selector's words")
# The values' column, right of the labels' dots.
probe_frame(${page} value --find-row 104 ${white})
if(NOT value MATCHES " 391")
  message(FATAL_ERROR "no value right of BACK DASH: [${value}]")
endif()

# --- The extra options ------------------------------------------------------

# OPTION, EXTRA OPTION, one page back to page 3, down to LIFE GAUGE DISPLAY
# and, when `bars_off`, decide; back twice; VERSUS.
function(extra_script bars_off out_var)
  set(s "")
  set(f 160)
  taps(f down 5 s)
  tap(${f} cross s)
  tap(260 up s)
  tap(270 up s)
  tap(280 cross s)
  tap(340 l1 s)
  tap(380 down s)
  if(bars_off)
    tap(390 cross s)
  endif()
  back_to_versus(410 4 s)
  set(${out_var} "${s}" PARENT_SCOPE)
endfunction()

# The life bars show from about frame 890 on.
set(shown 920)
math(EXPR length "${shown} + 1")
extra_script(ON script)
padded(${shown} n)
run_menu(extra "${script}" ${length} extra --dump-frames ${shown})
menu_frame("${extra}" "mode 0 page 14 step 4" 0 extra_page)
menu_frame("${extra}" "set1 extra_option\\.3\\.1 0" ${extra_page} bars_off)
menu_frame("${extra}" "end" ${bars_off} extra_versus)
probe_frame(${WORK}/frame-${n}.png without 133 40)
extra_script(OFF script)
run_menu(extra_kept "${script}" ${length} ignored --dump-frames ${shown})
probe_frame(${WORK}/frame-${n}.png with 133 40)
if(NOT with STREQUAL "fedc28" OR without STREQUAL "fedc28")
  message(FATAL_ERROR "side 0's life bar pixel: [${with}] with the display on, [${without}] with it off")
endif()
