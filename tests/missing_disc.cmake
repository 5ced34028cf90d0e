# A disc folder that does not exist fails with status 2 and one line.
execute_process(COMMAND ${KOVAL} --headless --frames 1 --disc /nonexistent/koval-disc
  RESULT_VARIABLE rc ERROR_VARIABLE err)
string(REGEX MATCHALL "\n" lines "${err}")
list(LENGTH lines n)
if(NOT rc EQUAL 2 OR NOT n EQUAL 1)
  message(FATAL_ERROR "exit status ${rc}, stderr [${err}]")
endif()
