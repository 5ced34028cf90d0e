# A challenger breaks into an arcade fight: side 0 starts the game through
# the title and the stand-in mode menu, and in the fight (script frame 503)
# side 1 presses start. The banner opens across the picture's rows 88-112
# (dump rows 176-224) and holds there: 60 frames on, the dark of its plate
# and the white letters of "A NEW CHALLENGER" lie along it, which the frame
# before the press does not show.
include(${CMAKE_CURRENT_LIST_DIR}/versus_fight.cmake)

run_fight_script("503 1 press start\n505 1 release start\n" 564 out --test fight-log
  --dump-frames 502,563 --dump-dir ${WORK}/banner)
string(REGEX MATCHALL "fight-log [0-9]+ banner\n" banners "${out}")
list(LENGTH banners spawned)
if(NOT spawned EQUAL 1 OR NOT out MATCHES "fight-log [0-9]+ fight ")
  message(FATAL_ERROR "one banner in the fight: [${banners}] in:\n${out}")
endif()

probe_frame(${WORK}/banner/frame-000502.png before_plate --count 182030)
probe_frame(${WORK}/banner/frame-000563.png plate --count 182030)
math(EXPR added "${plate} - ${before_plate}")
if(added LESS 12000)
  message(FATAL_ERROR "the banner's plate: ${plate} dark pixels, ${before_plate} before the press")
endif()
probe_frame(${WORK}/banner/frame-000502.png before_letters --find-row 196 feffff)
probe_frame(${WORK}/banner/frame-000563.png letters --find-row 196 feffff)
string(REGEX MATCHALL "[0-9]+" runs "${letters}")
list(LENGTH runs letter_runs)
if(NOT before_letters STREQUAL "" OR letter_runs LESS 15)
  message(FATAL_ERROR "white along the banner's row: [${letters}], before the press [${before_letters}]")
endif()
