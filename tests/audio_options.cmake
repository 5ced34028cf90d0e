# The sound's options: listed by --help; --test audio-hash prints its line
# before the --hash line; --dump-audio to a path that cannot be written, or
# in a window, is a bad command line (status 2, one line).
execute_process(COMMAND ${KOVAL} --help RESULT_VARIABLE rc OUTPUT_VARIABLE help)
foreach(option "--dump-audio FILE" "--test sound-log" "--test audio-hash" "--test sound-probe")
  string(FIND "${help}" "${option}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "--help does not list ${option}")
  endif()
endforeach()

execute_process(COMMAND ${KOVAL} --headless --frames 3 --save-dir ${WORK}/save --test audio-hash --hash
  RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^audio-hash [0-9a-f]+ blocks 3 loud 0 peak 0\n[0-9a-f]+\n$")
  message(FATAL_ERROR "audio-hash run: status ${rc}, [${out}]")
endif()

foreach(args "--headless;--frames;1;--dump-audio;${WORK}/none/a.wav" "--frames;1;--dump-audio;${WORK}/a.wav")
  execute_process(COMMAND ${KOVAL} ${args} --save-dir ${WORK}/save RESULT_VARIABLE rc OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  string(REGEX MATCHALL "\n" lines "${err}")
  list(LENGTH lines n)
  if(NOT rc EQUAL 2 OR NOT n EQUAL 1 OR NOT err MATCHES "dump")
    message(FATAL_ERROR "${args}: status ${rc}, expected 2 and one line: [${err}]")
  endif()
endforeach()
