# run.cpu_fight's arcade fight twice with the computer's log, the fight
# log, the words' digest and the frames' hash: both runs print the same.
# Side 0 starting its walk 100 frames earlier gives the computer another
# course. The attract loop's demonstrations run twice as well.
include(${CMAKE_CURRENT_LIST_DIR}/cpu_fight.cmake)
set(logs --test select=11,2 --test cpu-log --test fight-log --test fight-digest=500 --hash)
cpu_fight_moves(300 40 moves)
run_fight_script("${moves}" 900 first ${logs})
run_fight_script("${moves}" 900 second ${logs})
if(NOT first MATCHES "fight-digest [0-9a-f]+ frames 500" OR NOT first MATCHES "\n[0-9a-f]+\n?$")
  message(FATAL_ERROR "no digest or hash in:\n${first}")
endif()
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two runs differ:\n${first}\n----\n${second}")
endif()
cpu_fight_moves(200 40 moves)
run_fight_script("${moves}" 900 earlier ${logs})
string(REGEX MATCHALL "cpu [0-9]+ [^\n]*" cpu_first "${first}")
string(REGEX MATCHALL "cpu [0-9]+ [^\n]*" cpu_earlier "${earlier}")
if(cpu_first STREQUAL cpu_earlier)
  message(FATAL_ERROR "an earlier walk left the computer's course unchanged:\n${first}")
endif()

# The attract loop's two demonstration fights, both sides run by the
# computer: two runs give the same computer's log for both sides and the
# same frames' hash. The first fight (7 against 12 on stage 12) begins at
# about frame 4,250; by 4,700 both sides have chosen attacks.
set(attract --headless --frames 4700 --test cpu-log --hash)
foreach(run first second)
  execute_process(COMMAND ${KOVAL} ${attract} --save-dir ${WORK}/attract-${run}
    RESULT_VARIABLE rc OUTPUT_VARIABLE attract_${run} ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "attract run: exit status ${rc}: ${err}")
  endif()
endforeach()
foreach(side 0 1)
  if(NOT attract_first MATCHES "cpu [0-9]+ side ${side} attack ")
    message(FATAL_ERROR "the demonstrations show no choice of side ${side}:\n${attract_first}")
  endif()
endforeach()
if(NOT attract_first MATCHES "\n[0-9a-f]+\n?$")
  message(FATAL_ERROR "no hash in:\n${attract_first}")
endif()
if(NOT attract_first STREQUAL attract_second)
  message(FATAL_ERROR "two attract runs differ:\n${attract_first}\n----\n${attract_second}")
endif()
