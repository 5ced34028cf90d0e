# A versus match recorded with scripted pads and saved to the card from
# the result page, then
# played back from the card: over the 744 frames after the fight's set-up
# (the round call lets the fight begin at 172) both sides' words are the
# recording's, and the playbacks show the
# recording's picture at the same fight frame.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)
# On the result page (input from 2211) side 0 chooses REPLAY SAVE.
file(WRITE ${WORK}/record.txt "${title_presses}547 0 press right cross\n607 1 press left square\n847 0 release right\n1047 1 release left\n"
  "2215 0 press down\n2217 0 release down cross\n2219 0 press cross\n2221 0 release cross\n")
file(WRITE ${WORK}/idle.txt "${title_presses}")
set(common --headless --test select=11,2 --test round-winner=0 --test fight-digest=744 --save-dir ${WORK}/save)

# Sets <name> to the digest line and <name>_hash to the picture hash (if any).
function(run_koval name)
  execute_process(COMMAND ${KOVAL} ${common} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${ARGN}: exit status ${rc}: ${err}")
  endif()
  if(NOT out MATCHES "fight-digest ([0-9a-f]+) frames 744\n")
    message(FATAL_ERROR "run ${ARGN}: no digest in [${out}]")
  endif()
  set(${name} ${CMAKE_MATCH_1} PARENT_SCOPE)
  string(REGEX MATCH "([0-9a-f]+)\n$" hash "${out}")
  set(${name}_hash ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${name}_out "${out}" PARENT_SCOPE)
endfunction()

# The match is over and saved from the result page (the card screen
# closes at 2264) by frame 2270.
run_koval(recorded --frames 2270 --test mode-menu=versus --input ${WORK}/record.txt --dump-frames 2214
  --dump-dir ${WORK})
if(NOT recorded_out MATCHES "^replay saved\n" OR NOT EXISTS ${WORK}/save/card/replay.bin)
  message(FATAL_ERROR "the recording was not saved: [${recorded_out}]")
endif()
# The result page of the 1:0 match: the heading, WIN left and LOSE right,
# the win counts 1 and 0, the percentages 100 and 0, and both columns of
# CONTINUE, REPLAY SAVE, EXIT; each row lit from its text's first column.
foreach(row "120 129 321" "168 153 343" "216 132 343" "248 86 300" "280 86 300" "312 86 300")
  separate_arguments(row)
  list(GET row 0 y)
  list(GET row 1 want_left)
  list(GET row 2 want_right)
  probe_frame(${WORK}/frame-002214.png left --first-lit ${y} 0 128)
  probe_frame(${WORK}/frame-002214.png right --first-lit ${y} 256 128)
  math(EXPR dl "${left} - ${want_left}")
  math(EXPR dr "${right} - ${want_right}")
  if(dl GREATER 2 OR dl LESS -2 OR dr GREATER 2 OR dr LESS -2)
    message(FATAL_ERROR "result page row at y ${y}: lit from ${left} and ${right}, not ${want_left} and ${want_right}")
  endif()
endforeach()
file(SIZE ${WORK}/save/card/replay.bin size)
if(NOT size EQUAL 29768)
  message(FATAL_ERROR "replay file of ${size} bytes")
endif()
run_koval(played --frames 4000 --test mode-menu=replay --test fight-end --input ${WORK}/idle.txt --hash)
run_koval(again --frames 4000 --test mode-menu=replay --test fight-end --input ${WORK}/idle.txt --hash)
if(NOT played STREQUAL recorded OR NOT again STREQUAL recorded)
  message(FATAL_ERROR "fight words: recorded ${recorded}, played back ${played} and ${again}")
endif()
# The recording, run again to the same fight frame: the playback shows the
# recorded match (its fighters, stage and rules), not another one.
run_koval(shown --frames 4000 --test mode-menu=versus --test fight-end --input ${WORK}/record.txt --hash)
if(NOT played_hash MATCHES "^[0-9a-f]+$" OR NOT played_hash STREQUAL again_hash OR NOT played_hash STREQUAL shown_hash)
  message(FATAL_ERROR "pictures at the same fight frame: recorded ${shown_hash}, played back ${played_hash} and ${again_hash}")
endif()
# The words are really the scripted ones: an idle versus fight differs.
file(REMOVE_RECURSE ${WORK}/save)
run_koval(idle --frames 1500 --test mode-menu=versus --test fight-end --input ${WORK}/idle.txt)
if(idle STREQUAL recorded)
  message(FATAL_ERROR "the scripted fight's words equal an idle fight's: ${idle}")
endif()
