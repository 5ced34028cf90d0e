# The head-up display drawn from the demo disc's score-screen sheet by the
# real frame loop, then a black fade closing in front of it: the gauges
# show at known pixels and darken by the same share as the backdrop.
execute_process(COMMAND ${KOVAL} --headless --frames 70 --test hud --dump-frames 20,62 --dump-dir ${WORK}
  --save-dir ${WORK}/save RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "hud run: exit status ${rc}: ${err}")
endif()
# Both sides' life bars (yellow), side 0's stun bar (cyan), the backdrop,
# side 0's super-art gauge base (translucent black over the backdrop).
set(points 133 40 340 40 197 56 256 240 40 430)
execute_process(COMMAND ${PROBE} ${WORK}/frame-000020.png ${points} RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
if(NOT rc EQUAL 0 OR NOT probe STREQUAL "512x448\nfedc28\nfedc28\n3cc8ff\n406080\n36526f\n")
  message(FATAL_ERROR "hud frame 20: [${probe}]")
endif()
execute_process(COMMAND ${PROBE} ${WORK}/frame-000062.png ${points} RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
if(NOT rc EQUAL 0 OR NOT probe STREQUAL "512x448\n968217\n968217\n227697\n26394c\n203042\n")
  message(FATAL_ERROR "hud frame 62: [${probe}]")
endif()
