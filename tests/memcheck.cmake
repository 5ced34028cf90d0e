# A versus fight under valgrind's memcheck, with pads that change kind and
# are pulled out (memcheck_input.txt), then side 0's walk and heavy punches
# of run.demo_fight to round 1's knockout: any use of memory that was never
# written, or any bad read or write, fails the run. Leaks at exit do not
# count. The same input gives the same fight words and log as the native run.
if(NOT EXISTS ${KOVAL_PLAIN})
  message(FATAL_ERROR "no koval built without sanitizers at ${KOVAL_PLAIN} (./test.sh builds build/bench/koval)")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/demo_fight.cmake)
file(READ ${INPUT} pads)
file(WRITE ${WORK}/input.txt "${pads}${demo_fight_moves}")
set(run --headless --disc ${DISC} --frames 1503 --input ${WORK}/input.txt --test mode-menu=versus --test select=11,2 --test fight-digest=200
  --test fight-log)

# Where an unwritten value came from only changes the reports, and
# tracking it doubles the run's time: a run that finds errors is run again
# with it for the log.
set(memcheck ${VALGRIND} --tool=memcheck --error-exitcode=99 --leak-check=no)
execute_process(
  COMMAND ${memcheck} --log-file=${WORK}/valgrind.txt ${KOVAL_PLAIN} ${run} --save-dir ${WORK}/checked
  RESULT_VARIABLE rc OUTPUT_VARIABLE checked ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  set(log_file ${WORK}/valgrind.txt)
  if(rc EQUAL 99)
    set(log_file ${WORK}/valgrind-origins.txt)
    execute_process(COMMAND ${memcheck} --track-origins=yes --log-file=${log_file} ${KOVAL_PLAIN} ${run}
      --save-dir ${WORK}/origins OUTPUT_QUIET ERROR_QUIET)
  endif()
  # The first reports and the summary, as valgrind wrote them.
  file(READ ${log_file} log LIMIT 12000)
  file(STRINGS ${log_file} summary REGEX "ERROR SUMMARY")
  message("${log}\n...\n${summary}\n${err}")
  message(FATAL_ERROR "run under memcheck: exit status ${rc} (99: memcheck found errors, all in ${log_file})")
endif()
if(NOT checked MATCHES "fight-digest [0-9a-f]+ frames 200\n" OR NOT checked MATCHES "round 1 knockout winner 0\n")
  message(FATAL_ERROR "run under memcheck did not reach 200 frames of the fight and round 1's knockout: [${checked}]")
endif()

execute_process(COMMAND ${KOVAL} ${run} --save-dir ${WORK}/native
  RESULT_VARIABLE rc OUTPUT_VARIABLE native ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT native STREQUAL checked)
  message(FATAL_ERROR "the same input natively: exit status ${rc}, [${native}]; under memcheck [${checked}]")
endif()
file(REMOVE_RECURSE ${WORK})
