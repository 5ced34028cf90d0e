# Character 11's standing loop on the demo disc, played on an object work
# at the screen centre: four frames of 8 on the group's first four
# patterns, box-set row 1, repeating from frame 32. Two runs print the same
# lines and dump the same pictures.
set(expected
  "anim 0 step 1 sprite 14883 count 8 boxes 1 attack 0 serial 0"
  "anim 8 step 2 sprite 14884 count 8 boxes 1 attack 0 serial 0"
  "anim 16 step 3 sprite 14885 count 8 boxes 1 attack 0 serial 0"
  "anim 24 step 4 sprite 14886 count 8 boxes 1 attack 0 serial 0"
  "anim 32 step 1 sprite 14883 count 8 boxes 1 attack 0 serial 0"
  "anim 40 step 2 sprite 14884 count 8 boxes 1 attack 0 serial 0")
string(JOIN "\n" expected ${expected})
# The loop starts on frame 15, once the group is loaded; a frame shows
# what the one before drew, so 35 and 43 show steps 3 and 4.
foreach(run first second)
  execute_process(COMMAND ${KOVAL} --headless --frames 600 --test anim=11:0:0 --dump-frames 35,43
    --dump-dir ${WORK}/${run} --save-dir ${WORK}/save-${run} --hash
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${run} run: exit status ${rc}: ${err}")
  endif()
  if(NOT out MATCHES "^${expected}\n[0-9a-f]+\n$")
    message(FATAL_ERROR "${run} run printed:\n${out}")
  endif()
  file(SHA256 ${WORK}/${run}/frame-000035.png ${run}_35)
  file(SHA256 ${WORK}/${run}/frame-000043.png ${run}_43)
  set(${run}_out "${out}")
endforeach()
if(NOT first_out STREQUAL second_out OR NOT first_35 STREQUAL second_35 OR NOT first_43 STREQUAL second_43)
  message(FATAL_ERROR "two runs differ: [${first_out}] [${second_out}] ${first_35} ${second_35}")
endif()
if(first_35 STREQUAL first_43)
  message(FATAL_ERROR "steps 3 and 4 show the same picture")
endif()
# A leg, the gap between the legs, the chest box's left edge in the outline
# colour and the backdrop beside the figure, in character 11's palette.
execute_process(COMMAND ${PROBE} ${WORK}/first/frame-000035.png 244 200 256 200 224 130 200 180
  RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
if(NOT rc EQUAL 0 OR NOT probe STREQUAL "512x448\n802820\n000000\nd84631\n000000\n")
  message(FATAL_ERROR "frame 35: [${probe}]")
endif()

# Bad choices: a character or table out of range is refused before the
# run; an animation the set lacks ends the run with a line saying so.
foreach(bad 20:0:0 11:12:0 11:0 x:0:0)
  execute_process(COMMAND ${KOVAL} --headless --frames 10 --test anim=${bad} --save-dir ${WORK}/save
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "test option anim")
    message(FATAL_ERROR "anim=${bad}: exit status ${rc}: [${out}] [${err}]")
  endif()
endforeach()
execute_process(COMMAND ${KOVAL} --headless --frames 600 --test anim=11:0:99 --save-dir ${WORK}/save
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "anim: character 11 has no animation 99 in table 0\n")
  message(FATAL_ERROR "anim=11:0:99: exit status ${rc}: [${out}] [${err}]")
endif()
