# Fighter-bound effects in scripted versus fights on the demo disc.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

function(probe_frame file out_var)
  execute_process(COMMAND ${PROBE} ${file} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE probed)
  if(NOT rc EQUAL 0 OR NOT probed MATCHES "^[0-9]+x[0-9]+\n([^\n]*)\n")
    message(FATAL_ERROR "${file}: the probe answered ${rc} [${probed}]")
  endif()
  set(${out_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# --- boxes
# With debug switches 18 and 19 each fighter's box display outlines its
# body boxes in their colour and its hand box, in front of them, in its
# own: on a row through both bodies the body outline's runs start left and
# right of the picture's middle (the fighters stand apart at the round's
# start); without the switches the body colour is nowhere.
run_versus_fight("" 502 ignored --test select=11,0 --test debug-switch=18,19
  --dump-frames 500 --dump-dir ${WORK}/boxes)
run_versus_fight("" 502 ignored --test select=11,0 --dump-frames 500 --dump-dir ${WORK}/plain)
probe_frame(${WORK}/boxes/frame-000500.png body_pixels --count 3060f8)
probe_frame(${WORK}/plain/frame-000500.png plain_pixels --count 3060f8)
probe_frame(${WORK}/boxes/frame-000500.png hand_pixels --count 30c0f8)
if(body_pixels LESS 200 OR NOT plain_pixels EQUAL 0 OR hand_pixels LESS 50)
  message(FATAL_ERROR "body-box colour: ${body_pixels} pixels with the switches, ${plain_pixels} without; "
    "hand-box colour ${hand_pixels}")
endif()
probe_frame(${WORK}/boxes/frame-000500.png starts --find-row 300 3060f8)
set(left OFF)
set(right OFF)
string(REPLACE " " ";" starts_list "${starts}")
foreach(x IN LISTS starts_list)
  if(x LESS 256)
    set(left ON)
  else()
    set(right ON)
  endif()
endforeach()
if(NOT left OR NOT right)
  message(FATAL_ERROR "body-box outlines on row 300 start at [${starts}]: not around both fighters")
endif()
