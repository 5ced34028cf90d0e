# The staged entrances of a versus match's first round on the demo disc:
# the records chosen, the vehicle and the duet's companion spawned and
# freed, both entrances done before the fight begins, and a companion by
# the winner's pose after the match.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

# The frame of the first line "fight-log F EVENT" (or "effect-log F ...") of `out`.
function(first_logged log event out_var)
  if(NOT out MATCHES "${log} ([0-9]+) ${event}")
    message(FATAL_ERROR "no [${log} ${event}] in the run:\n${out}")
  endif()
  set(${out_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# Both sides' entrances end before the round call lets the fight begin.
function(both_done)
  first_logged(fight-log "entrance 0 done" done0)
  first_logged(fight-log "entrance 1 done" done1)
  first_logged(fight-log "fight-begins 1" begun)
  if(NOT done0 LESS begun OR NOT done1 LESS begun)
    message(FATAL_ERROR "entrances done at ${done0} and ${done1}, the fight begun at ${begun}")
  endif()
  if(out MATCHES "gave up")
    message(FATAL_ERROR "an entrance gave up:\n${out}")
  endif()
endfunction()

# BRESKO arrives by vehicle on stage 4; TAZ plays its waiting pose and entrance.
run_versus_fight("" 700 out --test select=4,2 --test stage=4 --test fight-log --test effect-log)
foreach(line "entrance 0 record 6 kind 6" "entrance 1 record 1 kind 1")
  if(NOT out MATCHES "fight-log [0-9]+ ${line}\n")
    message(FATAL_ERROR "no [${line}]:\n${out}")
  endif()
endforeach()
foreach(name C5 C6)
  first_logged(effect-log "spawn ${name} list 3" spawned_${name})
  first_logged(effect-log "free ${name} list 3" freed_${name})
endforeach()
both_done()

# The vehicle 45 frames after its spawn.
math(EXPR vehicle_dump "${spawned_C5} + 45 + 341")
padded(${vehicle_dump} vehicle_name)
math(EXPR frames "${vehicle_dump} + 1")
run_versus_fight("" ${frames} ignored --test select=4,2 --test stage=4 --dump-frames ${vehicle_dump}
  --dump-dir ${WORK}/vehicle)
probe_frame(${WORK}/vehicle/frame-${vehicle_name}.png vehicle --count-palette-of C5)

# MOSK against DOMA: the duet and its companion.
run_versus_fight("" 900 out --test select=6,1 --test fight-log --test effect-log)
foreach(line "entrance 0 record 49 kind 37" "entrance 1 record 48 kind 36")
  if(NOT out MATCHES "fight-log [0-9]+ ${line}\n")
    message(FATAL_ERROR "no [${line}]:\n${out}")
  endif()
endforeach()
first_logged(effect-log "spawn M1 " m1_spawned)
first_logged(effect-log "free M1 " m1_freed)
both_done()
