# The bonus games in arcade runs on the demo disc: side 0 presses start
# through the title and the stand-in mode menu, the test option's killing
# hits win it the first match, and the bonus stage of the test option
# follows.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

# An arcade run to the bonus stage `stage` with `extra` lines of input
# after the menu and the further arguments; the output. The computer side
# stands idle (cpu-idle): the frames below were counted with an opponent
# that neither moves nor strikes, in the fights and in the bonus stages,
# after the winner screen and the bonus stage's announcement with its
# versus panel (the bonus game starts at 3076).
function(bonus_run name stage extra frames out_var)
  file(WRITE ${WORK}/${name}.txt "${title_presses}${extra}")
  execute_process(COMMAND ${KOVAL} --headless --test mode-menu=arcade --test select=11,2 --frames ${frames} --test no-entrances --test cpu-idle --test round-winner=0
    --test bonus-stage=${stage} --test fight-log --test front-log --test effect-log --input ${WORK}/${name}.txt --save-dir ${WORK}/save-${name}
    ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: exit status ${rc}: ${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# The fight after the bonus stage: after the game's end at fight frame
# `over` the screen after the bonus leads to the opponent choice, whose
# countdown takes the first candidate; that fight, set up on the
# opponent's own stage, gets its round call and begins.
function(next_fight_after text over)
  string(FIND "${text}" "screen after-bonus" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no screen after the bonus stage")
  endif()
  string(SUBSTRING "${text}" ${at} -1 after)
  if(NOT after MATCHES "front-log [0-9]+ opponent ([0-9]+) art")
    message(FATAL_ERROR "no opponent chosen after the bonus stage")
  endif()
  set(opponent ${CMAKE_MATCH_1})
  if(NOT after MATCHES "fight-log ([0-9]+) fight ([0-9]+) ([0-9]+) stage ([0-9]+)\n")
    message(FATAL_ERROR "no fight after the bonus stage")
  endif()
  set(next_at ${CMAKE_MATCH_1})
  if(NOT CMAKE_MATCH_3 EQUAL opponent OR NOT CMAKE_MATCH_4 LESS 20)
    message(FATAL_ERROR "the fight after the bonus stage against ${CMAKE_MATCH_3} on stage ${CMAKE_MATCH_4}, the opponent ${opponent}")
  endif()
  if(NOT next_at GREATER over)
    message(FATAL_ERROR "the next fight at ${next_at}, before the game's end at ${over}")
  endif()
  string(FIND "${after}" "fight-log ${next_at} fight " at)
  string(SUBSTRING "${after}" ${at} -1 after)
  foreach(event "round-call 1" "fight-begins 1")
    logged_frame("${after}" fight-log "${event}\n" at)
  endforeach()
endfunction()

# Idle through the ball game: a grade below 9 picks script 05; its twenty
# balls are called in, the game ends, the tally's objects (08, 14) come,
# then the next fight, whose opponent light punch chooses once the choice's
# slide has arrived (from about 5,610).
bonus_run(idle ball "5700 0 press square\n5702 0 release square\n" 6150 out --dump-frames 3485,3785 --dump-dir ${WORK}/ball)
logged_frame("${out}" fight-log "bonus ball script 05\n" chosen)
string(REGEX MATCHALL "effect-log [0-9]+ spawn I8 " balls "${out}")
list(LENGTH balls count)
if(NOT count EQUAL 20)
  message(FATAL_ERROR "${count} balls spawned, not 20:\n${out}")
endif()
logged_frame("${out}" fight-log "bonus ball over" over)
if(NOT chosen LESS over)
  message(FATAL_ERROR "the script chosen at ${chosen}, the game over at ${over}")
endif()
foreach(name 08 14)
  logged_frame("${out}" effect-log "spawn ${name} list 4" tally_${name})
  if(NOT tally_${name} GREATER over)
    message(FATAL_ERROR "the tally's ${name} at ${tally_${name}}, not after the game's end at ${over}")
  endif()
endforeach()
next_fight_after("${out}" ${over})
# The ball counter (its digits in the player's colour at the lower right)
# shows a number that has gone down between the two dumps.
set(counter "")
foreach(frame 3485 3785)
  padded(${frame} name)
  probe_frame(${WORK}/ball/frame-${name}.png row --find-row 402 f80040)
  string(REGEX MATCHALL "4[4-6][0-9]" digits "${row}")
  if(NOT digits)
    message(FATAL_ERROR "no ball counter digits at frame ${frame}: [${row}]")
  endif()
  string(JOIN "," digits ${digits})
  list(APPEND counter "${digits}")
endforeach()
list(GET counter 0 first)
list(GET counter 1 second)
if(first STREQUAL second)
  message(FATAL_ERROR "the ball counter shows the same digits at frames 3485 and 3785: [${counter}]")
endif()

# Down and the first kick (the word 0x0102) held while the stage loads:
# pattern 5, script 00.
bonus_run(held ball "2785 0 press down
2785 0 press cross
3185 0 release down
3185 0 release cross
" 3105 out)
logged_frame("${out}" fight-log "bonus ball script 00\n" chosen)

# The car game: side 0 walks right into the car and presses heavy punch
# every 20 frames. Its blows strike the near door (kind 5) and score per
# level; the car is lifted, beaten in its second phase and knocked away,
# its fragments fly (K2), the game ends and the next fight follows. Two
# dumps, just before and after the first scoring blow on a part of kind 3,
# 4 or 5, show the parts' pictures and the score display's digits (side
# 0's colour, row 74) changed. A dumped frame is the fight frame + dump_offset.
set(moves "2485 0 press right\n")
foreach(i RANGE 0 120)
  math(EXPR f "2505 + ${i} * 20")
  math(EXPR r "${f} + 3")
  string(APPEND moves "${f} 0 press r1\n${r} 0 release r1\n")
endforeach()
bonus_run(car car "${moves}" 5150 out --dump-frames 3075,3145 --dump-dir ${WORK}/car)
if(NOT out MATCHES "fight-log ([0-9]+) bonus car part [345] level")
  message(FATAL_ERROR "no scoring blow on a part of kind 3, 4 or 5:\n${out}")
endif()
set(first_part ${CMAKE_MATCH_1})
math(EXPR before "3074 - ${dump_offset}")
math(EXPR after "3144 - ${dump_offset}")
if(NOT first_part GREATER before OR NOT first_part LESS after)
  message(FATAL_ERROR "the first scoring blow at fight frame ${first_part}, not between the dumps (${before}, ${after})")
endif()
string(REGEX MATCHALL "effect-log [0-9]+ spawn K2 " fragments "${out}")
if(NOT fragments)
  message(FATAL_ERROR "no fragments flew:\n${out}")
endif()
foreach(event "bonus car lifted" "bonus car knocked-away result 2" "bonus car over")
  logged_frame("${out}" fight-log "${event}" at)
endforeach()
next_fight_after("${out}" ${at})
set(rows "")
foreach(frame 3075 3145)
  padded(${frame} name)
  # The parts' outlines and labels are grey.
  probe_frame(${WORK}/car/frame-${name}.png grey --count 808080)
  if(grey LESS 500)
    message(FATAL_ERROR "the car's parts are not drawn at frame ${frame}: ${grey} grey pixels")
  endif()
  probe_frame(${WORK}/car/frame-${name}.png row --find-row 74 cc2266)
  if(row STREQUAL "")
    message(FATAL_ERROR "no score digits at frame ${frame}")
  endif()
  list(APPEND rows "${row}")
endforeach()
list(GET rows 0 first)
list(GET rows 1 second)
if(first STREQUAL second)
  message(FATAL_ERROR "the score display did not change across the first scoring blow: [${first}]")
endif()

# On the car's roof: side 0 walks right into the car and jumps forward
# once play has begun. It lands on the roof (its next state, a walk, at a
# height above the floor), walks along it and loses its footing past the
# far end, still at the roof's height.
bonus_run(roof car "2485 0 press right\n3265 0 press up\n3268 0 release up\n" 3355 out)
string(REGEX MATCHALL "fight-log [0-9]+ state 0 [^\n]*" states "${out}")
set(jumped OFF)
set(roof "")
set(lost OFF)
foreach(line IN LISTS states)
  if(NOT line MATCHES "state 0 ([0-9]+\\.[0-9]+) anim [0-9.]+ x ([0-9-]+) y ([0-9-]+)$")
    message(FATAL_ERROR "[${line}]")
  endif()
  set(state ${CMAKE_MATCH_1})
  set(x ${CMAKE_MATCH_2})
  set(y ${CMAKE_MATCH_3})
  if(roof STREQUAL "" AND state MATCHES "^0\\.(1[89]|2[0-6])$")
    set(jumped ON)
  elseif(jumped AND roof STREQUAL "")
    if(NOT state STREQUAL "0.3" OR NOT y GREATER 0)
      message(FATAL_ERROR "the forward jump did not land on the roof: [${line}]")
    endif()
    set(roof ${y})
    set(landed_x ${x})
  elseif(jumped)
    if(NOT y EQUAL roof OR NOT state MATCHES "^0\\.(3|54)$")
      message(FATAL_ERROR "after landing on the roof at height ${roof}: [${line}]")
    endif()
    if(state STREQUAL "0.54")
      math(EXPR walked "${x} - ${landed_x}")
      if(walked LESS 64)
        message(FATAL_ERROR "${walked} pixels along the roof before [${line}]")
      endif()
      set(lost ON)
      break()
    endif()
  endif()
endforeach()
if(NOT lost)
  message(FATAL_ERROR "no forward jump onto the roof and walk along it:\n${states}")
endif()
