# A short deterministic fuzzing run of the character-set check, on a fresh
# copy of the demo disc's sets.
file(MAKE_DIRECTORY ${WORK}/corpus)
file(GLOB seeds ${SEEDS}/*.bin)
list(LENGTH seeds n)
if(NOT n EQUAL 22)
  message(FATAL_ERROR "charset fuzz: ${n} seeds of 22 in ${SEEDS}")
endif()
file(COPY ${seeds} DESTINATION ${WORK}/corpus)
execute_process(COMMAND ${FUZZER} -seed=1 -runs=20000 ${WORK}/corpus RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "charset fuzz: exit status ${rc}:\n${err}")
endif()
