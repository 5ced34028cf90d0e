# The twenty main groups loaded one by one and the two built-in sets: every
# character set is accepted.
execute_process(COMMAND ${KOVAL} --headless --frames 600 --test charsets --save-dir ${WORK}/save
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "charsets run: exit status ${rc}: ${err}")
endif()
string(REGEX MATCHALL "charset [0-9AB]+ slot [0-9]+: accepted, [^\n]*" lines "${out}")
list(LENGTH lines n)
if(NOT n EQUAL 22)
  message(FATAL_ERROR "charsets run: ${n} accepted sets of 22:\n${out}")
endif()
foreach(slot 6 3 5 1 2 9 7 4 10 8 12 13 14 15 16 18 19 20 21 22 11 17)
  if(NOT out MATCHES "slot ${slot}: accepted, ")
    message(FATAL_ERROR "charsets run: slot ${slot} not accepted:\n${out}")
  endif()
endforeach()
