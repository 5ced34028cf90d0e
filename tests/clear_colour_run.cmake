# A headless run cleared to a colour: the dumped frame shows it (the lowest
# red bit is never written), and two runs print the same picture hash.
set(args --headless --frames 10 --test clear-colour=0xFF2141C1 --dump-frames 9 --dump-dir ${WORK}/dump
  --save-dir ${WORK}/save --hash)
file(REMOVE_RECURSE ${WORK})
foreach(run 1 2)
  execute_process(COMMAND ${KOVAL} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run}: exit status ${rc}: ${err}")
  endif()
  string(STRIP "${out}" out)
  string(REGEX REPLACE ".*\n" "" hash${run} "${out}")
endforeach()
if(NOT hash1 MATCHES "^[0-9a-f]+$" OR NOT hash1 STREQUAL hash2)
  message(FATAL_ERROR "hashes differ or are missing: [${hash1}] [${hash2}]")
endif()
execute_process(COMMAND ${PROBE} ${WORK}/dump/frame-000009.png 0 0 511 447 200 100
  RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
if(NOT rc EQUAL 0 OR NOT probe STREQUAL "512x448\n2041c1\n2041c1\n2041c1\n")
  message(FATAL_ERROR "dumped frame: [${probe}]")
endif()
