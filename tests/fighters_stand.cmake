# A versus fight on the demo disc with idle pads: after the fight's 280th
# frame (the round call lets the fight begin at 172) both fighters stand
# at 424 and 600 (104 and 280 on the screen, the camera at 512) facing each
# other in the standing state, showing their standing sprites; two runs
# print the same lines and show the same picture with both fighters.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)
file(WRITE ${WORK}/idle.txt "${title_presses}")
set(expected
  "fighter 0 char 11 rno 4 0 1 1 x 424 y 0 rl 1 vital 160 cg 14885"
  "fighter 1 char 2 rno 4 0 1 1 x 600 y 0 rl 0 vital 160 cg 2708")
string(JOIN "\n" expected ${expected})
foreach(run first second)
  execute_process(COMMAND ${KOVAL} --headless --frames 3000 --test mode-menu=versus --test select=11,2 --test no-entrances --test fighters=280
    --test fight-end --input ${WORK}/idle.txt --save-dir ${WORK}/save-${run} --dump-frames 597
    --dump-dir ${WORK}/${run} --hash
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${run} run: exit status ${rc}: ${err}")
  endif()
  if(NOT out MATCHES "\n${expected}\n[0-9a-f]+\n$" AND NOT out MATCHES "^${expected}\n[0-9a-f]+\n$")
    message(FATAL_ERROR "${run} run printed:\n${out}")
  endif()
  file(SHA256 ${WORK}/${run}/frame-000597.png ${run}_597)
  set(${run}_out "${out}")
endforeach()
if(NOT first_out STREQUAL second_out OR NOT first_597 STREQUAL second_597)
  message(FATAL_ERROR "two runs differ: [${first_out}] [${second_out}]")
endif()
# The left fighter's body box edge in its palette, the right one's in the
# second palette bank (both over the stage's sky), the stage's buildings
# between them and its floor under the first one's feet between its legs.
execute_process(COMMAND ${PROBE} ${WORK}/first/frame-000597.png 107 350 341 350 224 350 138 440
  RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
if(NOT rc EQUAL 0 OR NOT probe STREQUAL "512x448\nf85038\n66ce74\n585870\n886038\n")
  message(FATAL_ERROR "frame 597: [${probe}]")
endif()
