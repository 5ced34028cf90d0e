# The program boots on the demo disc and, left alone, runs the attract loop:
# frames dumped in the maker logo, the title, the first demonstration and
# the second ranking differ, each showing its own screen (the still logo,
# the title card, the demonstration stage's sky, the ranking's backdrop).
# Each of the two demonstrations sets up a fight of its own, the second
# before frame 4,560.
execute_process(COMMAND ${KOVAL} --headless --frames 4590 --test fight-log --dump-frames 280,2760,3200,4560
  --dump-dir ${WORK} --save-dir ${WORK}/save RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "attract run: exit status ${rc}: ${err}")
endif()
string(REGEX MATCHALL "fight-log [0-9]+ fight [0-9]+ [0-9]+ stage [0-9]+" fights "${out}")
if(NOT fights MATCHES "^fight-log [0-9]+ fight 0 1 stage 2;fight-log [0-9]+ fight 2 3 stage 2$")
  message(FATAL_ERROR "the attract run's fights: ${fights}")
endif()
set(hashes "")
foreach(frame 000280 002760 003200 004560)
  file(SHA256 ${WORK}/frame-${frame}.png h)
  list(APPEND hashes ${h})
endforeach()
list(REMOVE_DUPLICATES hashes)
list(LENGTH hashes distinct)
if(distinct LESS 4)
  message(FATAL_ERROR "only ${distinct} of the four attract pictures differ")
endif()
# A probe a screen: the still logo's band, the title card's panel, the sky, the
# ranking's backdrop.
set(colours "")
foreach(probe "000280 100 200" "002760 173 200" "003200 10 10" "004560 10 10")
  separate_arguments(probe)
  list(GET probe 0 frame)
  list(GET probe 1 x)
  list(GET probe 2 y)
  execute_process(COMMAND ${PROBE} ${WORK}/frame-${frame}.png ${x} ${y} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  string(REGEX REPLACE ".*\n([0-9a-f]+)\n$" "\\1" colour "${out}")
  list(APPEND colours ${colour})
endforeach()
if(NOT colours STREQUAL "a01828;202848;4888d8;402060")
  message(FATAL_ERROR "probes of logo, title, demonstration, ranking: ${colours}")
endif()
