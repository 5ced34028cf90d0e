# Character special objects in scripted versus fights on the demo disc.
# Script frame n is fight frame n - 340; dump n shows fight frame n - 341.
# Every effect entry an animation script calls is an effect-log "call"
# line with its result (-1 refused, 0 spawned or nothing to spawn).
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

# The leftmost x at which dump `file` shows `colour` on rows 0-447 (every
# sixth), or -1.
function(leftmost file colour out_var)
  set(left -1)
  foreach(y RANGE 0 447 6)
    probe_frame(${file} starts --find-row ${y} ${colour})
    string(REPLACE " " ";" starts "${starts}")
    foreach(x IN LISTS starts)
      if(left EQUAL -1 OR x LESS left)
        set(left ${x})
      endif()
    endforeach()
  endforeach()
  set(${out_var} ${left} PARENT_SCOPE)
endfunction()

# The frame of the first line "PREFIX F REST" in `text`, or -1.
function(first_frame text prefix rest out_var)
  if(text MATCHES "${prefix} ([0-9]+) ${rest}")
    set(${out_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out_var} -1 PARENT_SCOPE)
  endif()
endfunction()

# Fails unless `text` has a line "PREFIX F REST" for each further argument
# "F|REST" (REST a pattern).
function(expect_lines text prefix what)
  foreach(pair IN LISTS ARGN)
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 frame)
    list(GET pair 1 rest)
    if(NOT text MATCHES "${prefix} ${frame} ${rest}")
      message(FATAL_ERROR "${what}: no [${prefix} ${frame} ${rest}] in:\n${text}")
    endif()
  endforeach()
endfunction()

# --- the ball of character 12's personal action
# Side 0 (character 12, x 424 facing +x) presses heavy punch + heavy kick
# at fight frame 60: its personal action (state 30) calls the ball in and
# plays table 5's 68 (69 when the ball is refused). The ball flies in from
# the camera centre's left, 288 out, to 157 above where the thrower stood
# in 20 frames (about fight frame 80); the thrower takes off straight up on
# frame 68 and holds its type-40 catch window from frame 74 until the catch
# (or its landing near frame 93); the catch part sets cmwk[6] four frames
# after the catch, throwing the ball at side 1 (x 600), where it bounces and
# leaves the screen. The ball (D7, drawn in #285010) is in dumps 416 and
# 420 (fight 75 and 79) coming in from the left towards the thrower,
# hidden while held in 423 (fight 82) and in the air again, thrown, in 430
# (fight 89); it strikes side 1 (the mark 02 of fight 118), bounces and
# leaves the screen, freed on fight frame 219.
set(ball_moves "400 0 press r1 r2\n403 0 release r1 r2\n")
run_versus_fight("${ball_moves}" 570 ball_log --test select=12,2 --test fight-log --test effect-log
  --dump-frames 416,420,423,430 --dump-dir ${WORK}/ball)
expect_lines("${ball_log}" "fight-log" "the ball throw" "60|state 0 4\\.30 anim 5\\.68 ")
expect_lines("${ball_log}" "effect-log" "the ball" "60|spawn D7 list 3" "118|spawn 02 list 2")
foreach(dump 416 420 423 430)
  padded(${dump} name)
  probe_frame(${WORK}/ball/frame-${name}.png ball_${dump} --count 285010)
endforeach()
leftmost(${WORK}/ball/frame-000416.png 285010 x416)
leftmost(${WORK}/ball/frame-000420.png 285010 x420)
if(ball_416 LESS 50 OR ball_420 LESS 50 OR NOT ball_423 EQUAL 0 OR ball_430 LESS 50 OR x416 LESS 0
   OR NOT x420 GREATER x416)
  message(FATAL_ERROR "the ball's pixels in dumps 416, 420, 423, 430: ${ball_416} ${ball_420} ${ball_423} "
    "${ball_430}; its left edge at ${x416} then ${x420}")
endif()
first_frame("${ball_log}" "effect-log" "free D7" ball_freed)
if(ball_freed LESS 119 OR ball_freed GREATER 400)
  message(FATAL_ERROR "the ball was freed on fight frame ${ball_freed}, not after its strike and bounce")
endif()

# --- character 11's prop moves, and a cast-off prop past the round's end
# Side 0 (character 11, the stand-in select's) with the test option's
# killing hit at fight frame 329, which ends round 1. Its moves:
#   fight 42: down + medium punch (table 4's 21): entry 12 with kinds 5,
#     7 and 20 on frames 44, 45, 46, the companion (10) on 47, the placed
#     animation (28, kind 2) on the strike at 49, type 9 (kind 20's end)
#     on 63-64; standing again at 76. Dump 387 (fight 46) shows the three
#     effect-09 objects (#f05038 in side 0's palette), dump 430 (fight 89)
#     none: they are gone by fight 79.
#   fight 102: down + medium kick (30): the suction (14, kind 0) on 104,
#     the particles (30, kind 13) on 106; the move runs to 157.
#   fight 182: down + light kick (27): the sprite copy (58) on 182, the
#     rose (45) on 187; without a rose it ends on 194, with one the script
#     reads cmwk[0] = 1 and follows the throw through (to about 210).
#   fight 240: up (held to 260), then heavy kick in the straight jump:
#     table 4's 46 from 250 calls the walking creature (55, up held) on
#     250, the cast-off prop (7) on 251 and the thrown pieces (40) on 252;
#     landed at 290.
# Round 1 ends at 329; the next screen-switch wipe runs from 554 to 566
# (the round-end pause's 60 frames after the winner's pose), round 2 is
# set up on 568 and its opening wipe runs from 572 to 585. The prop cast
# on 251 (D0, its cloth in #401010) stays in run list 3 past 329, still
# on the screen in dump 700 (fight 359), and is freed once the wipe of
# 554 has run, on 568.
set(prop_moves "380 0 press down\n382 0 press triangle\n385 0 release down triangle
440 0 press down\n442 0 press circle\n445 0 release down circle
520 0 press down\n522 0 press cross\n525 0 release down cross
580 0 press up\n590 0 press r2\n593 0 release r2\n600 0 release up\n")
run_versus_fight("${prop_moves}" 960 props_log --test round-winner=0 --test fight-log --test effect-log
  --dump-frames 387,430,700 --dump-dir ${WORK}/props)
set(result "side 0 result 0")
expect_lines("${props_log}" "effect-log" "character 11's entry calls"
  "44|call 12 5 ${result}" "45|call 12 7 ${result}" "46|call 12 20 ${result}" "47|call 10 0 ${result}"
  "49|call 28 2 ${result}" "104|call 14 0 ${result}" "106|call 30 13 ${result}" "182|call 58 0 ${result}"
  "187|call 45 0 ${result}" "250|call 55 0 ${result}" "251|call 7 0 ${result}" "252|call 40 0 ${result}")
expect_lines("${props_log}" "fight-log" "character 11's moves and the round's end"
  "42|state 0 4\\.0 anim 4\\.21 " "102|state 0 4\\.0 anim 4\\.30 " "182|state 0 4\\.0 anim 4\\.27 "
  "250|state 0 4\\.3 anim 4\\.46 " "329|round 1 knockout winner 0" "554|wipe\n" "566|wipe-end" "572|wipe\n")
expect_lines("${props_log}" "effect-log" "the objects of the calls"
  "44|spawn 09 list 4" "45|spawn 09 list 4" "46|spawn 09 list 4" "47|spawn 34 list 4" "104|spawn D4 list 3"
  "187|spawn D5 list 3" "250|spawn L7 list 4" "251|spawn D0 list 3" "252|spawn 47 list 4")
probe_frame(${WORK}/props/frame-000387.png objects_387 --count f05038)
probe_frame(${WORK}/props/frame-000430.png objects_430 --count f05038)
probe_frame(${WORK}/props/frame-000700.png cloth_700 --count 401010)
if(objects_387 LESS 200 OR NOT objects_430 EQUAL 0 OR cloth_700 LESS 100)
  message(FATAL_ERROR "effect-09 objects' pixels in dumps 387 and 430: ${objects_387} ${objects_430}; "
    "the cloth's in dump 700: ${cloth_700}")
endif()
first_frame("${props_log}" "effect-log" "free D0" cloth_freed)
if(NOT cloth_freed EQUAL 568)
  message(FATAL_ERROR "the cast-off prop was freed on fight frame ${cloth_freed}, not after the wipe of 554-566")
endif()
