# The computer's side of a fight against it: arcade on the demo disc with
# the computer (character 2) on side 1, run by the stand-in pattern set.
#
# Side 0 (character 11) throws its projectile (slot 29) from afar every 60
# frames: the computer sees it ("shell" lines) and answers through the
# projectile guard (mode 9) or a projectile script (mode 8), and once guards
# one (its guard-stun picture, the projectile at it).
#
# Side 0 (character 3, whose crouching heavy kick is the demo's knock-down;
# character 11's is a jolt) walks in and sweeps: the computer is knocked
# down (mode 10), goes through the knock-down's sub-routines and chooses
# its wake-up: an attack (5), a guard (6) or nothing (1).
#
# Side 0 (character 11) walks in pressing light punch and light kick: its
# throw takes the computer into the thrown mode (13).
include(${CMAKE_CURRENT_LIST_DIR}/cpu_fight.cmake)

# Input lines "F press|release KEY" of side 0 at fight frames F, as a script.
function(side0_moves out_var)
  set(lines)
  foreach(ev ${ARGN})
    string(REPLACE ":" ";" parts "${ev}")
    list(GET parts 0 f)
    list(GET parts 1 what)
    list(GET parts 2 key)
    math(EXPR s "${script_offset} + ${f}")
    list(APPEND lines "${s} 0 ${what} ${key}")
  endforeach()
  list(SORT lines COMPARE NATURAL)
  list(JOIN lines "\n" moves)
  set(${out_var} "${moves}\n" PARENT_SCOPE)
endfunction()

# The side-1 mode line at or after fight frame `frame`: its mode in
# `out_var`, its frame in `out_var`_at.
function(next_mode text frame out_var)
  string(REGEX MATCHALL "cpu [0-9]+ side 1 mode [0-9]+\\." lines "${text}")
  foreach(line ${lines})
    string(REGEX MATCH "^cpu ([0-9]+) side 1 mode ([0-9]+)" _ "${line}")
    if(NOT CMAKE_MATCH_1 LESS frame)
      set(${out_var} ${CMAKE_MATCH_2} PARENT_SCOPE)
      set(${out_var}_at ${CMAKE_MATCH_1} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out_var} "" PARENT_SCOPE)
endfunction()

# The mode of side 1's last mode line up to fight frame `frame`.
function(mode_at text frame out_var)
  last_up_to("${text}" "cpu ([0-9]+) side 1 mode ([0-9]+)\\." ${frame} mode)
  set(${out_var} "${mode}" PARENT_SCOPE)
endfunction()

set(logs --test cpu-log --test fight-log)

# The projectile: down, down-toward, toward with light punch.
set(events)
foreach(k RANGE 0 11)
  math(EXPR f "180 + 60 * ${k}")
  math(EXPR toward "${f} + 3")
  math(EXPR up "${f} + 6")
  math(EXPR punch "${f} + 7")
  math(EXPR punched "${f} + 9")
  math(EXPR done "${f} + 10")
  list(APPEND events "${f}:press:down" "${toward}:press:right" "${up}:release:down" "${punch}:press:square"
    "${punched}:release:square" "${done}:release:right")
endforeach()
side0_moves(shooting ${events})
run_fight_script("${shooting}" 1300 shots --test select=11,2 ${logs})
logged_frames("${shots}" "^cpu [0-9]+ side 1 shell [0-9]+ time [0-9]+ answer [0-9]+$" seen)
if(NOT seen)
  message(FATAL_ERROR "the computer never saw side 0's projectile:\n${shots}")
endif()
set(answered)
foreach(s ${seen})
  next_mode("${shots}" ${s} next)
  if(next_at EQUAL s AND (next EQUAL 9 OR next EQUAL 8))
    set(answered ${s})
    break()
  endif()
endforeach()
if(NOT answered)
  message(FATAL_ERROR "no projectile seen [${seen}] was answered by mode 9 or 8 at once:\n${shots}")
endif()
# Guarding it: a guard stun (damage states 4 to 7) entered in mode 9.
logged_frames("${shots}" "^fight-log [0-9]+ state 1 1\\.[4-7] " stuns)
set(guarded)
foreach(f ${stuns})
  mode_at("${shots}" ${f} mode)
  if(mode EQUAL 9)
    set(guarded ${f})
    break()
  endif()
endforeach()
if(NOT guarded)
  message(FATAL_ERROR "no guard stun [${stuns}] in the projectile guard:\n${shots}")
endif()

# The knock-down and the wake-up.
set(events "175:press:right" "215:release:right")
foreach(k RANGE 0 8)
  math(EXPR f "230 + 50 * ${k}")
  math(EXPR kick "${f} + 2")
  math(EXPR kicked "${f} + 4")
  math(EXPR stand "${f} + 20")
  list(APPEND events "${f}:press:down" "${kick}:press:r2" "${kicked}:release:r2" "${stand}:release:down")
endforeach()
side0_moves(sweeping ${events})
run_fight_script("${sweeping}" 1100 swept --test select=3,2 ${logs})
logged_frames("${swept}" "^fight-log [0-9]+ hit 0 1 [^\n]* code 39 " downs)
logged_frames("${swept}" "^cpu [0-9]+ side 1 mode 10\\.0\\.0\\.0 " hurt)
logged_frames("${swept}" "^cpu [0-9]+ side 1 mode 10\\.0\\.1\\.0 " lying)
logged_frames("${swept}" "^cpu [0-9]+ side 1 mode 10\\.[156]\\.0\\.0 " choices)
if(NOT downs)
  message(FATAL_ERROR "side 0's sweep never knocked the computer down:\n${swept}")
endif()
list(GET downs 0 down)
first_between("${hurt}" ${down} 100000 hit)
first_between("${lying}" ${hit} 100000 lies)
first_between("${choices}" ${lies} 100000 chose)
if(NOT hit OR NOT lies OR NOT chose)
  message(FATAL_ERROR "after the knock-down at ${down}: mode 10 [${hit}], lying [${lies}], "
    "the wake-up's choice [${chose}]:\n${swept}")
endif()
# Every wake-up choice after lying is one of the three.
string(REGEX MATCHALL "cpu [0-9]+ side 1 mode 10\\.0\\.1\\.0 [^\n]*\ncpu [0-9]+ side 1 mode 10\\.[0-9]+\\." picks "${swept}")
foreach(p ${picks})
  if(NOT p MATCHES "mode 10\\.[156]\\.$")
    message(FATAL_ERROR "a wake-up choice outside attack, guard and nothing: [${p}]")
  endif()
endforeach()

# The throw.
set(events "175:press:right" "560:release:right")
foreach(k RANGE 0 10)
  math(EXPR f "200 + 30 * ${k}")
  math(EXPR let_go "${f} + 2")
  list(APPEND events "${f}:press:square" "${f}:press:cross" "${let_go}:release:square" "${let_go}:release:cross")
endforeach()
side0_moves(throwing ${events})
run_fight_script("${throwing}" 950 thrown --test select=11,2 ${logs})
logged_frames("${thrown}" "^fight-log [0-9]+ throw 0$" throws)
logged_frames("${thrown}" "^cpu [0-9]+ side 1 mode 13\\." caught)
if(NOT throws OR NOT caught)
  message(FATAL_ERROR "side 0's throws [${throws}], the computer thrown [${caught}]:\n${thrown}")
endif()
list(GET throws 0 throw)
math(EXPR from "${throw} - 2")
math(EXPR to "${throw} + 2")
first_between("${caught}" ${from} ${to} held)
if(NOT held)
  message(FATAL_ERROR "the throw at ${throw} did not take the computer into mode 13 [${caught}]:\n${thrown}")
endif()

# The pictures: a frame into the projectile guard, and 5 frames into the
# get-up (side 1's first state change after the wake-up's choice).
logged_frames("${swept}" "^fight-log [0-9]+ state 1 " side1_states)
first_between("${side1_states}" ${chose} 100000 get_up)
if(NOT get_up)
  message(FATAL_ERROR "no get-up after the wake-up's choice at ${chose}:\n${swept}")
endif()
math(EXPR guard_shown "${guarded} + 1")
math(EXPR rising "${get_up} + 5")
message(STATUS "projectile seen ${answered}, guarded ${guarded}; knocked down ${down}, lying ${lies}, "
  "wake-up choice ${chose}, get-up ${get_up}; thrown ${throw}")
dump_fight_frames("${shooting}" "${guard_shown}" guard_file --test select=11,2 ${logs})
dump_fight_frames("${sweeping}" "${rising}" wake_file --test select=3,2 ${logs})
# Guarding, the projectile (e04838 in side 0's palette) is at side 1's
# body (408020): along row 255 a run of it starts within 120 pixels of the
# body, on side 0's side.
sides_facing("${shots}" ${guarded})
probe_frame(${guard_file} body --find-row 274 408020)
probe_frame(${guard_file} shot --find-row 255 e04838)
string(REGEX MATCH "${side1_near}" body_x "${body}")
string(REPLACE " " ";" shot_xs "${shot}")
set(closest)
foreach(x ${shot_xs})
  if(body_x)
    math(EXPR gap "(${x} - ${body_x}) * ${toward}")
    if(gap GREATER -1 AND gap LESS 121 AND (closest STREQUAL "" OR gap LESS closest))
      set(closest ${gap})
    endif()
  endif()
endforeach()
if(NOT body_x OR closest STREQUAL "")
  message(FATAL_ERROR "guarding at ${guard_shown}, side 1's body [${body}] has no projectile [${shot}] "
    "within 120 pixels")
endif()
# Getting up, side 1's body (408020, as side 0's character 3's) is low:
# its dots at row 330 (side 1's are those nearest the screen's edge on its
# side) and none within 50 pixels of them at rows 238 and 274.
sides_facing("${swept}" ${rising})
probe_frame(${wake_file} low --find-row 330 408020)
if(toward EQUAL -1)
  string(REGEX MATCH "[0-9]+$" low_x "${low}")
else()
  string(REGEX MATCH "^[0-9]+" low_x "${low}")
endif()
if(NOT low_x)
  message(FATAL_ERROR "getting up at ${rising}, nothing of side 1's body shows at row 330")
endif()
foreach(y 238 274)
  probe_frame(${wake_file} high --find-row ${y} 408020)
  string(REPLACE " " ";" high_xs "${high}")
  foreach(x ${high_xs})
    math(EXPR off "${x} - ${low_x}")
    if(off GREATER -51 AND off LESS 51)
      message(FATAL_ERROR "getting up at ${rising}, side 1's body already reaches row ${y} [${high}]")
    endif()
  endforeach()
endforeach()
