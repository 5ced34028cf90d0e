# The real game flow, twice: from the attract loop through the title and
# the mode menu into a versus fight, with the same pads. Both runs reach the
# fight and end on the same picture.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)
file(WRITE ${WORK}/pads.txt "${title_presses}403 0 press right cross\n463 1 press left square\n703 0 release right\n")
set(args --headless --frames 902 --test mode-menu=versus --test select=11,2 --test fight-digest=300 --input ${WORK}/pads.txt --hash)
foreach(run first second)
  execute_process(COMMAND ${KOVAL} ${args} --save-dir ${WORK}/save-${run}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${run} run: exit status ${rc}: ${err}")
  endif()
  if(NOT out MATCHES "fight-digest [0-9a-f]+ frames 300\n")
    message(FATAL_ERROR "${run} run did not reach the fight: [${out}]")
  endif()
  set(${run} "${out}")
endforeach()
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two runs of the flow differ: [${first}] and [${second}]")
endif()
