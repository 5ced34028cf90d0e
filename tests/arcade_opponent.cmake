# An arcade run from the start without the quick select: side 0 picks the
# face under its cursor and its first super art, then on the first-opponent
# choice presses down and light punch: the second candidate is the
# opponent, and the fight is against it on its own stage. The versus panel
# after its fade shows background 2 (its label's panel along the left
# edge).
include(${CMAKE_CURRENT_LIST_DIR}/menu_run.cmake)
set(NO_QUICK_SELECT ON)

set(script "")
tap(260 square script)
tap(300 square script)
tap(400 down script)
tap(410 square script)
run_menu(opponent "${script}" 860 out --test mode-menu=arcade --test front-log --dump-frames 600)
if(NOT out MATCHES "front-log [0-9]+ candidates ([0-9]+) ([0-9]+)\n")
  message(FATAL_ERROR "no candidates in:\n${out}")
endif()
set(second ${CMAKE_MATCH_2})
if(NOT out MATCHES "front-log [0-9]+ pick 0 ([0-9]+) colour")
  message(FATAL_ERROR "no pick in:\n${out}")
endif()
set(player ${CMAKE_MATCH_1})
foreach(want "front-log [0-9]+ screen next-opponent\n" "front-log 410 opponent ${second} art [0-2] colour "
        "front-log [0-9]+ screen versus\n" "front-log [0-9]+ loads-done\n"
        "fight-log 0 fight ${player} ${second} stage ${second}\n")
  if(NOT out MATCHES "${want}")
    message(FATAL_ERROR "no [${want}] in:\n${out}")
  endif()
endforeach()
foreach(row 160 200)
  expect_runs(opponent 600 ${row} 282828 "background 2's label on the versus panel")
endforeach()
