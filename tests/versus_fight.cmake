# A fight on the demo disc played from an input script: start is pressed
# through the title and the mode menu (arcade, or the mode a
# "--test mode-menu=" argument names). A script's frames count from the
# program's start, start-up's VSyncs (the system sound bank's read and
# transfer), the maker logo's reads of the in-memory tunes and of its
# picture file and the title after start's read of the title's included: in a
# versus fight the fight's first frame as fight-digest counts it is the
# script's frame 346, so script frame n is fight frame n - 345
# (script_offset), and a frame's picture is the one shown (dumped) in the
# frame after it: fight frame F is dump F + 346 (dump_offset).
set(script_offset 345)
math(EXPR dump_offset "${script_offset} + 1")

# An input script's header and the presses through the title and the
# mode menu, which every fight's script starts with: the second comes 2
# VSyncs after the two pictures' reads, so that the menu and select see
# the same frames as when no picture was read.
set(title_presses "koval-input 1
23 0 press start
25 0 release start
85 0 press start
87 0 release start
")

# Runs `frames` frames headless with the script's `moves` (lines
# "FRAME SIDE press|release BUTTONS") and the extra arguments; the
# program's output goes to `out_var`. The first round starts without the
# staged entrances, so the frames above hold for every pair of fighters,
# unless the including script sets STAGED_ENTRANCES.
function(run_fight_script moves frames out_var)
  set(entrances --test no-entrances)
  if(STAGED_ENTRANCES)
    set(entrances)
  endif()
  # The mode menu waits for the pads: arcade unless the caller chose.
  set(mode --test mode-menu=arcade)
  if("${ARGN}" MATCHES "mode-menu=")
    set(mode)
  endif()
  # The quick select keeps the fight's frames: the stand-in's picks
  # without the select screen, unless the caller chose them.
  set(quick --test select=11,2)
  if("${ARGN}" MATCHES "select=")
    set(quick)
  endif()
  file(WRITE ${WORK}/moves.txt "${title_presses}${moves}")
  execute_process(COMMAND ${KOVAL} --headless --frames ${frames} ${entrances} ${mode} ${quick} ${ARGN}
    --input ${WORK}/moves.txt --save-dir ${WORK}/save
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "exit status ${rc}: ${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# run_fight_script with the mode menu choosing versus.
function(run_versus_fight moves frames out_var)
  run_fight_script("${moves}" ${frames} out --test mode-menu=versus ${ARGN})
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# The frame F of the first line "LOG F EVENT" in `text` (LOG fight-log or
# effect-log, EVENT a pattern); a text without one fails the test.
function(logged_frame text log event out_var)
  if(NOT text MATCHES "${log} ([0-9]+) ${event}")
    string(REPLACE "\n" "" line "${log} F ${event}")
    message(FATAL_ERROR "no [${line}] in:\n${text}")
  endif()
  set(${out_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# The name part of dumped frame n: six digits.
function(padded n out_var)
  string(LENGTH "${n}" len)
  math(EXPR zeros "6 - ${len}")
  string(REPEAT "0" ${zeros} pad)
  set(${out_var} "${pad}${n}" PARENT_SCOPE)
endfunction()

# Runs the probe on a dumped frame with the arguments; its answer's
# second line goes to `out_var`.
function(probe_frame file out_var)
  execute_process(COMMAND ${PROBE} ${file} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE probed)
  if(NOT rc EQUAL 0 OR NOT probed MATCHES "^[0-9]+x[0-9]+\n([^\n]*)\n")
    message(FATAL_ERROR "${file}: the probe answered ${rc} [${probed}]")
  endif()
  set(${out_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
