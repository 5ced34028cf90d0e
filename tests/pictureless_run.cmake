# A headless run that asks for no picture draws none. Runs with --hash
# (which needs the picture) and without it print the same lines but for
# the hash, the same console output, end with the same status and leave
# the same saved files: a versus match to round 1's knockout (the moves of
# run.demo_fight) with its fight, effect and stage logs, the attract loop
# into its demonstration fight, the input digest of the boot probe and a
# fatal stop.
include(${CMAKE_CURRENT_LIST_DIR}/demo_fight.cmake)
file(WRITE ${WORK}/versus.txt "${title_presses}${demo_fight_moves}")

# Runs `name` with the arguments, with pictures and without, and compares.
function(compare_runs name)
  foreach(kind drawn plain)
    set(extra)
    if(kind STREQUAL "drawn")
      set(extra --hash)
    endif()
    execute_process(COMMAND ${KOVAL} --headless ${ARGN} ${extra} --save-dir ${WORK}/${name}-${kind}
      RESULT_VARIABLE rc_${kind} OUTPUT_VARIABLE out_${kind} ERROR_VARIABLE err_${kind})
    file(GLOB_RECURSE files RELATIVE ${WORK}/${name}-${kind} ${WORK}/${name}-${kind}/*)
    list(SORT files)
    set(saved_${kind} "")
    foreach(f ${files})
      file(SHA256 ${WORK}/${name}-${kind}/${f} h)
      string(APPEND saved_${kind} "${f} ${h}\n")
    endforeach()
  endforeach()
  # The hash line comes last, after a run that ends well.
  if(rc_drawn EQUAL 0)
    if(NOT out_drawn MATCHES "\n?[0-9a-f]+\n$")
      message(FATAL_ERROR "${name}: no hash at the end of [${out_drawn}]")
    endif()
    string(REGEX REPLACE "[0-9a-f]+\n$" "" out_drawn "${out_drawn}")
  endif()
  if(NOT rc_drawn STREQUAL rc_plain)
    message(FATAL_ERROR "${name}: exit status ${rc_drawn} with pictures, ${rc_plain} without")
  endif()
  foreach(what out err saved)
    if(NOT ${what}_drawn STREQUAL ${what}_plain)
      message(FATAL_ERROR "${name}: ${what} with pictures [${${what}_drawn}]\nwithout [${${what}_plain}]")
    endif()
  endforeach()
  set(${name}_out "${out_plain}" PARENT_SCOPE)
  set(${name}_err "${err_plain}" PARENT_SCOPE)
endfunction()

compare_runs(versus --frames 1523 --test mode-menu=versus --test select=11,2 --input ${WORK}/versus.txt --test fight-log --test effect-log
  --test stage-trace=1200)
if(NOT versus_out MATCHES "round 1 knockout winner 0\n" OR NOT versus_out MATCHES "effect-log [0-9]+ spawn "
   OR NOT versus_out MATCHES "stage-trace [0-9]+ step ")
  message(FATAL_ERROR "the versus run did not log its knockout, effects and stage: [${versus_out}]")
endif()

compare_runs(attract --frames 4100 --test fight-log --test effect-log)
if(NOT attract_out MATCHES "fight-log [0-9]+ fight 7 [0-9]+ stage [0-9]+\n")
  message(FATAL_ERROR "the attract run did not reach its demonstration: [${attract_out}]")
endif()

compare_runs(digest --frames 203 --input ${WORK}/versus.txt --test input-digest)
if(NOT digest_out MATCHES "^input-digest [0-9a-f]+ boot [0-9]+\n$")
  message(FATAL_ERROR "the probe printed no input digest: [${digest_out}]")
endif()

compare_runs(stop --frames 60 --test system-error)
if(NOT stop_err MATCHES "ERROR test stop flps2etc")
  message(FATAL_ERROR "the fatal stop's message: [${stop_err}]")
endif()
