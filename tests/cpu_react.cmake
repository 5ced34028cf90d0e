# Arcade on the demo disc: side 0 (character 11) stands and jabs every 15
# frames while the computer's character 2 walks in and watches (every
# choice forced to script 1 by debug switch 54, so that it stays on the
# right rather than jumping over side 0), then jumps at it and twice
# dashes at it. The computer guards the jabs within reach
# (mode 7, a guard kind drawn per attack), answers the jump's start
# (situation 3) and the dash (situation 1) with reaction scripts, through
# the reaction delay (mode 5) unless the delay drawn is 0, and shows its
# guard picture facing side 0.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/cpu_run.cmake)
cmake_policy(SET CMP0054 NEW)

set(lines)
foreach(k RANGE 0 26)
  math(EXPR press "${script_offset} + 200 + 15 * ${k}")
  math(EXPR release "${press} + 2")
  list(APPEND lines "${press} 0 press square" "${release} 0 release square")
endforeach()
math(EXPR jump "${script_offset} + 680")
math(EXPR jump_up "${jump} + 3")
math(EXPR jump_end "${jump} + 40")
list(APPEND lines "${jump} 0 press up" "${jump} 0 press right" "${jump_up} 0 release up" "${jump_end} 0 release right")
# Side 0 lands left of the computer: its dashes go right, toward it.
foreach(at 780 860)
  math(EXPR tap "${script_offset} + ${at}")
  math(EXPR tap_end "${tap} + 2")
  math(EXPR again "${tap} + 5")
  math(EXPR again_end "${tap} + 7")
  list(APPEND lines "${tap} 0 press right" "${tap_end} 0 release right" "${again} 0 press right"
    "${again_end} 0 release right")
endforeach()
list(SORT lines COMPARE NATURAL)
list(JOIN lines "\n" moves)

set(logs --test select=11,2 --test cpu-log --test fight-log)
forced_run("${moves}\n" 1250 1 out ${logs})
string(REGEX MATCHALL "cpu [0-9]+ side 1 [^\n]*" cpu "${out}")

# Guards during the jabs.
set(guards 0)
set(guard_modes 0)
foreach(line ${cpu})
  string(REGEX MATCH "^cpu ([0-9]+) " _ "${line}")
  if(CMAKE_MATCH_1 GREATER 199 AND CMAKE_MATCH_1 LESS 621)
    if(line MATCHES " guard [0-9]+$")
      math(EXPR guards "${guards} + 1")
    elseif(line MATCHES " mode 7\\.")
      math(EXPR guard_modes "${guard_modes} + 1")
    endif()
  endif()
endforeach()
if(guards EQUAL 0 OR guard_modes EQUAL 0)
  message(FATAL_ERROR "during the jabs: ${guards} guard lines, ${guard_modes} in mode 7:\n${out}")
endif()

# Each situation answered at least once, the reaction script following:
# the next mode line is the delay's (5) or the script's (6), and a delay
# goes on to the script before the side is free again.
foreach(situation 3 1)
  set(taken FALSE)
  set(state search)
  foreach(line ${cpu})
    if(state STREQUAL "search" AND line MATCHES " situation ${situation} class [0-3] level [0-9]+ pattern [0-9]+$")
      set(state answered)
    elseif(state STREQUAL "answered" AND line MATCHES " mode ([0-9]+)\\.")
      if(CMAKE_MATCH_1 EQUAL 6)
        set(taken TRUE)
        break()
      elseif(CMAKE_MATCH_1 EQUAL 5)
        set(state delayed)
      else()
        set(state search)
      endif()
    elseif(state STREQUAL "delayed" AND line MATCHES " mode ([0-9]+)\\.")
      if(CMAKE_MATCH_1 EQUAL 6)
        set(taken TRUE)
        break()
      elseif(NOT CMAKE_MATCH_1 EQUAL 5)
        set(state search)
      endif()
    endif()
  endforeach()
  if(NOT taken)
    message(FATAL_ERROR "situation ${situation} was never answered by a reaction script:\n${out}")
  endif()
endforeach()

# The guard picture, five frames after the first guard kind drawn: the
# computer's body dots (408020) reach out beyond its head toward side 0,
# its arms raised.
logged_frames("${out}" "^cpu [0-9]+ side 1 guard [0-9]+$" drawn)
list(GET drawn 0 guard)
math(EXPR shown "${guard} + 5")
message(STATUS "guard kind drawn at ${guard}")
dump_fight_frames("${moves}\n" "${shown}" files ${logs} --test debug-switch=54:2)
sides_facing("${out}" ${guard})
reach_toward(${files} 238 ${files} 274 408020 reach)
if(reach LESS 15)
  message(FATAL_ERROR "guarding at fight frame ${shown}, the arms (row 274) reach ${reach} pixels "
    "beyond the head (row 238) toward side 0, not 15")
endif()
