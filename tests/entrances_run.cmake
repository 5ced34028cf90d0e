# The staged entrances of a versus match's first round on the demo disc:
# the records chosen, the vehicle and the duet's companion spawned and
# freed, both entrances done before the fight begins, and a companion by
# the winner's pose after the match.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)
set(STAGED_ENTRANCES ON)

# Both sides' entrances end before the round call lets the fight begin.
function(both_done)
  logged_frame("${out}" fight-log "entrance 0 done" done0)
  logged_frame("${out}" fight-log "entrance 1 done" done1)
  logged_frame("${out}" fight-log "fight-begins 1" begun)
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
  logged_frame("${out}" effect-log "spawn ${name} list 3" spawned_${name})
  logged_frame("${out}" effect-log "free ${name} list 3" freed_${name})
endforeach()
both_done()

# The vehicle 45 frames after its spawn.
math(EXPR vehicle_dump "${spawned_C5} + 45 + 341")
padded(${vehicle_dump} vehicle_name)
math(EXPR frames "${vehicle_dump} + 1")
run_versus_fight("" ${frames} ignored --test select=4,2 --test stage=4 --dump-frames ${vehicle_dump}
  --dump-dir ${WORK}/vehicle)
# The fighter still hides in it: the purple at the left edge is the
# vehicle, stopped half in view.
probe_frame(${WORK}/vehicle/frame-${vehicle_name}.png vehicle --count 7850f8)
probe_frame(${WORK}/vehicle/frame-${vehicle_name}.png edge 20 360)
if(vehicle LESS 600 OR NOT edge STREQUAL "7850f8")
  message(FATAL_ERROR "the vehicle 45 frames after its spawn: ${vehicle} of its pixels, ${edge} at the left edge")
endif()

# MOSK against DOMA: the duet and its companion.
run_versus_fight("" 900 out --test select=6,1 --test fight-log --test effect-log)
foreach(line "entrance 0 record 49 kind 37" "entrance 1 record 48 kind 36")
  if(NOT out MATCHES "fight-log [0-9]+ ${line}\n")
    message(FATAL_ERROR "no [${line}]:\n${out}")
  endif()
endforeach()
logged_frame("${out}" effect-log "spawn M1 " m1_spawned)
logged_frame("${out}" effect-log "free M1 " m1_freed)
both_done()

# ZALTO wins the match: its pose object, the pose it releases, and the
# companion by it 60 frames later.
run_versus_fight("" 2600 out --test select=5,2 --test round-winner=0 --test fight-log)
logged_frame("${out}" fight-log "round 2 knockout winner 0" decided)
if(NOT out MATCHES "fight-log ([0-9]+) pose-object (82|83) 0\n")
  message(FATAL_ERROR "no pose object of side 0:\n${out}")
endif()
set(posed ${CMAKE_MATCH_1})
if(posed LESS decided)
  message(FATAL_ERROR "the pose object at ${posed}, before round 2 was decided at ${decided}")
endif()
string(FIND "${out}" "pose-object" at)
string(SUBSTRING "${out}" ${at} -1 rest)
if(NOT rest MATCHES "fight-log ([0-9]+) state 0 [0-9]+\\.[0-9]+ anim 9\\.(32|37) ")
  message(FATAL_ERROR "side 0 plays neither 9.32 nor 9.37 after its pose object:\n${rest}")
endif()
set(released ${CMAKE_MATCH_1})
math(EXPR pose_dump "${released} + 60 + 341")
padded(${pose_dump} pose_name)
math(EXPR frames "${pose_dump} + 1")
run_versus_fight("" ${frames} ignored --test select=5,2 --test round-winner=0 --dump-frames ${pose_dump}
  --dump-dir ${WORK}/pose)
# The companion stands on the floor beside the winner.
probe_frame(${WORK}/pose/frame-${pose_name}.png companion --count 7850f8)
probe_frame(${WORK}/pose/frame-${pose_name}.png beside --find-row 380 7850f8)
if(companion LESS 300 OR NOT beside MATCHES "^1[0-9][0-9] ")
  message(FATAL_ERROR "the companion 60 frames into the pose: ${companion} of its pixels, row 380 at [${beside}]")
endif()
