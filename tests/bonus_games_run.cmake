# The bonus games in arcade runs on the demo disc: side 0 presses start
# through the title and the stand-in mode menu, the test option's killing
# hits win it the first match, and the bonus stage of the test option
# follows.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

# An arcade run with `extra` lines of input after the menu; the output.
function(bonus_run name extra frames out_var)
  file(WRITE ${WORK}/${name}.txt "koval-input 1
20 0 press start
22 0 release start
80 0 press start
82 0 release start
${extra}")
  execute_process(COMMAND ${KOVAL} --headless --frames ${frames} --test no-entrances --test round-winner=0
    --test bonus-stage=ball --test fight-log --test effect-log --input ${WORK}/${name}.txt --save-dir ${WORK}/save-${name}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: exit status ${rc}: ${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# Idle through the ball game: a grade below 9 picks script 05; its twenty
# balls are called in, the game ends, the tally's objects (08, 14) come,
# then the next fight.
bonus_run(idle "" 5200 out)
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
string(REGEX MATCHALL "fight-log [0-9]+ fight [^\n]*" fights "${out}")
list(LENGTH fights count)
if(count LESS 2)
  message(FATAL_ERROR "no fight after the bonus stage: [${fights}]")
endif()
list(GET fights 1 next)
string(REGEX REPLACE "fight-log ([0-9]+) .*" "\\1" next_at "${next}")
if(NOT next_at GREATER over)
  message(FATAL_ERROR "the next fight [${next}] before the game's end at ${over}")
endif()

# Down and the first kick (the word 0x0102) held while the stage loads:
# pattern 5, script 00.
bonus_run(held "2300 0 press down
2300 0 press cross
2700 0 release down
2700 0 release cross
" 2800 out)
logged_frame("${out}" fight-log "bonus ball script 00\n" chosen)
