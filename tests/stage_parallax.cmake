# The stage's screens scroll by their layers: in a versus fight on stage 5
# with both pads holding right, between two dumped fight frames the base
# screen's post moves left by the camera's travel of the stage trace and
# the far screen's by half of it, at the output scale, within two pixels.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

set(moves "547 0 press right
547 1 press right
")
# Dump frames 567 and 597 are fight frames 224 and 254, after the round
# call has let the fight begin.
run_versus_fight("${moves}" 607 out --test stage=5 --test stage-trace=344 --dump-frames 567,597
  --dump-dir ${WORK})
function(camera_at frame out_var)
  if(NOT out MATCHES "stage-trace ${frame} step 3 bg 5 [^\n]* camera (-?[0-9]+) ")
    message(FATAL_ERROR "no stage trace of fight frame ${frame}:\n${out}")
  endif()
  set(${out_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
camera_at(224 c0)
camera_at(254 c1)
math(EXPR travel "${c1} - ${c0}")
if(travel LESS 30 OR c1 GREATER_EQUAL 700)
  message(FATAL_ERROR "the camera went from ${c0} to ${c1}")
endif()

# The left edge of a screen's post on a row of a dumped frame: far screen
# magenta on a row of the sky above the fighters, base screen cyan on the
# floor below their feet.
function(post_x frame row colour out_var)
  execute_process(COMMAND ${PROBE} ${WORK}/frame-000${frame}.png --find-row ${row} ${colour}
    RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
  if(NOT rc EQUAL 0 OR NOT probe MATCHES "^([0-9]+)x[0-9]+\n([0-9]+)")
    message(FATAL_ERROR "frame ${frame}: no ${colour} on row ${row}: [${probe}]")
  endif()
  set(width ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${out_var} ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()
post_x(567 100 f800f8 far0)
post_x(597 100 f800f8 far1)
post_x(567 400 00f8f8 base0)
post_x(597 400 00f8f8 base1)

# The output scale is the dump's width over the game picture's 384.
math(EXPR want_base "${travel} * ${width} / 384")
math(EXPR want_far "${travel} * ${width} / 768")
math(EXPR moved_base "${base0} - ${base1}")
math(EXPR moved_far "${far0} - ${far1}")
foreach(pair "base;${moved_base};${want_base}" "far;${moved_far};${want_far}")
  list(GET pair 0 name)
  list(GET pair 1 moved)
  list(GET pair 2 want)
  math(EXPR off "${moved} - ${want}")
  if(off LESS -2 OR off GREATER 2)
    message(FATAL_ERROR "the ${name} post moved ${moved} pixels, not ${want} (camera ${c0} to ${c1})")
  endif()
endforeach()
