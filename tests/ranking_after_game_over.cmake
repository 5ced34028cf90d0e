# The ranking after a game over that placed: the lost run of
# run.arcade_end names its first score place "ABC", and the ranking of
# group 0 that follows shows the name's glyphs 0, 1 and 2 in place at
# once, then holds 331 frames. Its frame is dumped on background 1.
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
if(NOT EXISTS ${WORK}/ranking/frame-003600.png)
  message(FATAL_ERROR "no dump of the ranking")
endif()
