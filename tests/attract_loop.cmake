# The program boots on the demo disc and, left alone, runs the attract loop:
# frames dumped in the maker logo, the title, the first demonstration and
# the second ranking differ, each on its own screen's backdrop (the
# demonstration's is its stage's sky). Each of the
# two demonstrations sets up a fight of its own, the second before frame
# 2,402.
execute_process(COMMAND ${KOVAL} --headless --frames 2432 --test fight-log --dump-frames 62,602,1202,2402
  --dump-dir ${WORK} --save-dir ${WORK}/save RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "attract run: exit status ${rc}: ${err}")
endif()
string(REGEX MATCHALL "fight-log [0-9]+ fight [0-9]+ [0-9]+ stage [0-9]+" fights "${out}")
if(NOT fights MATCHES "^fight-log [0-9]+ fight 0 1 stage 2;fight-log [0-9]+ fight 2 3 stage 2$")
  message(FATAL_ERROR "the attract run's fights: ${fights}")
endif()
set(hashes "")
foreach(frame 000062 000602 001202 002402)
  file(SHA256 ${WORK}/frame-${frame}.png h)
  list(APPEND hashes ${h})
endforeach()
list(REMOVE_DUPLICATES hashes)
list(LENGTH hashes distinct)
if(distinct LESS 3)
  message(FATAL_ERROR "only ${distinct} of the four attract pictures differ")
endif()
set(backdrops "")
foreach(frame 000062 000602 001202 002402)
  execute_process(COMMAND ${PROBE} ${WORK}/frame-${frame}.png 10 10 RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
  string(REGEX REPLACE ".*\n([0-9a-f]+)\n$" "\\1" colour "${probe}")
  list(APPEND backdrops ${colour})
endforeach()
if(NOT backdrops STREQUAL "102060;601010;4888d8;402060")
  message(FATAL_ERROR "backdrops of logo, title, demonstration, ranking: ${backdrops}")
endif()
