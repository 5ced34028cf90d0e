# The character select screen in two arcade runs from the start, without
# the quick select: side 0 picks character 6 (two steps right along the
# ring, light punch: colour 0) and art 1 (down, light punch), then on the
# first-opponent choice the second candidate (down, light punch), who
# fights on its own stage; the run counts the choice's slides, the versus
# panel and its load wait (the fight starts at 794); a side that never
# presses picks, chooses its art and the first candidate when each
# countdown runs out.
include(${CMAKE_CURRENT_LIST_DIR}/menu_run.cmake)

# The screen itself: no quick select.
set(NO_QUICK_SELECT ON)
set(logs --test mode-menu=arcade --test front-log)

# The cursor takes input from frame 251 (the name plates' entrance).
set(picking "260 0 press right
262 0 release right
270 0 press right
272 0 release right
280 0 press square
282 0 release square
320 0 press down
322 0 release down
330 0 press square
332 0 release square
400 0 press down
402 0 release down
410 0 press square
412 0 release square
")
run_menu(pick "${picking}" 860 out ${logs} --dump-frames 275)
expect_in_order(pick "${out}" "front-log 214 screen select status 1\n" " pick 0 6 colour 0\n" " confirm 0\n"
  " art 0 1\n" " candidates 7 18\n" " screen next-opponent\n" " opponent 18 art 1 colour 0\n" " screen versus\n"
  " loads-done\n" " select-end\n" "fight-log 0 fight 6 18 stage 18\n")
# The light punch is held back three frames for a combination.
logged_frame("${out}" front-log "pick 0 6" pick_frame)
if(NOT pick_frame EQUAL 283)
  message(FATAL_ERROR "pick: picked at ${pick_frame}, not 283")
endif()
# Before the pick the screen shows background 2: its label's panel along
# rows 130 to 170.
foreach(row 130 150 170)
  expect_runs(pick 275 ${row} 282828 "background 2's label")
endforeach()

run_menu(idle "" 3910 out ${logs})
logged_frame("${out}" front-log "time-over" over)
logged_frame("${out}" front-log "pick 0 1 colour 0" picked)
if(NOT picked EQUAL over)
  message(FATAL_ERROR "idle: picked at ${picked}, the time was over at ${over}")
endif()
logged_frame("${out}" front-log "confirm 0" confirmed)
logged_frame("${out}" front-log "art 0 0" chose)
math(EXPR after "${chose} - ${confirmed}")
if(after LESS 1028 OR after GREATER 1032)
  message(FATAL_ERROR "idle: the art ${after} frames after the confirmation, not 1030 (2 either way)")
endif()
# The choice's countdown takes the candidate under the cursor, the first.
expect_in_order(idle "${out}" " candidates 7 18\n" " screen next-opponent\n" " time-over\n" " opponent 7 art ")
