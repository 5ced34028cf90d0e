# The fighters' gauges and poses and the bonus stages' fighter control in
# whole runs on the demo disc, one block each.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

# An arcade run: side 0 presses start through the title and the stand-in
# mode menu (arcade), and the test option's killing hits win it the first
# match. The winner screen, the bonus stage's announcement and the car
# bonus stage follow; its fighter control reports the game over once, when
# the clock has run out (no car takes hits); the screen after the bonus
# takes the first candidate when its countdown runs out, and that fight is
# set up near frame 7,900.
file(WRITE ${WORK}/arcade.txt "${title_presses}")
execute_process(COMMAND ${KOVAL} --headless --test mode-menu=arcade --test select=11,2 --frames 8000 --test no-entrances --test round-winner=0 --test bonus-stage=car
  --test fight-log --input ${WORK}/arcade.txt --save-dir ${WORK}/save-arcade
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "arcade run: exit status ${rc}: ${err}")
endif()
string(REGEX MATCHALL "fight-log [0-9]+ (fight|round|bonus) [^\n]*" lines "${out}")
string(REGEX REPLACE "fight-log [0-9]+ " "" lines "${lines}")
list(LENGTH lines count)
if(count LESS 5)
  message(FATAL_ERROR "the arcade run's fights and bonus stage: [${lines}], in:\n${out}")
endif()
list(SUBLIST lines 0 4 first)
list(GET lines 4 next)
set(want "fight 11 2 stage 2" "round 1 knockout winner 0" "round 2 knockout winner 0" "bonus car over")
if(NOT first STREQUAL "${want}" OR NOT next MATCHES "^fight ")
  message(FATAL_ERROR "the first match, the bonus stage and the next fight: [${lines}], not [${want};fight ...]")
endif()

# A versus run where side 0 lands the test option's killing hit at fight
# frame 473 (script frame 816). A point of side 1's life bar 150 pixels from
# its inner end (picture x 366, y 20; 488, 40 in the dumped frame) is red
# just after the hit; the knockout message holds the fight 90 frames, the
# red part then shrinks a pixel on each frame the slow motion runs, and 100
# frames later the point shows the translucent black base over the stage's
# sky.
# The winner poses in state 40 with a table-9 animation.
run_versus_fight("" 1015 out --test round-winner=0 --test fight-log --dump-frames 820,1010 --dump-dir ${WORK}/versus)
foreach(frame_colour "820;c01818" "1010;3666a2")
  list(GET frame_colour 0 frame)
  list(GET frame_colour 1 colour)
  padded(${frame} name)
  execute_process(COMMAND ${PROBE} ${WORK}/versus/frame-${name}.png 488 40 RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
  if(NOT rc EQUAL 0 OR NOT probe STREQUAL "512x448\n${colour}\n")
    message(FATAL_ERROR "side 1's life bar at frame ${frame}: [${probe}], not ${colour}")
  endif()
endforeach()
if(NOT out MATCHES "fight-log 473 dead 1\n" OR NOT out MATCHES "fight-log [0-9]+ state 0 0\\.40 anim 9\\.[0-9]+ ")
  message(FATAL_ERROR "the knockout and side 0's victory pose: [${out}]")
endif()
