# The head-up display drawn from the demo disc's score-screen sheet by the
# real frame loop, then a black fade closing in front of it: the gauges
# show at known pixels and darken by the same share as the backdrop.
execute_process(COMMAND ${KOVAL} --headless --frames 72 --test hud --dump-frames 22,64 --dump-dir ${WORK}
  --save-dir ${WORK}/save RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "hud run: exit status ${rc}: ${err}")
endif()
# Both sides' life bars (yellow), side 0's stun bar (cyan), the backdrop,
# side 0's super-art gauge base (translucent black over the backdrop).
set(points 133 40 340 40 197 56 256 240 40 430)
execute_process(COMMAND ${PROBE} ${WORK}/frame-000022.png ${points} RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
if(NOT rc EQUAL 0 OR NOT probe STREQUAL "512x448\nfedc28\nfedc28\n3cc8ff\n406080\n36526f\n")
  message(FATAL_ERROR "hud frame 22: [${probe}]")
endif()
execute_process(COMMAND ${PROBE} ${WORK}/frame-000064.png ${points} RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
if(NOT rc EQUAL 0 OR NOT probe STREQUAL "512x448\n968217\n968217\n227697\n26394c\n203042\n")
  message(FATAL_ERROR "hud frame 64: [${probe}]")
endif()

# The super-art gauges: side 0's 16 cells (columns 6-21) with its art number
# at columns 22-23, side 1's 9 cells (33-41) with its number at 31-32, both
# in rows 26-27 of the 384 x 224 picture, shown 4/3 wide and twice as tall.
# Source column x lies at shown x (4 x + 2) / 3.
function(shown_x source_x out)
  math(EXPR x "(4 * ${source_x} + 2) / 3")
  set(${out} ${x} PARENT_SCOPE)
endfunction()

# Under the bars' bottom edge (source row 220) only the backdrop shows on
# both sides: a mirrored cell draws its own texels, not a column of the
# sheet's next cell.
set(below "")
foreach(range "48;175" "264;335")
  list(GET range 0 first)
  list(GET range 1 last)
  shown_x(${first} from)
  shown_x(${last} to)
  # Less the shown pixels that filter in a texel beyond the bar.
  math(EXPR from "${from} + 1")
  math(EXPR to "${to} - 1")
  foreach(x RANGE ${from} ${to})
    list(APPEND below ${x} 440)
  endforeach()
endforeach()
execute_process(COMMAND ${PROBE} ${WORK}/frame-000022.png ${below} RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
string(REGEX REPLACE "^512x448\n" "" colours "${probe}")
string(REGEX REPLACE "406080\n" "" stray "${colours}")
if(NOT rc EQUAL 0 OR colours STREQUAL "" OR NOT stray STREQUAL "")
  message(FATAL_ERROR "hud frame 22, under the super-art bars: [${probe}]")
endif()

# Both chose the same art, so side 1's number (drawn mirrored) shows pixel
# for pixel as side 0's: it reads the right way round. Side 1's block lies
# 72 source pixels right of side 0's, whole shown pixels apart, so the
# shown filter weighs both alike; the shown pixels compared take texels of
# the block only.
set(numbers "")
foreach(side_x 176 248)
  shown_x(${side_x} from)
  math(EXPR to "${from} + 19")
  set(points "")
  foreach(y RANGE 417 446)
    foreach(x RANGE ${from} ${to})
      list(APPEND points ${x} ${y})
    endforeach()
  endforeach()
  execute_process(COMMAND ${PROBE} ${WORK}/frame-000022.png ${points} RESULT_VARIABLE rc OUTPUT_VARIABLE probe)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "hud frame 22, the art number at ${side_x}: ${rc}")
  endif()
  list(APPEND numbers "${probe}")
endforeach()
list(GET numbers 0 side0)
list(GET numbers 1 side1)
# The number's ink, palette 14.
string(FIND "${side0}" "fed23c" ink)
if(ink LESS 0 OR NOT side1 STREQUAL side0)
  message(FATAL_ERROR "hud frame 22: side 1's art number differs from side 0's:\n[${side0}]\n[${side1}]")
endif()
