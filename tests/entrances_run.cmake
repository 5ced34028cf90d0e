# The staged entrances of a versus match's first round on the demo disc:
# the records chosen, the vehicle and the duet's companion spawned and
# freed, FENN's ball thrown, both entrances done before the fight begins, each fighter on its
# own side of the centre when the entrances that start it away from its
# mark hand over, and a companion by the winner's pose after the match.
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
run_versus_fight("" 705 out --test select=4,2 --test stage=4 --test fight-log --test effect-log)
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

# FENN on its stage throws its ball; the opponent's entrance waits for it.
run_versus_fight("" 705 out --test select=7,12 --test stage=12 --test fight-log --test effect-log)
foreach(line "fight-log [0-9]+ entrance 0 record 15 kind 14" "fight-log [0-9]+ entrance 1 record 8 kind 8"
    "effect-log [0-9]+ call 12 1 side 1 result 0")
  if(NOT out MATCHES "${line}
")
    message(FATAL_ERROR "no [${line}]:
${out}")
  endif()
endforeach()
both_done()

# Each fighter's x when its entrance hands over (its first standing state),
# into x0 and x1; the run must show the kinds `kind0` and `kind1`.
function(handed_over out kind0 kind1)
  foreach(side 0 1)
    if(NOT out MATCHES "fight-log [0-9]+ entrance ${side} record [0-9]+ kind ${kind${side}}\n")
      message(FATAL_ERROR "side ${side} does not play kind ${kind${side}}:\n${out}")
    endif()
    if(NOT out MATCHES "fight-log [0-9]+ state ${side} 0\\.1 anim [0-9.]+ x (-?[0-9]+) ")
      message(FATAL_ERROR "side ${side} never hands over:\n${out}")
    endif()
    set(x${side} ${CMAKE_MATCH_1} PARENT_SCOPE)
  endforeach()
endfunction()

# The entrances that start a fighter away from its mark, each case
# "SELECT STAGE CENTRE FRAMES KIND0 KIND1" (the centre the stage's base-layer
# origin, the frames those the hand-overs need): LIRO against LIRO walking in
# from the far sides past each other; DRAV on either side, whose waiting
# poses 0, 2, 6 and 7 stand further out than the mark; two MIRSAs leaping
# from crossed over; TAVEL against TEMISA dropping in from the far sides.
foreach(case "10,10 2 512 433 5 5" "19,2 2 512 383 34 1" "2,19 2 512 382 1 34" "8,8 2 512 400 18 18"
    "7,16 0 464 455 26 26")
  string(REPLACE " " ";" case "${case}")
  list(GET case 0 select)
  list(GET case 1 stage)
  list(GET case 2 centre)
  list(GET case 3 frames)
  list(GET case 4 kind0)
  list(GET case 5 kind1)
  run_versus_fight("" ${frames} out --test select=${select} --test stage=${stage} --test fight-log)
  handed_over("${out}" ${kind0} ${kind1})
  if(NOT x0 LESS centre OR NOT x1 GREATER centre)
    message(FATAL_ERROR "select ${select}: handed over at ${x0} and ${x1}, the centre at ${centre}")
  endif()
  if(select STREQUAL "10,10")
    set(liro_out "${out}")
  endif()
  # DRAV plays a waiting pose that stands it further out.
  foreach(side 0 1)
    if(kind${side} EQUAL 34 AND NOT out MATCHES "fight-log [0-9]+ state ${side} 0\\.0 anim 9\\.[0267] ")
      message(FATAL_ERROR "side ${side} plays none of the waiting poses 0, 2, 6, 7:\n${out}")
    endif()
  endforeach()
endforeach()

# The two LIROs on the last frame of their walk, before they are set on
# their marks: 55 steps after the start, 29 waiting and 26 walking. Each
# has crossed to its own side (side 0's colour left of the centre, side
# 1's right of it), so that the marks move them a few pixels, not across.
logged_frame("${liro_out}" fight-log "state 0 0\\.0 anim 9\\.23 " liro_start)
math(EXPR walked_dump "${liro_start} + 55 + ${dump_offset}")
padded(${walked_dump} walked_name)
math(EXPR frames "${walked_dump} + 1")
run_versus_fight("" ${frames} ignored --test select=10,10 --dump-frames ${walked_dump} --dump-dir ${WORK}/walked)
probe_frame(${WORK}/walked/frame-${walked_name}.png left --find-row 330 7052d6)
probe_frame(${WORK}/walked/frame-${walked_name}.png right --find-row 330 d05246)
set(left_last 999)
set(right_first -1)
if(NOT left STREQUAL "" AND NOT right STREQUAL "")
  string(REPLACE " " ";" left_runs "${left}")
  string(REPLACE " " ";" right_runs "${right}")
  list(GET left_runs -1 left_last)
  list(GET right_runs 0 right_first)
endif()
if(NOT left_last LESS 256 OR NOT right_first GREATER 256)
  message(FATAL_ERROR "the walk's last frame: side 0 at [${left}], side 1 at [${right}] along row 330")
endif()

# The vehicle 45 frames after its spawn.
math(EXPR vehicle_dump "${spawned_C5} + 45 + ${dump_offset}")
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
run_versus_fight("" 795 out --test select=6,1 --test fight-log --test effect-log)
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
run_versus_fight("" 1975 out --test select=5,2 --test round-winner=0 --test fight-log)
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
math(EXPR pose_dump "${released} + 60 + ${dump_offset}")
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
