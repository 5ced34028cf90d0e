# Runs the run script SCRIPT with WORK set to a new folder under WORK_BASE,
# one of this run's own (runs of one build tree side by side, or repeats,
# never share one), and removes the folder afterwards, passed or not
# (a failed run's stays when KEEP_ON_FAILURE is true). KOVAL, PROBE and the
# NAME=value entries of DEFINES ('|' between them) reach the script.
get_filename_component(name ${SCRIPT} NAME_WE)
set(WORK "")
while(WORK STREQUAL "" OR EXISTS "${WORK}")
  string(RANDOM LENGTH 12 ALPHABET 0123456789abcdefghijklmnopqrstuvwxyz id)
  set(WORK ${WORK_BASE}/${name}-${id})
endwhile()
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "|" ";" defines "${DEFINES}")
list(TRANSFORM defines PREPEND -D)
execute_process(COMMAND ${CMAKE_COMMAND} -DKOVAL=${KOVAL} -DPROBE=${PROBE} ${defines} -DWORK=${WORK} -P ${SCRIPT}
  RESULT_VARIABLE rc)
if(rc EQUAL 0 OR NOT KEEP_ON_FAILURE)
  file(REMOVE_RECURSE ${WORK})
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${name}.cmake failed: ${rc}")
endif()
