# Arcade on the demo disc with the computer playing character 11 (side 1)
# against character 2, side 0 walking in and jabbing as in run.cpu_attacks,
# the computer's choice forced by debug switch 54. Its special move
# (script 10) plays the projectile motion into its word, an element a
# frame, the button with the last: the recogniser finds slot 29's move,
# the fighter starts its state (16) and the projectile is spawned and
# flies toward side 0. Its forward dash (script 11) raises slot 0.
#
# The step's phase 1 (the delay) passes within a frame: a script's first
# step has a delay of 1.
include(${CMAKE_CURRENT_LIST_DIR}/cpu_fight.cmake)
cpu_fight_moves(250 200 moves)
set(logs --test select=2,11 --test cpu-log --test fight-log --test commands=1 --test effect-log)

forced_run("${moves}" 800 10 special ${logs})
# The motion (phase 2) on two frames or more, then the wait on the move
# (phase 3), the special's state, and the projectile.
logged_frames("${special}" "^cpu [0-9]+ side 1 mode 2\\.0\\.0\\.0 pattern 10 step 0 phase 2 word 0x0*[1-9a-f]" motion)
logged_frames("${special}" "^cpu [0-9]+ side 1 mode 2\\.0\\.0\\.0 pattern 10 step 0 phase 3 " waiting)
list(LENGTH motion elements)
if(elements LESS 2 OR NOT waiting)
  message(FATAL_ERROR "the command step entered ${elements} motion frames [${motion}], then [${waiting}]:\n${special}")
endif()
list(GET waiting 0 entered)
logged_frames("${special}" "^fight-log [0-9]+ state 1 4\\.16 " started)
string(REGEX MATCHALL "effect-log [0-9]+ spawn 13 list 3 " spawns "${special}")
if(NOT started OR NOT spawns)
  message(FATAL_ERROR "no special's state [${started}] or projectile [${spawns}]:\n${special}")
endif()
# The recogniser found slot 29's move on the frame its last element came.
set(last_element 0)
foreach(frame ${motion})
  if(frame LESS entered)
    set(last_element ${frame})
  endif()
endforeach()
if(NOT special MATCHES "commands ([0-9]+) side 1 slot 29 ")
  message(FATAL_ERROR "slot 29 never rose for side 1:\n${special}")
endif()
set(found ${CMAKE_MATCH_1})
list(GET started 0 state_frame)
if(found LESS last_element OR found GREATER state_frame)
  message(FATAL_ERROR "slot 29 rose at ${found}, the motion's last element at ${last_element}, the state at ${state_frame}")
endif()
string(REGEX MATCH "^effect-log ([0-9]+)" _ "${spawns}")
set(spawn ${CMAKE_MATCH_1})

forced_run("${moves}" 800 11 dash ${logs})
if(NOT dash MATCHES "commands [0-9]+ side 1 slot 0 ")
  message(FATAL_ERROR "slot 0 never rose for side 1's dash:\n${dash}")
endif()

# The projectile in flight: its colour in side 1's palette (70e038) along
# the row it flies at, 2 and 8 frames after the spawn, moves 16 pixels or
# more toward side 0.
math(EXPR early "${spawn} + 2")
math(EXPR later "${spawn} + 8")
message(STATUS "command entered by ${entered}, projectile spawned at ${spawn}")
dump_fight_frames("${moves}" "${early};${later}" files ${logs} --test debug-switch=54:11)
sides_facing("${special}" ${spawn})
list(GET files 0 file_early)
list(GET files 1 file_later)
reach_toward(${file_early} 260 ${file_later} 260 70e038 flown)
if(flown LESS 16)
  message(FATAL_ERROR "the projectile moved ${flown} pixels toward side 0 from fight frame ${early} to ${later}")
endif()
