# The round call, the knockout message and the victory mark of a versus
# round that side 0 wins with the test option's killing hit; a second run
# dumps the frames the first run's log names (fight frame F is dump
# F + dump_offset). Included by round_presentation_run.cmake.

run_versus_fight("" 1043 out --test round-winner=0 --test fight-log)
logged_frame("${out}" fight-log "round-call 1\n" called)
logged_frame("${out}" fight-log "fight-begins 1\n" begun)
logged_frame("${out}" fight-log "round 1 knockout winner 0\n" knocked_out)
logged_frame("${out}" fight-log "message 0\n" message)
logged_frame("${out}" fight-log "mark 0 0 [0-9]+\n" marked)
if(NOT called LESS begun OR NOT begun LESS knocked_out OR NOT knocked_out LESS message OR NOT message LESS marked)
  message(FATAL_ERROR "call ${called}, fight ${begun}, knockout ${knocked_out}, message ${message}, mark ${marked}")
endif()
# The other whole-program tests script their fights after the round call:
# they count on it ending on fight frame 171, the fighters free to move
# from 172.
if(NOT begun EQUAL 171)
  message(FATAL_ERROR "the round call let the fight begin on fight frame ${begun}, not 171")
endif()

math(EXPR call_dump "${called} + 20 + ${dump_offset}")
math(EXPR before_dump "${knocked_out} - 10 + ${dump_offset}")
math(EXPR message_dump "${message} + 30 + ${dump_offset}")
math(EXPR mark_dump "${marked} + 5 + ${dump_offset}")
math(EXPR frames "${mark_dump} + 1")
run_versus_fight("" ${frames} ignored --test round-winner=0
  --dump-frames ${call_dump},${before_dump},${message_dump},${mark_dump} --dump-dir ${WORK}/call)
foreach(name call before message mark)
  padded(${${name}_dump} padded_name)
  set(${name}_png ${WORK}/call/frame-${padded_name}.png)
endforeach()

# 20 frames into the call the word ROUND stands across the picture's centre
# row in the call's colour (palette 82); before the knockout it is gone.
probe_frame(${call_png} round_runs --find-row 190 f80000)
probe_frame(${before_png} later_runs --find-row 190 f80000)
string(REPLACE " " ";" round_runs "${round_runs}")
list(LENGTH round_runs round_count)
if(round_count LESS 4 OR NOT later_runs STREQUAL "")
  message(FATAL_ERROR "the round call's colour on the centre row: [${round_runs}] in dump ${call_dump}, "
    "[${later_runs}] in dump ${before_dump}")
endif()

# The knockout message's block in its held colour (sheet palette 20).
probe_frame(${message_png} shown --count fe8c00)
probe_frame(${before_png} not_yet --count fe8c00)
if(shown LESS 1000 OR NOT not_yet EQUAL 0)
  message(FATAL_ERROR "the knockout message's colour: ${not_yet} pixels before the knockout, ${shown} after it")
endif()

# Side 0's first mark cell (cell 19, 4 of the head-up display) shows the
# round's mark once the victory mark has handed it over.
execute_process(COMMAND ${PROBE} ${before_png} 206 68 213 72 220 76 OUTPUT_VARIABLE cell_before)
execute_process(COMMAND ${PROBE} ${mark_png} 206 68 213 72 220 76 OUTPUT_VARIABLE cell_after)
if(cell_before STREQUAL cell_after)
  message(FATAL_ERROR "side 0's mark cell before the knockout and after the mark: [${cell_before}]")
endif()
