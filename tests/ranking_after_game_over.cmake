# The ranking after a game over that placed: the lost run of
# run.arcade_end names its first score place "ABC", and the ranking of
# group 0 that follows shows the name's glyphs 0, 1 and 2 in place at
# once, then holds 331 frames. Its dumped frame shows background 1.
include(${CMAKE_CURRENT_LIST_DIR}/lost_arcade_run.cmake)

run_lost_arcade(3850 out --dump-frames 3600 --dump-dir ${WORK}/ranking)
logged_frame("${out}" front-log "screen ranking 0 1\n" shown)
logged_frame("${out}" front-log "ranking-piece 26 0 -104 160 5\n" pieces)
foreach(glyph "1 -80" "2 -56")
  logged_frame("${out}" front-log "ranking-piece 26 ${glyph} 160 5\n" at)
  if(NOT at EQUAL pieces)
    message(FATAL_ERROR "the name's glyph ${glyph} at ${at}, the others at ${pieces}")
  endif()
endforeach()
logged_frame("${out}" front-log "ranking-end\n" ended)
math(EXPR held "${ended} - ${pieces}")
if(NOT held EQUAL 331)
  message(FATAL_ERROR "the ranking ended ${held} frames after its pieces, not 331")
endif()
# Background 1: its sky and the panel of its label.
foreach(probe "60 4888d8" "180 182040")
  string(REPLACE " " ";" probe "${probe}")
  list(GET probe 0 row)
  list(GET probe 1 colour)
  probe_frame(${WORK}/ranking/frame-003600.png runs --find-row ${row} ${colour})
  if(runs STREQUAL "")
    message(FATAL_ERROR "the ranking's frame 3600 shows no ${colour} along row ${row}: not background 1")
  endif()
endforeach()
