# Debug text drawn with the font shows at known pixels; a fatal stop shows
# the red screen, prints its message and exits with status 3.
execute_process(COMMAND ${KOVAL} --headless --frames 8 --test print-text=HI --dump-frames 7 --dump-dir ${WORK}
  --save-dir ${WORK}/save RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "text run: exit status ${rc}: ${err}")
endif()
# 'H' at column 4 (x 32..39), row 25 (y 200..207): its left stroke is the
# cell's second column. White text (127) modulating texel 255 gives 253;
# the lowest red bit is never written.
execute_process(COMMAND ${PROBE} ${WORK}/frame-000007.png 33 200 32 200 35 203 RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
if(NOT rc EQUAL 0 OR NOT probe STREQUAL "512x448\nfcfdfd\n000000\nfcfdfd\n")
  message(FATAL_ERROR "text frame: [${probe}]")
endif()
execute_process(COMMAND ${KOVAL} --headless --test system-error --dump-frames 0-60 --dump-dir ${WORK}/fatal
  --save-dir ${WORK}/save RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 3 OR NOT err MATCHES "ERROR test stop flps2etc\n$")
  message(FATAL_ERROR "fatal run: exit status ${rc}: [${err}]")
endif()
# The run ends on the first frame that shows the red screen.
file(GLOB shown ${WORK}/fatal/frame-*.png)
list(SORT shown)
list(GET shown -1 last)
list(GET shown -2 before)
execute_process(COMMAND ${PROBE} ${before} 0 0 RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
if(NOT rc EQUAL 0 OR probe STREQUAL "512x448\nfe0000\n")
  message(FATAL_ERROR "the frame before the last already red: [${probe}]")
endif()
execute_process(COMMAND ${PROBE} ${last} 0 0 RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
if(NOT rc EQUAL 0 OR NOT probe STREQUAL "512x448\nfe0000\n")
  message(FATAL_ERROR "red screen: [${probe}]")
endif()
# Stopped by the frame's packet buffer running out: the error screen still
# shows, red with its message, and the run ends with status 3.
execute_process(COMMAND ${KOVAL} --headless --test system-error=full-buffer --dump-frames 0-60
  --dump-dir ${WORK}/full --save-dir ${WORK}/save RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 3 OR NOT err MATCHES "\nERROR flPS2GetSystemTmpBuff flps2etc\n$")
  message(FATAL_ERROR "full-buffer run: exit status ${rc}: [${err}]")
endif()
file(GLOB shown ${WORK}/full/frame-*.png)
list(SORT shown)
list(GET shown -1 last)
# Red, and the left stroke of the message's first letter E at column 10, row 20 (x 81, y 160).
execute_process(COMMAND ${PROBE} ${last} 0 0 81 161 RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
if(NOT rc EQUAL 0 OR NOT probe STREQUAL "512x448\nfe0000\nfcfdfd\n")
  message(FATAL_ERROR "full-buffer red screen: [${probe}]")
endif()
# A second stop from the error screen's own drawing ends the run at once
# with both messages.
execute_process(COMMAND ${KOVAL} --headless --test system-error=twice --save-dir ${WORK}/save
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 3 OR NOT err MATCHES "\nERROR test stop flps2etc\nERROR flPS2SetTextureRegister flps2render 1\n$")
  message(FATAL_ERROR "twice run: exit status ${rc}: [${err}]")
endif()
