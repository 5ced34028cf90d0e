# Arcade on the demo disc: side 0 (character 11) stands idle for 200 fight
# frames, then walks in for 200, jabbing every 40 frames from frame 320 (a
# side that only walks is answered as idle, by reaction scripts), against
# the computer's character 2, its choice of attack forced by debug switch
# 54 to one stand-in script per run. Two
# jabs (script 7): the second waits for the first, then for the combo
# delay, and lands. A low kick (script 8) is held back by its waiting
# window, the lever held, until side 0 is within 80. The throw attempt
# (script 9) throws side 0 once close. The picture of the second jab's hit
# shows side 1 striking side 0 and side 0 knocked back.
include(${CMAKE_CURRENT_LIST_DIR}/cpu_fight.cmake)
cpu_fight_moves(200 200 moves)
set(logs --test select=11,2 --test cpu-log --test fight-log)

# Script 7: the second jab's step waits in its combo delay (phase 1) a
# frame or more, presses, and a hit lands within 6 frames.
forced_run("${moves}" 800 7 jabs ${logs})
landed_press("${jabs}" "7 step 1" 0x0010 second)
logged_frames("${jabs}" "^fight-log [0-9]+ hit 1 0 " hits)
math(EXPR until "${second} + 7")
first_between("${hits}" ${second} ${until} second_hit)
logged_frames("${jabs}" "^cpu [0-9]+ side 1 mode 2\\.0\\.0\\.0 pattern 7 step 1 phase 1 " delays)
math(EXPR since "${second} - 40")
first_between("${delays}" ${since} ${second} delay)
if(NOT delay)
  message(FATAL_ERROR "the second jab pressed at ${second} waited no combo delay [${delays}]:\n${jabs}")
endif()

# Script 8: its window step holds one lever over two frames or more, then
# the kick's step starts before the 30-frame exit, the sides then within 80.
forced_run("${moves}" 800 8 kicks ${logs})
logged_frames("${kicks}" "^cpu [0-9]+ side 1 mode 2\\.0\\.0\\.0 pattern 8 step 0 phase 1 " waits)
logged_frames("${kicks}" "^cpu [0-9]+ side 1 mode 2\\.0\\.0\\.0 pattern 8 step 1 " kick_steps)
set(window)
foreach(w ${waits})
  math(EXPR exit "${w} + 30")
  first_between("${kick_steps}" ${w} ${exit} kick)
  math(EXPR soon "${w} + 1")
  if(kick AND kick GREATER soon)
    set(window ${kick})
    set(window_start ${w})
    break()
  endif()
endforeach()
if(NOT window)
  message(FATAL_ERROR "script 8 never waited in its window [${waits}] before its kick [${kick_steps}]:\n${kicks}")
endif()
string(REGEX MATCHALL "cpu [0-9]+ side 1 mode 2\\.0\\.0\\.0 pattern 8 step 0 [^\n]*" held "${kicks}")
set(lever)
foreach(line ${held})
  string(REGEX MATCH "^cpu ([0-9]+) .* word (0x[0-9a-f]+)$" _ "${line}")
  set(f ${CMAKE_MATCH_1})
  set(word ${CMAKE_MATCH_2})
  if(NOT f LESS window_start AND f LESS window)
    if(lever AND NOT lever STREQUAL word)
      message(FATAL_ERROR "waiting in its window script 8 changed its lever from ${lever}: [${line}]")
    endif()
    set(lever ${word})
  endif()
endforeach()
# fighters=N prints the sides after the N-th frame, the end of fight frame N - 1.
math(EXPR after_pass "${window} + 1")
run_fight_script("${moves}" 800 sides ${logs} --test debug-switch=54:9 --test fighters=${after_pass})
foreach(s 0 1)
  if(NOT sides MATCHES "fighter ${s} [^\n]* x ([0-9]+) ")
    message(FATAL_ERROR "no line of fighter ${s}:\n${sides}")
  endif()
  set(x_${s} ${CMAKE_MATCH_1})
endforeach()
math(EXPR distance "${x_1} - ${x_0}")
if(distance LESS 0)
  math(EXPR distance "-${distance}")
endif()
if(distance GREATER 80)
  message(FATAL_ERROR "script 8's window passed at fight frame ${window} with the sides ${distance} apart")
endif()

# Script 9: a throw once side 0 is close.
forced_run("${moves}" 800 9 throws ${logs})
if(NOT throws MATCHES "fight-log [0-9]+ throw 1\n")
  message(FATAL_ERROR "forced to the throw attempt, side 1 never threw:\n${throws}")
endif()

# The second jab's hit: the frame before its press (the jab from this far
# is out a frame before it lands), the frame before the hit, the hit and
# the frame after.
message(STATUS "second jab lands ${second_hit}; window ${window_start} to ${window}, ${distance} apart")
math(EXPR ready "${second} - 1")
math(EXPR before_hit "${second_hit} - 1")
math(EXPR after_hit "${second_hit} + 1")
dump_fight_frames("${moves}" "${ready};${before_hit};${second_hit};${after_hit}" files ${logs} --test debug-switch=54:8)
list(GET files 0 file_ready)
list(GET files 1 file_before)
list(GET files 2 file_hit)
list(GET files 3 file_after)
sides_facing("${jabs}" ${second_hit})
# At the chest row (274): side 1's body dots (408020) reach 15 pixels
# further toward side 0 than before the press, to within 60 pixels of
# side 0's (802820); the frame after, side 0's are thrown 20 pixels back
# from the frame before the hit.
foreach(pic ready before hit after)
  probe_frame(${file_${pic}} own --find-row 274 408020)
  probe_frame(${file_${pic}} other --find-row 274 802820)
  string(REGEX MATCH "${side1_near}" own_${pic} "${own}")
  string(REGEX MATCH "${side0_near}" other_${pic} "${other}")
  if(NOT own_${pic} OR NOT other_${pic})
    message(FATAL_ERROR "the ${pic} picture lacks a fighter at the chest row: side 1 [${own}], side 0 [${other}]")
  endif()
endforeach()
math(EXPR reach "(${own_hit} - ${own_ready}) * ${toward}")
math(EXPR gap "(${other_hit} - ${own_hit}) * ${toward}")
math(EXPR back "(${other_after} - ${other_before}) * ${toward}")
if(reach LESS 15 OR gap GREATER 60 OR back LESS 20)
  message(FATAL_ERROR "at the hit side 1 reaches ${reach} pixels toward side 0, ${gap} from it, "
    "and side 0 is thrown ${back} pixels back")
endif()
