# A lost arcade match with the quick select and side 0's run forced into
# the first score place: after the loser screen, the continue running out
# and the game over, side 0's name entry takes right and light punch three
# times, 20 frames apart ("ABC", codes 0, 1, 2), from frame 3200.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

function(run_lost_arcade frames out_var)
  set(letters "")
  foreach(i 0 1 2)
    math(EXPR f "3200 + ${i} * 40")
    math(EXPR p "${f} + 20")
    math(EXPR fr "${f} + 2")
    math(EXPR pr "${p} + 2")
    string(APPEND letters "${f} 0 press right\n${fr} 0 release right\n${p} 0 press square\n${pr} 0 release square\n")
  endforeach()
  run_fight_script("${letters}" ${frames} out --test round-winner=1 --test rank-in=0:0 --test front-log ${ARGN})
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()
