# A picture file of the demo disc, decoded from its chunk stream and drawn
# over the whole game picture: its colour bars show at known pixels.
execute_process(COMMAND ${KOVAL} --headless --frames 10 --test show-picture --dump-frames 9 --dump-dir ${WORK}
  --save-dir ${WORK}/save RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "picture run: exit status ${rc}: ${err}")
endif()
# Yellow, cyan, green, magenta, red, blue and black bars, then the grey
# ramp's middle; 16-bit colours keep five bits per channel.
execute_process(COMMAND ${PROBE} ${WORK}/frame-000009.png 96 100 160 100 224 100 288 100 352 100 416 100 480 100
  256 250 RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
if(NOT rc EQUAL 0 OR NOT probe STREQUAL "512x448\nf8f800\n00f8f8\n00f800\nf800f8\nf80000\n0000f8\n000000\n787878\n")
  message(FATAL_ERROR "picture frame: [${probe}]")
endif()
