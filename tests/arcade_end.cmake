# The ends of arcade matches with the quick select. A won match: the
# winner screen, then at least 262 frames later the next-opponent screen.
# A lost one with side 0's run forced into the first score place: the
# loser screen, the continue running out, the game over and side 0's name
# entry, where right and light punch three times, 20 frames apart, store
# "ABC" (codes 0, 1, 2). Dumps: the loser screen on result background 0
# (its label's panel from the left edge), and the name entry with the place
# "1ST" and the letters in the score font at the top of side 0's half.
include(${CMAKE_CURRENT_LIST_DIR}/lost_arcade_run.cmake)

run_fight_script("" 2500 out --test round-winner=0 --test front-log)
logged_frame("${out}" front-log "screen winner 0\n" won)
logged_frame("${out}" front-log "screen next-opponent\n" next)
math(EXPR held "${next} - ${won}")
if(held LESS 262)
  message(FATAL_ERROR "the next-opponent screen ${held} frames after the winner screen")
endif()

run_lost_arcade(3310 out --dump-frames 2400,3280 --dump-dir ${WORK}/end)
foreach(want "screen loser 1" "screen continue" "screen game-over" "name-entry 0 kind 0 place 0" "name 0 0 1 2")
  logged_frame("${out}" front-log "${want}\n" at)
endforeach()
padded(2400 loser)
probe_frame(${WORK}/end/frame-${loser}.png runs --find-row 180 282828)
if(NOT runs MATCHES "^2[0-9] ")
  message(FATAL_ERROR "the loser screen shows no result background's label from the left edge: [${runs}]")
endif()
padded(3280 entry)
probe_frame(${WORK}/end/frame-${entry}.png runs --find-row 8 deaf46)
if(NOT runs MATCHES "^(9[0-9]|1[0-7][0-9]) ")
  message(FATAL_ERROR "no place and letters at the top of side 0's half: [${runs}]")
endif()
