# The real loop for 600 frames, cleared to a colour: the dumped frame shows
# it (the lowest red bit is never written), two runs print the same picture
# hash and a run one frame longer prints another.
set(args --headless --test clear-colour=0xFF2141C1 --dump-dir ${WORK}/dump --save-dir ${WORK}/save --hash)
foreach(run 600 600 601)
  execute_process(COMMAND ${KOVAL} ${args} --frames ${run} --dump-frames 599
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run of ${run} frames: exit status ${rc}: ${err}")
  endif()
  string(STRIP "${out}" out)
  string(REGEX REPLACE ".*\n" "" hash "${out}")
  if(NOT hash MATCHES "^[0-9a-f]+$")
    message(FATAL_ERROR "run of ${run} frames printed no hash: [${out}]")
  endif()
  list(APPEND hashes ${hash})
endforeach()
list(GET hashes 0 h600)
list(GET hashes 1 h600again)
list(GET hashes 2 h601)
if(NOT h600 STREQUAL h600again OR h600 STREQUAL h601)
  message(FATAL_ERROR "hashes of 600, 600 and 601 frames: ${hashes}")
endif()
execute_process(COMMAND ${PROBE} ${WORK}/dump/frame-000599.png 0 0 511 447 200 100
  RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
if(NOT rc EQUAL 0 OR NOT probe STREQUAL "512x448\n2041c1\n2041c1\n2041c1\n")
  message(FATAL_ERROR "dumped frame: [${probe}]")
endif()
