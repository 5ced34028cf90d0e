# The later backgrounds' props in versus fights, each on its own stage
# with the stage trace: background 18's snow, background 15's swallow and
# background 7's dragonflies. Each part is a script of its own; every
# part runs in its own folder under WORK.
foreach(part snow swallow dragonflies)
  set(script ${CMAKE_CURRENT_LIST_DIR}/ambient_props_${part}.cmake)
  if(EXISTS ${script})
    set(PART_WORK ${WORK}/${part})
    file(MAKE_DIRECTORY ${PART_WORK})
    include(${script})
  endif()
endforeach()
