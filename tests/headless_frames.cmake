# 120 frames with no window end with status 0.
execute_process(COMMAND ${KOVAL} --headless --frames 120 --save-dir ${WORK}/save RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit status ${rc}: ${err}")
endif()
