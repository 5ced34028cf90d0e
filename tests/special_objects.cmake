# Character special objects in scripted versus fights on the demo disc.
# Script frame n is fight frame n - 345; dump n shows fight frame n - 346.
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
# The round call lets the fight begin at fight frame 172. Side 0
# (character 12, x 424 facing +x) presses heavy punch + heavy kick at fight
# frame 204: its personal action (state 30) calls the ball in and plays
# table 5's 68 (69 when the ball is refused). The ball flies in from the
# camera centre's left, 288 out, to 157 above where the thrower stood in 20
# frames (about fight frame 224); the thrower takes off straight up on
# frame 212 and holds its type-40 catch window from frame 218 until the
# catch (or its landing near frame 237); the catch part sets cmwk[6] four
# frames after the catch, throwing the ball at side 1 (x 600), where it
# bounces and leaves the screen. The ball (D7, drawn in #285010) is in
# dumps 565 and 569 (fight 219 and 223) coming in from the left towards
# the thrower, hidden while held in 572 (fight 226) and in the air again,
# thrown, in 579 (fight 233); it strikes side 1 (the mark 02 of fight
# 262), bounces and leaves the screen, freed on fight frame 363.
set(ball_moves "549 0 press r1 r2\n552 0 release r1 r2\n")
run_versus_fight("${ball_moves}" 719 ball_log --test select=12,2 --test fight-log --test effect-log
  --dump-frames 565,569,572,579 --dump-dir ${WORK}/ball)
expect_lines("${ball_log}" "fight-log" "the ball throw" "204|state 0 4\\.30 anim 5\\.68 ")
expect_lines("${ball_log}" "effect-log" "the ball" "204|spawn D7 list 3" "262|spawn 02 list 2")
foreach(dump 565 569 572 579)
  padded(${dump} name)
  probe_frame(${WORK}/ball/frame-${name}.png ball_${dump} --count 285010)
endforeach()
leftmost(${WORK}/ball/frame-000565.png 285010 x565)
leftmost(${WORK}/ball/frame-000569.png 285010 x569)
if(ball_565 LESS 50 OR ball_569 LESS 50 OR NOT ball_572 EQUAL 0 OR ball_579 LESS 50 OR x565 LESS 0
   OR NOT x569 GREATER x565)
  message(FATAL_ERROR "the ball's pixels in dumps 565, 569, 572, 579: ${ball_565} ${ball_569} ${ball_572} "
    "${ball_579}; its left edge at ${x565} then ${x569}")
endif()
logged_frame("${ball_log}" "effect-log" "free D7" ball_freed)
if(ball_freed LESS 263 OR ball_freed GREATER 544)
  message(FATAL_ERROR "the ball was freed on fight frame ${ball_freed}, not after its strike and bounce")
endif()

# --- character 11's prop moves, and a cast-off prop past the round's end
# Side 0 (character 11, the stand-in select's) with the test option's
# killing hit at fight frame 473, which ends round 1. Its moves:
#   fight 186: down + medium punch (table 4's 21): entry 12 with kinds 5,
#     7 and 20 on frames 188, 189, 190, the companion (10) on 191, the
#     placed animation (28, kind 2) on the strike at 193, type 9 (kind 20's
#     end) on 207-208; standing again at 220. Dump 536 (fight 190) shows the
#     three effect-09 objects (#f05038 in side 0's palette), dump 579 (fight
#     233) none: they are gone by fight 223.
#   fight 246: down + medium kick (30): the suction (14, kind 0) on 248,
#     the particles (30, kind 13) on 250; the move runs to 301.
#   fight 326: down + light kick (27): the sprite copy (58) on 326, the
#     rose (45) on 331; without a rose it ends on 338, with one the script
#     reads cmwk[0] = 1 and follows the throw through (to about 354).
#   fight 384: up (held to 404), then heavy kick in the straight jump:
#     table 4's 46 from 394 calls the walking creature (55, up held) on
#     394, the cast-off prop (7) on 395 and the thrown pieces (40) on 396;
#     landed at 434.
# Round 1 ends at 473; the knockout message holds the fight 90 frames, the
# next screen-switch wipe (the round-end pause's 60 frames after the
# winner's pose) follows, round 2 is set up two frames after it ends and
# its opening wipe follows. The prop cast on 395 (D0, its cloth in
# #401010) stays in run list 3 past 473, still on the screen in dump 849
# (fight 503), and is freed once that wipe has run, as round 2 is set up.
set(prop_moves "529 0 press down\n531 0 press triangle\n534 0 release down triangle
589 0 press down\n591 0 press circle\n594 0 release down circle
669 0 press down\n671 0 press cross\n674 0 release down cross
729 0 press up\n739 0 press r2\n742 0 release r2\n749 0 release up\n")
run_versus_fight("${prop_moves}" 1245 props_log --test round-winner=0 --test fight-log --test effect-log
  --dump-frames 536,579,849 --dump-dir ${WORK}/props)
set(result "side 0 result 0")
expect_lines("${props_log}" "effect-log" "character 11's entry calls"
  "188|call 12 5 ${result}" "189|call 12 7 ${result}" "190|call 12 20 ${result}" "191|call 10 0 ${result}"
  "193|call 28 2 ${result}" "248|call 14 0 ${result}" "250|call 30 13 ${result}" "326|call 58 0 ${result}"
  "331|call 45 0 ${result}" "394|call 55 0 ${result}" "395|call 7 0 ${result}" "396|call 40 0 ${result}")
expect_lines("${props_log}" "fight-log" "character 11's moves and the round's end"
  "186|state 0 4\\.0 anim 4\\.21 " "246|state 0 4\\.0 anim 4\\.30 " "326|state 0 4\\.0 anim 4\\.27 "
  "394|state 0 4\\.3 anim 4\\.46 " "473|round 1 knockout winner 0")
expect_lines("${props_log}" "effect-log" "the objects of the calls"
  "188|spawn 09 list 4" "189|spawn 09 list 4" "190|spawn 09 list 4" "191|spawn 34 list 4" "248|spawn D4 list 3"
  "331|spawn D5 list 3" "394|spawn L7 list 4" "395|spawn D0 list 3" "396|spawn 47 list 4")
probe_frame(${WORK}/props/frame-000536.png objects_536 --count f05038)
probe_frame(${WORK}/props/frame-000579.png objects_579 --count f05038)
probe_frame(${WORK}/props/frame-000849.png cloth_849 --count 401010)
if(objects_536 LESS 200 OR NOT objects_579 EQUAL 0 OR cloth_849 LESS 100)
  message(FATAL_ERROR "effect-09 objects' pixels in dumps 536 and 579: ${objects_536} ${objects_579}; "
    "the cloth's in dump 849: ${cloth_849}")
endif()
# The end of the wipe out of round 1.
string(FIND "${props_log}" "round 1 knockout winner 0" at)
string(SUBSTRING "${props_log}" ${at} -1 after_round)
logged_frame("${after_round}" fight-log "wipe-end\n" wipe_end)
logged_frame("${props_log}" "effect-log" "free D0" cloth_freed)
math(EXPR round_2 "${wipe_end} + 2")
if(NOT cloth_freed EQUAL round_2)
  message(FATAL_ERROR "the cast-off prop was freed on fight frame ${cloth_freed}, not as round 2 is set up (${round_2})")
endif()
