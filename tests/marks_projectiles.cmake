# A versus fight on the demo disc, side 0 character 11 against character 0:
# the two walk together and side 0 jabs; the hit spawns a spark (02) on
# list 2, and in a second run the dumped picture of the frame after the
# spawn holds the spark's colour where the spawn's own frame holds none.
# Then side 0 steps back and throws its fireball (down, down-forward,
# forward + punch): a projectile (13) on list 3 whose picture stands at
# two different x in two dumped frames, and whose end the log shows.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

set(moves "547 0 press right
547 1 press left
747 0 press square
750 0 release square
767 0 release right
767 1 release left
769 0 press left
837 0 release left
847 0 press down
850 0 press right
853 0 release down
855 0 press square
858 0 release right square
")
run_versus_fight("${moves}" 933 log --test select=11,0 --test effect-log --test fight-log)

logged_frame("${log}" effect-log "spawn 02 list 2 " spark)
if(NOT log MATCHES "fight-log ${spark} hit 0 1 ")
  message(FATAL_ERROR "the spark of fight frame ${spark} came with no hit of side 0 on side 1:\n${log}")
endif()
logged_frame("${log}" effect-log "spawn 13 list 3 " thrown)
logged_frame("${log}" effect-log "free 13 list 3 " ended)
if(NOT thrown GREATER spark OR NOT ended GREATER thrown)
  message(FATAL_ERROR "spark at ${spark}, projectile from ${thrown} to ${ended}")
endif()

# Fight frame F is dump F + dump_offset (versus_fight.cmake): the spawn's
# frame and the one after it, the fireball 8 and 20 frames after its spawn.
math(EXPR before "${spark} + ${dump_offset}")
math(EXPR after "${spark} + 1 + ${dump_offset}")
math(EXPR flying0 "${thrown} + 8 + ${dump_offset}")
math(EXPR flying1 "${thrown} + 20 + ${dump_offset}")
math(EXPR last "${flying1} + 2")
run_versus_fight("${moves}" ${last} ignored --test select=11,0
  --dump-frames ${before},${after},${flying0},${flying1} --dump-dir ${WORK}/frames)

function(probe frame out_var)
  execute_process(COMMAND ${PROBE} ${WORK}/frames/frame-${frame}.png ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE probed)
  if(NOT rc EQUAL 0 OR NOT probed MATCHES "^[0-9]+x[0-9]+\n([^\n]*)\n")
    message(FATAL_ERROR "frame ${frame}: the probe answered ${rc} [${probed}]")
  endif()
  set(${out_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# The sparks draw in a texel value no other picture uses; in side 0's
# palette ramp it is this colour.
padded(${before} f_before)
padded(${after} f_after)
probe(${f_before} none --count a03028)
probe(${f_after} shown --count a03028)
if(NOT none EQUAL 0 OR shown LESS 100)
  message(FATAL_ERROR "the spark's colour: ${none} pixels in dump ${before}, ${shown} in dump ${after}")
endif()

# The projectile's pictures draw in a texel value of their own too; the
# fireball flies level, 66 pixels above the floor, across this row.
padded(${flying0} f0)
padded(${flying1} f1)
probe(${f0} x0 --find-row 260 e04838)
probe(${f1} x1 --find-row 260 e04838)
string(REGEX MATCH "^[0-9]+" x0 "${x0}")
string(REGEX MATCH "^[0-9]+" x1 "${x1}")
if(x0 STREQUAL "" OR x1 STREQUAL "" OR NOT x1 GREATER x0)
  message(FATAL_ERROR "the fireball's picture on row 260: at [${x0}] in dump ${flying0}, [${x1}] in dump ${flying1}")
endif()
