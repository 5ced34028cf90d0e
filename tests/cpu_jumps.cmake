# Arcade on the demo disc, side 0 (character 11) against the computer's
# character 2 on side 1, run by the stand-in pattern set.
#
# First, with every choice forced to the jump-in kick (debug switch 54 at
# 7) and side 0 stepping in once: the computer jumps toward side 0, kicks
# while falling within its window and lands; the kick hits. The step's
# delay (phase 1) passes within a frame: a script's first step has a delay
# of 1.
#
# Then, with every choice forced to the walk in, side 0 jumps at the
# walking computer (pressing nothing): the jump's start is answered by
# reaction script 3, which jumps straight up and presses the medium punch
# once side 0 has been within its window for the reaction time, or lands
# without a press when side 0 comes down first.
include(${CMAKE_CURRENT_LIST_DIR}/cpu_fight.cmake)
set(logs --test select=11,2 --test cpu-log --test fight-log)

cpu_fight_moves(180 20 moves)
forced_run("${moves}" 600 6 jumping ${logs})

# The first jump-in: its phases in order, the jump lever toward side 0, the
# kick, and the step's advance on the landing frame.
set(step "^cpu [0-9]+ side 1 mode 2\\.0\\.0\\.0 pattern 6 step 0 phase")
logged_frames("${jumping}" "${step} 0 " opened)
list(GET opened 0 start)
logged_frames("${jumping}" "${step} 2 word 0x000[59]$" take_off)
logged_frames("${jumping}" "${step} 3 " flying)
logged_frames("${jumping}" "${step} 4 word 0x0400$" kicks)
logged_frames("${jumping}" "^cpu [0-9]+ side 1 mode 2\\.0\\.0\\.0 pattern 6 step 1 " advanced)
first_between("${take_off}" ${start} 100000 lifted)
first_between("${flying}" ${lifted} 100000 airborne)
first_between("${kicks}" ${airborne} 100000 kick)
first_between("${advanced}" ${kick} 100000 landed)
if(NOT lifted OR NOT airborne OR NOT kick OR NOT landed)
  message(FATAL_ERROR "the jump-in from ${start}: take-off [${lifted}], airborne [${airborne}], "
    "kick [${kick}], landing's advance [${landed}]:\n${jumping}")
endif()
sides_facing("${jumping}" ${lifted})
if(toward EQUAL -1)
  set(lever 0x0005)
else()
  set(lever 0x0009)
endif()
if(NOT jumping MATCHES "cpu ${lifted} side 1 [^\n]* word ${lever}\n")
  message(FATAL_ERROR "the take-off at ${lifted} does not jump toward side 0 (${lever}):\n${jumping}")
endif()

# fight-log: side 1 above the floor, then the air attack's state at the
# kick, the hit on side 0 within 6 frames, and the landing (y 0) on the
# frame the step advances or the one before.
logged_frames("${jumping}" "^fight-log [0-9]+ state 1 [^\n]* y [1-9][0-9]*$" up)
logged_frames("${jumping}" "^fight-log [0-9]+ state 1 4\\.[0-9]+ [^\n]* y [1-9][0-9]*$" air_attacks)
logged_frames("${jumping}" "^fight-log [0-9]+ hit 1 0 " hits)
logged_frames("${jumping}" "^fight-log [0-9]+ state 1 [^\n]* y 0$" down)
first_between("${up}" ${lifted} ${kick} rose)
math(EXPR near "${kick} + 1")
first_between("${air_attacks}" ${rose} ${near} air_attack)
math(EXPR within "${kick} + 7")
first_between("${hits}" ${kick} ${within} hit)
math(EXPR before "${landed} - 2")
math(EXPR after "${landed} + 1")
first_between("${down}" ${before} ${after} touched)
if(NOT rose OR NOT air_attack OR NOT hit OR NOT touched)
  message(FATAL_ERROR "fight-log: above the floor [${rose}], air attack [${air_attack}], hit [${hit}], "
    "down by the advance at ${landed} [${touched}]:\n${jumping}")
endif()

# The kick's picture, a frame after the press: side 1's body dots (408020)
# all above the floor's standing body (none from row 230 down) and lower
# than none of side 0's (802820), within 60 pixels of them across: over
# side 0, coming down on it.
math(EXPR shown "${kick} + 1")
message(STATUS "jump-in from ${start}, take-off ${lifted}, kick ${kick} hits at ${hit}, lands by ${landed}")
dump_fight_frames("${moves}" "${shown}" file ${logs} --test debug-switch=54:7)
set(lowest)
set(top)
foreach(y RANGE 100 330 2)
  probe_frame(${file} mine --find-row ${y} 408020)
  if(mine)
    set(lowest ${y})
    set(low_xs "${mine}")
  endif()
  probe_frame(${file} theirs --find-row ${y} 802820)
  if(theirs AND NOT top)
    set(top ${y})
    set(top_xs "${theirs}")
  endif()
endforeach()
if(NOT lowest OR NOT top OR NOT lowest LESS 230 OR lowest GREATER top)
  message(FATAL_ERROR "kicking, side 1's lowest body row is [${lowest}] and side 0's top row [${top}]")
endif()
string(REGEX MATCH "^[0-9]+" mine_x "${low_xs}")
string(REGEX MATCH "^[0-9]+" theirs_x "${top_xs}")
math(EXPR across "${mine_x} - ${theirs_x}")
if(across GREATER 60 OR across LESS -60)
  message(FATAL_ERROR "kicking, side 1's lowest dots [${low_xs}] are ${across} pixels across from "
    "side 0's top [${top_xs}]")
endif()

# Side 0 jumps toward the walking computer at fight frame 200.
math(EXPR jump "${script_offset} + 200")
math(EXPR jump_up "${jump} + 3")
math(EXPR jump_end "${jump} + 30")
set(at_it "${jump} 0 press up\n${jump} 0 press right\n${jump_up} 0 release up\n${jump_end} 0 release right\n")
forced_run("${at_it}" 700 1 answering ${logs})
set(answer "^cpu [0-9]+ side 1 mode 6\\.0\\.0\\.0 pattern 3 ")
logged_frames("${answering}" "^cpu [0-9]+ side 1 situation 3 [^\n]* pattern 3$" seen)
logged_frames("${answering}" "${answer}" running)
if(NOT seen OR NOT running)
  message(FATAL_ERROR "side 0's jump was not answered by reaction script 3:\n${answering}")
endif()
list(GET running 0 answered)
logged_frames("${answering}" "${answer}step 0 phase 2 word 0x0001$" straight_up)
logged_frames("${answering}" "^cpu [0-9]+ side 1 air answer in [0-9]+$" armed)
logged_frames("${answering}" "${answer}[^\n]* word 0x0020$" punches)
logged_frames("${answering}" "${answer}step 255 " ended)
first_between("${straight_up}" ${answered} 100000 rising)
if(NOT rising)
  message(FATAL_ERROR "reaction script 3 from ${answered} did not jump straight up:\n${answering}")
endif()
first_between("${armed}" ${rising} 100000 window)
if(window)
  # The press comes the logged reaction time after the window held side 0,
  # and the script ends when the computer lands.
  string(REGEX MATCH "cpu ${window} side 1 air answer in ([0-9]+)" _ "${answering}")
  math(EXPR due "${window} + ${CMAKE_MATCH_1}")
  first_between("${punches}" ${window} 100000 punch)
  first_between("${ended}" ${punch} 100000 end)
  if(NOT punch EQUAL due OR NOT end)
    message(FATAL_ERROR "the air answer armed at ${window} for ${due} pressed at [${punch}], "
      "script end [${end}]:\n${answering}")
  endif()
  message(STATUS "side 0's jump answered from ${answered}: window ${window}, punch ${punch}, end ${end}")
else()
  # Side 0 came down first: no press before the script leaves the jump.
  if(punches)
    message(FATAL_ERROR "a press 0x0020 [${punches}] with no air-to-air window:\n${answering}")
  endif()
  message(STATUS "side 0's jump answered from ${answered}: landed without a press")
endif()
